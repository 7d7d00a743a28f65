// The collection record in SQLite: one table of saved files, keyed by the name as systems that
// ignore case compare it, with the version of its layout in the database's user_version.
#include "collect/files/collection_record.hpp"

#include <sqlite3.h>

#include "collect/base/run_error.hpp"
#include "collect/base/text.hpp"
#include "collect/base/utf8_path.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

// "Tagh" in the database header: a file that carries another application's id is not ours.
constexpr int application_id = 0x54616768;
constexpr int layout_version = 1;

constexpr const char* layout = R"sql(
  CREATE TABLE saved_files(
    name_key TEXT PRIMARY KEY,
    file_name TEXT NOT NULL,
    shortcode TEXT NOT NULL,
    item INTEGER NOT NULL,
    part TEXT NOT NULL,
    saved_at INTEGER NOT NULL DEFAULT (unixepoch()),
    UNIQUE(shortcode, item, part)
  );
)sql";

struct statement_finalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using statement_ptr = std::unique_ptr<sqlite3_stmt, statement_finalizer>;

void bind_text(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string column_text(sqlite3_stmt* statement, int index) {
  return reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
}

}  // namespace

struct collection_record::database {
  sqlite3* handle = nullptr;
  ~database() { sqlite3_close_v2(handle); }
};

namespace {

[[noreturn]] void record_failed(const fs::path& path, sqlite3* db, int code) {
  const int primary = code & 0xFF;
  const std::string where = utf8_from_path(path);
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
    throw run_error(error_kind::file_system,
                    "The collection record " + where + " is damaged, so nothing was collected. Move it out of "
                    "the folder or rename it; the next run starts a new record and keeps the files there.",
                    path);
  }
  if (primary == SQLITE_FULL) {
    throw run_error(error_kind::file_system,
                    "Could not write the collection record " + where + ": the disk is full. Free some space, then try again.",
                    path);
  }
  const std::string cause = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  throw run_error(error_kind::file_system,
                  "Could not use the collection record " + where + ": " + cause +
                      ". Check that the folder can be written to, then try again.",
                  path);
}

// Prepares `sql`. Throws run_error (file system) when it cannot be.
statement_ptr prepare(const fs::path& path, sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  statement_ptr statement(raw);
  if (code != SQLITE_OK) record_failed(path, db, code);
  return statement;
}

}  // namespace

collection_record::collection_record(const fs::path& folder)
    : path_(folder / path_from_utf8(record_file_name)), db_(std::make_unique<database>()) {
  const int opened = sqlite3_open_v2(utf8_from_path(path_).c_str(), &db_->handle,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (opened != SQLITE_OK) record_failed(path_, db_->handle, opened);
  sqlite3_extended_result_codes(db_->handle, 1);
  sqlite3_busy_timeout(db_->handle, 2000);  // antivirus may hold the file for a moment

  const auto pragma = [this](const char* sql) {
    const statement_ptr statement = prepare(path_, db_->handle, sql);
    const int code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW) record_failed(path_, db_->handle, code);
    return column_text(statement.get(), 0);
  };
  if (pragma("PRAGMA quick_check") != "ok") record_failed(path_, db_->handle, SQLITE_CORRUPT);
  const int id = std::stoi(pragma("PRAGMA application_id"));
  const int version = std::stoi(pragma("PRAGMA user_version"));
  const int tables = std::stoi(pragma("SELECT count(*) FROM sqlite_schema"));
  if (id == 0 && version == 0 && tables == 0) {
    const std::string create = std::string("BEGIN IMMEDIATE;") + layout + "PRAGMA application_id = " +
                               std::to_string(application_id) + "; PRAGMA user_version = " +
                               std::to_string(layout_version) + "; COMMIT;";
    const int code = sqlite3_exec(db_->handle, create.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
      sqlite3_exec(db_->handle, "ROLLBACK", nullptr, nullptr, nullptr);
      record_failed(path_, db_->handle, code);
    }
    return;
  }
  const std::string where = utf8_from_path(path_);
  if (id != application_id) {
    throw run_error(error_kind::file_system,
                    "The file " + where + " is not a Tagharvest collection record, so nothing was collected. "
                    "Move it out of the folder, then try again.",
                    path_);
  }
  if (version > layout_version) {
    throw run_error(error_kind::file_system,
                    "The collection record " + where + " was written by a newer version of Tagharvest, so "
                    "nothing was collected. Collect this hashtag with that version.",
                    path_);
  }
}

collection_record::~collection_record() = default;

std::optional<std::string> collection_record::name_of(const file_slot& slot) const {
  const statement_ptr statement =
      prepare(path_, db_->handle, "SELECT file_name FROM saved_files WHERE shortcode = ? AND item = ? AND part = ?");
  bind_text(statement.get(), 1, slot.shortcode);
  sqlite3_bind_int(statement.get(), 2, slot.item);
  bind_text(statement.get(), 3, slot.part);
  const int code = sqlite3_step(statement.get());
  if (code == SQLITE_DONE) return std::nullopt;
  if (code != SQLITE_ROW) record_failed(path_, db_->handle, code);
  return column_text(statement.get(), 0);
}

std::optional<file_slot> collection_record::slot_of(std::string_view file_name) const {
  const statement_ptr statement =
      prepare(path_, db_->handle, "SELECT shortcode, item, part FROM saved_files WHERE name_key = ?");
  bind_text(statement.get(), 1, name_key(file_name));
  const int code = sqlite3_step(statement.get());
  if (code == SQLITE_DONE) return std::nullopt;
  if (code != SQLITE_ROW) record_failed(path_, db_->handle, code);
  return file_slot{column_text(statement.get(), 0), sqlite3_column_int(statement.get(), 1), column_text(statement.get(), 2)};
}

void collection_record::add(const std::vector<saved_file>& files) {
  if (files.empty()) return;
  int code = sqlite3_exec(db_->handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) record_failed(path_, db_->handle, code);
  try {
    // A name recorded for another slot, or a slot recorded under another name, is replaced:
    // the file on disk is now this slot's.
    statement_ptr statement = prepare(path_, db_->handle,
                                      "INSERT OR REPLACE INTO saved_files(name_key, file_name, shortcode, item, part) "
                                      "VALUES (?, ?, ?, ?, ?)");
    sqlite3_stmt* insert = statement.get();
    for (const auto& file : files) {
      bind_text(insert, 1, name_key(file.file_name));
      bind_text(insert, 2, file.file_name);
      bind_text(insert, 3, file.slot.shortcode);
      sqlite3_bind_int(insert, 4, file.slot.item);
      bind_text(insert, 5, file.slot.part);
      code = sqlite3_step(insert);
      if (code != SQLITE_DONE) record_failed(path_, db_->handle, code);
      sqlite3_reset(insert);
    }
    statement.reset();
    code = sqlite3_exec(db_->handle, "COMMIT", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) record_failed(path_, db_->handle, code);
  } catch (...) {
    sqlite3_exec(db_->handle, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::string name_key(std::string_view file_name) { return fold_case(file_name); }

}  // namespace tagharvest
