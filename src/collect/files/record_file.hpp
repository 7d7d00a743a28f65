// The collection record's SQLite file, treated as outside input: people sync, copy and share
// hashtag folders, so the file is opened without following a link, with nothing stored in it
// allowed to run, and checked against our own layout before any statement of ours touches it.
// The files layer's own header; collection_record is what the rest of the core uses.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "collect/files/collection_record.hpp"
#include "collect/files/media_row.hpp"
#include "collect/files/record_layout.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace tagharvest {

/// The prepared statements of a record_file that wait for their next use: preparing a small
/// statement again costs more than running it.
class statement_cache;

struct statement_finalizer {
  /// Where the statement goes back to, reset, when it goes; without one it is finalised.
  std::weak_ptr<statement_cache> cache;
  void operator()(sqlite3_stmt* statement) const;
};
/// A prepared statement, kept for the next use of its text or finalised when it goes.
using statement_ptr = std::unique_ptr<sqlite3_stmt, statement_finalizer>;

/// One open record file.
///
///     record_file file(folder / "tagharvest-record.sqlite", "sunset");
///     statement_ptr select = file.prepare("SELECT shortcode FROM posts");
///     while (file.step_row(select.get())) ...
class record_file {
 public:
  /// Opens the record at `path` for the folder of `hashtag`, creating it when missing, and
  /// brings a record of an earlier layout up to date in one transaction. Throws run_error (file
  /// system) naming the file and what to do, and leaves the file as it is, when it is a link,
  /// is damaged, is not a record of ours, was written by a newer Tagharvest, holds anything
  /// that our layout does not (a trigger, a view, another table or index, a changed table),
  /// cannot be written, or is the record of another hashtag.
  ///
  /// For a check (record_use::check) the file is opened read-only and never created or changed:
  /// a record of an earlier layout is read into memory and brought up to date there, so that the
  /// same statements read every layout. Whether the file can be written does not matter then.
  record_file(const std::filesystem::path& path, std::string_view hashtag, record_use use = record_use::collect);
  ~record_file();
  record_file(const record_file&) = delete;
  record_file& operator=(const record_file&) = delete;

  /// A statement ready to bind and step: one prepared before for the same text, when one waits.
  /// Throws run_error (file system).
  statement_ptr prepare(const char* sql) const;
  /// Runs statements that take no parameters. Throws run_error (file system).
  void execute(const char* sql) const;
  /// Steps `statement` once; true when it gave a row, false when it is done. Throws run_error.
  bool step_row(sqlite3_stmt* statement) const;
  /// Steps a statement that gives no rows, then resets it for its next use. Throws run_error.
  void step_done(sqlite3_stmt* statement) const;

  /// Throws the run_error that SQLite's result `code` means for this file.
  [[noreturn]] void failed(int code) const;

  const std::filesystem::path& path() const { return path_; }

 private:
  void check_layout(int version) const;
  void read_into_memory();
  void update_layout(int version, std::optional<std::string_view> hashtag_to_store) const;
  bool holds_hashtag(std::string_view hashtag) const;
  void store_hashtag(std::string_view hashtag) const;
  /// Throws run_error (file system) with `sentence`, which says that nothing was collected (or,
  /// for a check, checked) and why.
  [[noreturn]] void refused(const std::string& sentence) const;
  [[noreturn]] void refused_as_link() const;
  [[noreturn]] void refused_as_read_only() const;

  struct connection_closer {
    void operator()(sqlite3* db) const;
  };
  std::filesystem::path path_;
  record_use use_;
  std::unique_ptr<sqlite3, connection_closer> db_;
  std::shared_ptr<statement_cache> statements_;  ///< after db_: finalised before it closes
};

void bind_text(sqlite3_stmt* statement, int index, std::string_view text);
/// Binds a value that may be absent (view_of): an absent one is NULL.
void bind_optional(sqlite3_stmt* statement, int index, std::optional<std::string_view> text);
std::string column_text(sqlite3_stmt* statement, int index);
std::optional<std::string> column_optional(sqlite3_stmt* statement, int index);

}  // namespace tagharvest
