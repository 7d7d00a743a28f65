// The posts that a run has taken from the listing: what the record and the sheet get of each once
// its files are all saved, where in the listing it came from, and whether the record holds it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "collect/base/run_context.hpp"
#include "collect/files/collection_record.hpp"

namespace tagharvest {

/// Usage, by a run:
///
///     taken_posts taken(context);
///     std::size_t number = taken.add(post, files, files_to_fetch, position, place);
///     taken.file_saved(number);         // as each file gets its final name
///     taken.record_saved(record);       // whenever the run has a moment
class taken_posts {
 public:
  /// Reports each post saved to `context`, which outlives the object.
  explicit taken_posts(const run_context& context) : context_(context) {}

  /// Takes `post`, of `files` files of which `files_to_fetch` are still to come, from the page
  /// at `position`; `place` is its place among the posts of the run that go into the record.
  /// Returns its number, from 0 in the order taken.
  std::size_t add(collected_post post, std::size_t files, std::size_t files_to_fetch, std::string position,
                  std::size_t place);

  /// How many posts were taken: the number the next one gets.
  std::size_t count() const { return posts_.size(); }

  /// One more file of post `number` has its final name.
  void file_saved(std::size_t number);

  /// Records the posts whose files are all saved and that the record does not hold yet, in one
  /// change, whatever order their files arrived in: each takes its place in the collection by
  /// the order the run took it, so a kill loses no post whose files were whole a commit before.
  void record_saved(collection_record& record);

  /// The posts whose files are all saved, in the order taken.
  std::vector<collected_post> saved() const;
  /// How many posts, and how many of their files, are saved.
  std::size_t saved_posts() const;
  std::size_t saved_files() const;

  /// Where a later listing goes on so that no post of this run is missed: the position of the
  /// first post taken but not saved, or `listing_position` when every post taken was saved.
  std::string position_to_go_on(const std::string& listing_position) const;

 private:
  struct taken {
    collected_post post;
    std::size_t files = 0;
    std::size_t files_left = 0;
    std::string position;
    std::size_t place = 0;
    bool recorded = false;
  };

  const run_context& context_;
  std::vector<taken> posts_;
};

}  // namespace tagharvest
