// The record's SQLite file: the checks it passes on opening, and its statements. Its layouts are
// record_layout's.
#include "collect/files/record_file.hpp"

#include <sqlite3.h>

#include <iterator>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "collect/base/run_error.hpp"
#include "collect/base/text.hpp"
#include "collect/base/translation.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/durable_files.hpp"
#include "collect/files/record_layout.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

// The record's full path, as a message names it.
std::string full_path(const fs::path& path) {
  std::error_code ignored;
  return utf8_from_path(fs::absolute(path, ignored));
}

// Nothing that a record holds may run on `db`: no SQL of its schema outside our own statements,
// no functions with side effects in what it stores, no extensions.
void run_nothing_stored(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
}

// What a person does with a record that this version will not use: the files stay.
std::string move_it_away() {
  return translated("record_file",
                    "Move it out of the folder or rename it; the next run starts a new record and keeps the files there.");
}

// The name SQLite is given: on POSIX systems the folder's real path, because SQLite refuses a
// link anywhere in the path it is given when asked to follow none, and only the record's own
// name is ours to judge. The folder exists: the record is opened under its lock.
std::string database_name(const fs::path& path) {
#ifdef _WIN32
  return utf8_from_path(path);
#else
  std::error_code error;
  const fs::path folder = fs::canonical(path.has_parent_path() ? path.parent_path() : fs::path("."), error);
  return utf8_from_path(error ? path : folder / path.filename());
#endif
}

}  // namespace

class statement_cache {
 public:
  statement_cache() = default;
  statement_cache(const statement_cache&) = delete;
  statement_cache& operator=(const statement_cache&) = delete;
  ~statement_cache() {
    for (auto& [sql, statements] : idle_) {
      for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
    }
  }
  /// A statement prepared before for `sql`, reset, if one waits.
  sqlite3_stmt* take(const char* sql) {
    const auto it = idle_.find(sql);
    if (it == idle_.end() || it->second.empty()) return nullptr;
    sqlite3_stmt* statement = it->second.back();
    it->second.pop_back();
    return statement;
  }
  void give_back(sqlite3_stmt* statement) {
    sqlite3_reset(statement);  // what its last step said was taken then
    sqlite3_clear_bindings(statement);
    idle_[sqlite3_sql(statement)].push_back(statement);
  }

 private:
  std::unordered_map<std::string, std::vector<sqlite3_stmt*>> idle_;
};

void statement_finalizer::operator()(sqlite3_stmt* statement) const {
  if (const auto keeper = cache.lock()) return keeper->give_back(statement);
  sqlite3_finalize(statement);
}

void bind_text(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void bind_optional(sqlite3_stmt* statement, int index, std::optional<std::string_view> text) {
  if (text) {
    bind_text(statement, index, *text);
  } else {
    sqlite3_bind_null(statement, index);
  }
}

std::string column_text(sqlite3_stmt* statement, int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, index))) : std::string{};
}

std::optional<std::string> column_optional(sqlite3_stmt* statement, int index) {
  if (sqlite3_column_type(statement, index) == SQLITE_NULL) return std::nullopt;
  return column_text(statement, index);
}

record_file::record_file(const fs::path& path, std::string_view hashtag, record_use use)
    : path_(path), use_(use), statements_(std::make_shared<statement_cache>()) {
  if (is_link(path_)) refused_as_link();
  // NOFOLLOW: a link put there after the check above is refused all the same. A check opens
  // the file read-only: it may be on a disk, a share or in a folder that cannot be written.
  const int mode = use_ == record_use::check ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* handle = nullptr;
  const int opened =
      sqlite3_open_v2(database_name(path_).c_str(), &handle, mode | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
  db_.reset(handle);  // closed however the checks below end
  if (opened != SQLITE_OK) failed(opened);
  sqlite3_extended_result_codes(db_.get(), 1);
  sqlite3_busy_timeout(db_.get(), 2000);  // antivirus may hold the file for a moment
  run_nothing_stored(db_.get());

  const auto number = [this](const char* sql) {
    const statement_ptr statement = prepare(sql);
    if (!step_row(statement.get())) failed(SQLITE_CORRUPT);
    return sqlite3_column_int(statement.get(), 0);
  };
  const int id = number("PRAGMA application_id");
  const int version = number("PRAGMA user_version");
  const int objects = number("SELECT count(*) FROM sqlite_schema");
  const bool empty = id == 0 && version == 0 && objects == 0;
  if (!empty && id != application_id) {
    refused(filled(use_ == record_use::check
                       ? translated("record_file", "The file %1 is not a Tagharvest collection record, so nothing was "
                                                   "checked. Move it out of the folder, then try again.")
                       : translated("record_file", "The file %1 is not a Tagharvest collection record, so nothing was "
                                                   "collected. Move it out of the folder, then try again."),
                   {full_path(path_)}));
  }
  if (version > record_layout_version) {
    refused(filled(use_ == record_use::check
                       ? translated("record_file", "The collection record %1 was written by a newer version of "
                                                   "Tagharvest, so nothing was checked. Check this hashtag with that version.")
                       : translated("record_file", "The collection record %1 was written by a newer version of "
                                                   "Tagharvest, so nothing was collected. Collect this hashtag with that "
                                                   "version."),
                   {full_path(path_)}));
  }
  check_layout(version);
  {
    const statement_ptr check = prepare("PRAGMA quick_check");
    if (!step_row(check.get()) || column_text(check.get(), 0) != "ok") failed(SQLITE_CORRUPT);
  }
  if (use_ == record_use::collect) {
    if (sqlite3_db_readonly(db_.get(), "main") == 1) refused_as_read_only();
    // A run writes the record as its files arrive: another program that holds its write lock (a
    // database viewer in the middle of a change) is named now, before anything is fetched.
    execute("BEGIN IMMEDIATE");
    execute("ROLLBACK");
  }
  // A record that names its hashtag is judged by it before anything changes, so that the record
  // of another hashtag is left exactly as it is.
  const bool hashtag_stored = version >= layout_with_hashtag && holds_hashtag(hashtag);
  if (version < record_layout_version) {
    if (use_ == record_use::check) read_into_memory();
    update_layout(version, hashtag_stored ? std::nullopt : std::optional<std::string_view>(hashtag));
  } else if (!hashtag_stored && use_ == record_use::collect) {
    store_hashtag(hashtag);  // a record of the current layout whose first run ended before it was stored
  }
}

record_file::~record_file() = default;

void record_file::connection_closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

// Exactly the tables and indexes that the layout steps make, each as they make it: a trigger
// or a view would run inside our own statements, and a changed table could make them lie.
void record_file::check_layout(int version) const {
  int code = SQLITE_OK;
  const auto found = schema_of(db_.get(), code);
  if (code != SQLITE_OK) failed(code);
  if (found != layout_schema(version)) {
    std::string sentence;
    if (use_ == record_use::check) {
      //: %1 is a file; %2 says what to do with it.
      sentence = translated("record_file", "The collection record %1 holds tables, views or triggers that "
                                                   "Tagharvest did not put there, so nothing was checked: it may have "
                                                   "been changed by another program. %2");
    } else {
      //: %1 is a file; %2 says what to do with it.
      sentence = translated("record_file", "The collection record %1 holds tables, views or triggers that "
                                                   "Tagharvest did not put there, so nothing was collected: it may have "
                                                   "been changed by another program. %2");
    }
    refused(filled(sentence, {full_path(path_), move_it_away()}));
  }
}

// The record as it stands, copied into memory: a check reads an earlier layout through the same
// statements as the current one without changing the file.
void record_file::read_into_memory() {
  sqlite3* memory = nullptr;
  const int opened = sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
  std::unique_ptr<sqlite3, connection_closer> copy(memory);
  if (opened != SQLITE_OK) failed(opened);
  sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", db_.get(), "main");
  if (backup == nullptr) failed(sqlite3_errcode(copy.get()));
  const int stepped = sqlite3_backup_step(backup, -1);
  const int finished = sqlite3_backup_finish(backup);
  if (stepped != SQLITE_DONE) failed(stepped);
  if (finished != SQLITE_OK) failed(finished);
  run_nothing_stored(copy.get());
  statements_ = std::make_shared<statement_cache>();  // the file's statements go before the file
  db_ = std::move(copy);
}

// The missing steps in one transaction, so that an interrupted update leaves the record as the
// earlier version wrote it. `hashtag_to_store` goes into the table that names the record's
// hashtag when the record did not name it yet.
void record_file::update_layout(int version, std::optional<std::string_view> hashtag_to_store) const {
  try {
    execute("BEGIN IMMEDIATE");
    for (int step = version; step < record_layout_version; ++step) execute(layout_steps[step]);
    if (hashtag_to_store) store_hashtag(*hashtag_to_store);
    const std::string versions = "PRAGMA application_id = " + std::to_string(application_id) +
                                 "; PRAGMA user_version = " + std::to_string(record_layout_version) + "; COMMIT;";
    execute(versions.c_str());
  } catch (const run_error&) {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Whether the record names `hashtag` as its own; false when it names none yet. A record copied
// from another hashtag's folder would pass that hashtag's posts over as collected here, so it is
// refused. Names are compared as the folders' names are, without letter case.
bool record_file::holds_hashtag(std::string_view hashtag) const {
  const statement_ptr select = prepare("SELECT hashtag FROM collection");
  if (!step_row(select.get())) return false;
  const std::string owner = column_text(select.get(), 0);
  if (fold_case(owner) == fold_case(hashtag)) return true;
  std::string sentence;
  if (use_ == record_use::check) {
    //: %1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.
    sentence = translated("record_file", "The collection record %1 belongs to #%2, not to #%3: it was copied "
                                                 "from that hashtag's folder, so nothing was checked. %4");
  } else {
    //: %1 is a file; %2 and %3 are hashtags; %4 says what to do with the file.
    sentence = translated("record_file", "The collection record %1 belongs to #%2, not to #%3: it was copied "
                                                 "from that hashtag's folder, so nothing was collected. %4");
  }
  refused(filled(sentence, {full_path(path_), shown_value(owner), shown_value(hashtag), move_it_away()}));
}

void record_file::store_hashtag(std::string_view hashtag) const {
  const statement_ptr insert = prepare("INSERT INTO collection(only_one, hashtag) VALUES (1, ?)");
  bind_text(insert.get(), 1, hashtag);
  step_done(insert.get());
}

void record_file::refused(const std::string& sentence) const {
  throw run_error(error_kind::file_system, sentence, path_);
}

void record_file::refused_as_link() const {
  refused(filled(use_ == record_use::check
                     ? translated("record_file", "The collection record %1 is a link to another file, so nothing was "
                                                 "checked: Tagharvest follows no link in a hashtag folder. Remove the "
                                                 "link from the folder, then try again.")
                     : translated("record_file", "The collection record %1 is a link to another file, so nothing was "
                                                 "collected: Tagharvest follows no link in a hashtag folder. Remove the "
                                                 "link from the folder, then try again."),
                 {full_path(path_)}));
}

void record_file::refused_as_read_only() const {
  refused(filled(use_ == record_use::check
                     ? translated("record_file", "The collection record %1 cannot be written, so nothing was checked. "
                                                 "Make the file writable (on Windows: its Properties, clear Read-only), "
                                                 "then try again.")
                     : translated("record_file", "The collection record %1 cannot be written, so nothing was collected. "
                                                 "Make the file writable (on Windows: its Properties, clear Read-only), "
                                                 "then try again."),
                 {full_path(path_)}));
}

statement_ptr record_file::prepare(const char* sql) const {
  if (sqlite3_stmt* kept = statements_->take(sql)) return statement_ptr(kept, {statements_});
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr);
  if (code != SQLITE_OK) {
    statement_ptr discarded(raw);
    failed(code);
  }
  return statement_ptr(raw, {statements_});
}

void record_file::execute(const char* sql) const {
  const int code = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) failed(code);
}

bool record_file::step_row(sqlite3_stmt* statement) const {
  const int code = sqlite3_step(statement);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  failed(code);
}

void record_file::step_done(sqlite3_stmt* statement) const {
  const int code = sqlite3_step(statement);
  if (code != SQLITE_DONE) failed(code);
  sqlite3_reset(statement);
}

void record_file::failed(int code) const {
  const int primary = code & 0xFF;
  if (code == SQLITE_CANTOPEN_SYMLINK) refused_as_link();
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
    std::string sentence;
    if (use_ == record_use::check) {
      //: %1 is a file; %2 says what to do with it.
      sentence = translated("record_file", "The collection record %1 is damaged, so nothing was checked. %2");
    } else {
      //: %1 is a file; %2 says what to do with it.
      sentence = translated("record_file", "The collection record %1 is damaged, so nothing was collected. %2");
    }
    refused(filled(sentence, {full_path(path_), move_it_away()}));
  }
  if (primary == SQLITE_FULL) {
    //: %1 is a file.
    refused(filled(translated("record_file", "Could not write the collection record %1: the disk is full. Free some "
                                             "space, then try again."),
                   {full_path(path_)}));
  }
  if (code == SQLITE_READONLY_ROLLBACK || code == SQLITE_READONLY_RECOVERY) {
    // A journal beside the record: a run was stopped inside a change, which only a writer can undo.
    refused(filled(use_ == record_use::check
                       ? translated("record_file", "The collection record %1 holds a change that a stopped run left "
                                                   "unfinished, so nothing was checked. Start a run of this hashtag where "
                                                   "its folder can be written (it finishes the change), then try again.")
                       : translated("record_file", "The collection record %1 holds a change that a stopped run left "
                                                   "unfinished, so nothing was collected. Start a run of this hashtag "
                                                   "where its folder can be written (it finishes the change), then try "
                                                   "again."),
                   {full_path(path_)}));
  }
  if (primary == SQLITE_READONLY) {
    refused_as_read_only();
  }
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {  // past the busy timeout
    refused(filled(use_ == record_use::check
                       ? translated("record_file", "The collection record %1 is held by another program, which is "
                                                   "writing to it, so nothing was checked. Close that program (a database "
                                                   "viewer, a backup or sync tool), then try again.")
                       : translated("record_file", "The collection record %1 is held by another program, which is "
                                                   "writing to it, so nothing was collected. Close that program (a "
                                                   "database viewer, a backup or sync tool), then try again."),
                   {full_path(path_)}));
  }
  const std::string cause = db_.get() ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
  //: %1 is a file; %2 the database's own words for the failure, in English.
  refused(filled(translated("record_file", "Could not use the collection record %1: %2. Check that the folder can be "
                                           "written to, then try again."),
                 {full_path(path_), cause}));
}

}  // namespace tagharvest
