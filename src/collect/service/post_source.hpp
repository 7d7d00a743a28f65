// Where a run takes its posts from: the service's listing of a hashtag, or the posts that a
// person's own browser received, read from their captures. The run takes them one at a time
// through this one interface, and nothing else of it knows which.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "collect/service/post_record.hpp"

namespace tagharvest {

/// Where a post came from, as the record keeps it and the report shows it.
enum class post_origin {
  listing,  ///< the service listed it for the hashtag
  capture,  ///< the person's browser received it, and a capture of theirs held it
};

/// "listing" or "capture": the word that the record and the JSON export keep.
inline const char* post_origin_name(post_origin origin) {
  switch (origin) {
    case post_origin::listing: return "listing";
    case post_origin::capture: return "capture";
  }
  return "listing";
}

/// Posts, each once, in the order their source gives them.
class post_source {
 public:
  virtual ~post_source() = default;

  /// The next post, or nothing at the end. Throws run_error or run_stopped.
  virtual std::optional<post_record> next() = 0;

  /// Where the posts came from.
  virtual post_origin origin() const = 0;

  /// How many posts that the run holds already the source has passed over so far.
  virtual std::size_t passed_over() const = 0;

  /// Where a later run can go on so that it misses no post that this one did not take; an empty
  /// text means the top, and a source that cannot be gone on in always says so.
  virtual std::string position() const { return {}; }

  /// The position of the place that the last post next() gave came from; empty means the top.
  virtual std::string last_post_position() const { return {}; }
};

}  // namespace tagharvest
