// What a hashtag folder's runs have saved into it, remembered between runs in an SQLite
// database in the folder: which item of which post each file holds, every post collected with
// its rows, and where the listing stood when a run ended early.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "collect/files/media_row.hpp"

namespace tagharvest {

class record_file;

/// Who opens a record: a run, which may create it, bring it up to date and change it, or a check,
/// which reads it as it is and writes nothing, so that a copy on a read-only disk or share checks
/// the same as the original.
enum class record_use { collect, check };

/// The record's file name in a hashtag folder.
inline constexpr std::string_view record_file_name = "tagharvest-record.sqlite";

/// Which file of which post: the post's shortcode, the item's number in the post (0 for a post
/// of one item) and the part of the item ("media", or "video" for the video beside a picture).
struct file_slot {
  std::string shortcode;
  int item = 0;
  std::string part = "media";
  bool operator==(const file_slot&) const = default;
};

/// A file saved into the folder, with its size and SHA-256 when the run that saved it measured
/// them as its bytes arrived (a file found whole in the folder has neither).
struct saved_file {
  std::string file_name;
  file_slot slot;
  std::optional<std::uint64_t> size;
  std::string sha256;  ///< lower-case hexadecimal, or empty when unknown
  /// The record holds a value in the checksum's place that is no SHA-256 as we write it (upper
  /// case, another letter, another length): not "unknown", since a checksum was kept and then
  /// changed, so the file cannot be shown to be as collected.
  bool sha256_unreadable = false;
};

/// One run of the collection, as the report page lists it.
struct run_line {
  std::int64_t started_at = 0;  ///< seconds since 1970 in UTC
  std::int64_t ended_at = 0;
  std::string options;          ///< as a person reads them: "only new posts, only videos"
  std::int64_t new_posts = 0;   ///< saved posts that the collection did not hold before
  std::int64_t passed_over = 0; ///< posts passed over as held already
  std::string outcome;          ///< the sentence the person read
  /// An import's account of its captures: each one's name, SHA-256 and browser, the entries
  /// read and the posts found, taken and passed over. Empty for a run that listed.
  std::string source;
};

/// A post collected into the folder: what the service said of it, and its rows as the sheet
/// lists them, file names as saved.
struct collected_post {
  std::string shortcode;
  std::string post_id;
  std::optional<std::int64_t> taken_at;  ///< seconds since 1970 in UTC
  std::vector<media_row> rows;
  /// "listing" when the service listed it, "capture" when a browser capture held it.
  std::string origin = "listing";
};

/// A post that a run has saved, and its place among the posts that the run took (from 0, in
/// listing order): a new post takes its place in the collection's order by it, whatever order
/// the posts' files arrived in.
struct saved_post {
  std::size_t place = 0;
  collected_post post;
};

/// Where a hashtag's listing stood when a run ended early: the hashtag as the service knows
/// it, the service layer's own text for the next page, and what the run was asking for there:
/// the service's address and the filters in the run's own words. Opaque to the record.
struct kept_position {
  std::string hashtag;
  std::string position;
  std::string service;
  std::string filters;
  bool operator==(const kept_position&) const = default;
};

/// The record of one hashtag folder. A run opens it while it holds the folder's lock. Changes
/// are committed together at most once a second, and when the listing's position is kept or
/// forgotten, by commit() and when the record closes; a crash or kill -9 leaves the record as
/// the last commit left it, whole.
///
/// The record comes from the folder, which people sync and share: what it holds is checked as
/// outside input (record_file), and its file names are a run's to check before use.
///
///     collection_record record(folder, "sunset");
///     if (auto name = record.name_of(slot)) ...           // the name this item was saved under
///     record.add({{"alice_Cx9.jpg", {"Cx9", 0, "media"}}});
class collection_record {
 public:
  /// Opens the record in `folder`, the folder of `hashtag`, creating it when it is missing.
  /// Throws run_error (file system) naming the file and what to do when it is a link, is
  /// damaged, is not a record of ours, holds anything our layout does not, cannot be written,
  /// belongs to another hashtag, or was written by a newer Tagharvest; such a file is left as
  /// it is. A record that an earlier version wrote is brought up to date in one transaction,
  /// keeping what it holds.
  ///
  /// A check (record_use::check) opens the record read-only: it creates, updates and changes
  /// nothing, and a record of an earlier layout is read as it is.
  collection_record(const std::filesystem::path& folder, std::string_view hashtag,
                    record_use use = record_use::collect);
  ~collection_record();
  collection_record(const collection_record&) = delete;
  collection_record& operator=(const collection_record&) = delete;

  /// The name of the file saved for `slot`, if one was, as the record holds it: not checked.
  std::optional<std::string> name_of(const file_slot& slot) const;

  /// The slot whose file has `file_name`, compared as Windows and macOS compare names
  /// (name_key), if any.
  std::optional<file_slot> slot_of(std::string_view file_name) const;

  /// Records `files` in one transaction; a file already recorded under its name is recorded
  /// again for its new slot. Throws run_error (file system).
  void add(const std::vector<saved_file>& files);

  /// Records `posts` in one transaction, each with its rows. A new post goes into the
  /// collection's order after every post recorded before this record was opened, by its place;
  /// a post recorded before keeps its place and gets the new rows.
  void add_posts(const std::vector<saved_post>& posts);

  /// Every file recorded, in the order of their names.
  std::vector<saved_file> saved_files() const;

  /// Keeps a line for a run that has ended, and commits.
  void add_run(const run_line& run);

  /// The runs, the earliest first.
  std::vector<run_line> runs() const;

  /// The shortcodes of every post collected so far.
  std::set<std::string> collected_shortcodes() const;

  /// The rows of every post collected, the earliest collected first, each post's in order.
  std::vector<media_row> collected_rows() const;

  /// The posts collected, as add_posts took them, the earliest first. A time outside 1970 to
  /// 9999 reads as none.
  std::vector<collected_post> collected_posts() const;

  /// The listing position kept by the last run that ended early, if any.
  std::optional<kept_position> position() const;
  /// Keeps `position` for the next run, replacing the one kept before.
  void keep_position(const kept_position& position);
  /// Forgets the kept position: the next run starts at the top.
  void forget_position();

  /// Commits the changes made since the last commit. Throws run_error (file system).
  void commit();

  /// How often the changes are committed while a run makes them.
  static constexpr std::chrono::milliseconds commit_interval{1000};

  const std::filesystem::path& path() const;

 private:
  template <typename Change>
  void in_transaction(Change change);
  std::unique_ptr<record_file> file_;
  std::optional<std::int64_t> first_new_place_;  ///< where this run's new posts begin in the order
  bool open_ = false;  ///< a transaction holds changes not committed yet
  std::chrono::steady_clock::time_point last_commit_ = std::chrono::steady_clock::now();
};

/// A file name as systems that ignore letter case compare it: normalised to NFC and case-folded.
std::string name_key(std::string_view file_name);

}  // namespace tagharvest
