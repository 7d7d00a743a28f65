// The collection record in SQLite: one table of saved files, keyed by the name as systems that
// ignore case compare it, with the version of its layout in the database's user_version.
#include "collect/files/collection_record.hpp"

#include <sqlite3.h>

#include <iterator>

#include "collect/base/run_error.hpp"
#include "collect/base/text.hpp"
#include "collect/base/utf8_path.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

// "Tagh" in the database header: a file that carries another application's id is not ours.
constexpr int application_id = 0x54616768;
constexpr int layout_version = 2;

// Each layout's tables, from an empty file or from the layout before it: a record of version
// n is brought to the current one by the steps from n on.
constexpr const char* layout_steps[] = {
    R"sql(
  CREATE TABLE saved_files(
    name_key TEXT PRIMARY KEY,
    file_name TEXT NOT NULL,
    shortcode TEXT NOT NULL,
    item INTEGER NOT NULL,
    part TEXT NOT NULL,
    saved_at INTEGER NOT NULL DEFAULT (unixepoch()),
    UNIQUE(shortcode, item, part)
  );
)sql",
    // Version 2: the posts with their rows, in the order they were first collected, and the
    // listing's position after a run that ended early.
    R"sql(
  CREATE TABLE posts(
    shortcode TEXT PRIMARY KEY,
    collected INTEGER NOT NULL UNIQUE,
    post_id TEXT NOT NULL,
    taken_at INTEGER,
    username TEXT,
    profile_url TEXT NOT NULL,
    embed_url TEXT NOT NULL,
    caption TEXT,
    hashtags TEXT,
    saved_at INTEGER NOT NULL DEFAULT (unixepoch())
  );
  CREATE TABLE post_rows(
    shortcode TEXT NOT NULL REFERENCES posts(shortcode),
    row_number INTEGER NOT NULL,
    file_name TEXT NOT NULL,
    media_url TEXT NOT NULL,
    PRIMARY KEY(shortcode, row_number)
  );
  CREATE TABLE listing_position(
    only_one INTEGER PRIMARY KEY CHECK (only_one = 1),
    tag TEXT NOT NULL,
    position TEXT NOT NULL,
    saved_at INTEGER NOT NULL DEFAULT (unixepoch())
  );
)sql",
};
static_assert(std::size(layout_steps) == layout_version);

struct statement_finalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using statement_ptr = std::unique_ptr<sqlite3_stmt, statement_finalizer>;

void bind_text(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void bind_optional(sqlite3_stmt* statement, int index, const std::optional<std::string>& text) {
  if (text) {
    bind_text(statement, index, *text);
  } else {
    sqlite3_bind_null(statement, index);
  }
}

void bind_optional(sqlite3_stmt* statement, int index, const shared_text& text) {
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
  const std::string where = utf8_from_path(path_);
  const bool empty = id == 0 && version == 0 && tables == 0;
  if (!empty && id != application_id) {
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
  if (version == layout_version) return;
  // A new record, or one of an earlier layout: the missing steps in one transaction, so that
  // an interrupted update leaves the record as the earlier version wrote it.
  std::string update = "BEGIN IMMEDIATE;";
  for (int step = version; step < layout_version; ++step) update += layout_steps[step];
  update += "PRAGMA application_id = " + std::to_string(application_id) +
            "; PRAGMA user_version = " + std::to_string(layout_version) + "; COMMIT;";
  const int code = sqlite3_exec(db_->handle, update.c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) {
    sqlite3_exec(db_->handle, "ROLLBACK", nullptr, nullptr, nullptr);
    record_failed(path_, db_->handle, code);
  }
}

collection_record::~collection_record() {
  try {
    commit();
  } catch (const run_error&) {
    // Only an end that is already failing gets here without a commit; what was not committed is
    // lost as after a crash, and the next run builds on the last commit.
  }
}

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

// Each change is a savepoint inside one transaction that is committed at most once a second
// (commit_interval): a commit waits for the disk, and a run makes a few changes per post. A
// crash or kill -9 leaves the record as the last commit left it, which the next run builds on.
template <typename Change>
void collection_record::in_transaction(Change change) {
  if (!open_) {
    const int code = sqlite3_exec(db_->handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) record_failed(path_, db_->handle, code);
    open_ = true;
  }
  int code = sqlite3_exec(db_->handle, "SAVEPOINT change", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) record_failed(path_, db_->handle, code);
  try {
    change();
    code = sqlite3_exec(db_->handle, "RELEASE change", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) record_failed(path_, db_->handle, code);
  } catch (...) {
    sqlite3_exec(db_->handle, "ROLLBACK TO change; RELEASE change", nullptr, nullptr, nullptr);
    throw;
  }
  if (std::chrono::steady_clock::now() - last_commit_ >= commit_interval) commit();
}

void collection_record::commit() {
  if (!open_) return;
  const int code = sqlite3_exec(db_->handle, "COMMIT", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) record_failed(path_, db_->handle, code);
  open_ = false;
  last_commit_ = std::chrono::steady_clock::now();
}

void collection_record::step_done(sqlite3_stmt* statement) const {
  const int code = sqlite3_step(statement);
  if (code != SQLITE_DONE) record_failed(path_, db_->handle, code);
  sqlite3_reset(statement);
}

void collection_record::add(const std::vector<saved_file>& files) {
  if (files.empty()) return;
  in_transaction([&] {
    // A name recorded for another slot, or a slot recorded under another name, is replaced:
    // the file on disk is now this slot's.
    const statement_ptr insert = prepare(path_, db_->handle,
                                         "INSERT OR REPLACE INTO saved_files(name_key, file_name, shortcode, item, part) "
                                         "VALUES (?, ?, ?, ?, ?)");
    for (const auto& file : files) {
      bind_text(insert.get(), 1, name_key(file.file_name));
      bind_text(insert.get(), 2, file.file_name);
      bind_text(insert.get(), 3, file.slot.shortcode);
      sqlite3_bind_int(insert.get(), 4, file.slot.item);
      bind_text(insert.get(), 5, file.slot.part);
      step_done(insert.get());
    }
  });
}

void collection_record::add_posts(const std::vector<collected_post>& posts) {
  if (posts.empty()) return;
  in_transaction([&] {
    // A post collected again keeps its place: only its values change.
    const statement_ptr post = prepare(path_, db_->handle, R"sql(
        INSERT INTO posts(shortcode, collected, post_id, taken_at, username, profile_url, embed_url, caption, hashtags)
        VALUES (?1, (SELECT coalesce(max(collected), 0) + 1 FROM posts), ?2, ?3, ?4, ?5, ?6, ?7, ?8)
        ON CONFLICT(shortcode) DO UPDATE SET post_id = excluded.post_id, taken_at = excluded.taken_at,
          username = excluded.username, profile_url = excluded.profile_url, embed_url = excluded.embed_url,
          caption = excluded.caption, hashtags = excluded.hashtags, saved_at = excluded.saved_at)sql");
    const statement_ptr drop_rows = prepare(path_, db_->handle, "DELETE FROM post_rows WHERE shortcode = ?");
    const statement_ptr row = prepare(path_, db_->handle,
                                      "INSERT INTO post_rows(shortcode, row_number, file_name, media_url) VALUES (?, ?, ?, ?)");
    for (const auto& collected : posts) {
      const media_row first = collected.rows.empty() ? media_row{} : collected.rows.front();
      bind_text(post.get(), 1, collected.shortcode);
      bind_text(post.get(), 2, collected.post_id);
      if (collected.taken_at) {
        sqlite3_bind_int64(post.get(), 3, *collected.taken_at);
      } else {
        sqlite3_bind_null(post.get(), 3);
      }
      bind_optional(post.get(), 4, first.username);
      bind_text(post.get(), 5, first.profile_url);
      bind_text(post.get(), 6, first.embed_url);
      bind_optional(post.get(), 7, first.caption);
      bind_optional(post.get(), 8, first.description);
      step_done(post.get());
      bind_text(drop_rows.get(), 1, collected.shortcode);
      step_done(drop_rows.get());
      int number = 0;
      for (const auto& media : collected.rows) {
        bind_text(row.get(), 1, collected.shortcode);
        sqlite3_bind_int(row.get(), 2, number++);
        bind_text(row.get(), 3, media.file_name);
        bind_text(row.get(), 4, media.media_url);
        step_done(row.get());
      }
    }
  });
}

std::set<std::string> collection_record::collected_shortcodes() const {
  const statement_ptr select = prepare(path_, db_->handle, "SELECT shortcode FROM posts");
  std::set<std::string> shortcodes;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) shortcodes.insert(column_text(select.get(), 0));
  if (code != SQLITE_DONE) record_failed(path_, db_->handle, code);
  return shortcodes;
}

std::vector<collected_post> collection_record::collected_posts() const {
  const statement_ptr select = prepare(path_, db_->handle, R"sql(
      SELECT p.shortcode, p.post_id, p.taken_at, p.username, p.profile_url, p.embed_url, p.caption, p.hashtags,
             r.file_name, r.media_url
      FROM posts p JOIN post_rows r ON r.shortcode = p.shortcode
      ORDER BY p.collected, r.row_number)sql");
  std::vector<collected_post> posts;
  int code = SQLITE_ROW;
  sqlite3_stmt* row = select.get();
  while ((code = sqlite3_step(row)) == SQLITE_ROW) {
    std::string shortcode = column_text(row, 0);
    if (posts.empty() || posts.back().shortcode != shortcode) {
      collected_post post{std::move(shortcode), column_text(row, 1), std::nullopt, {}};
      if (sqlite3_column_type(row, 2) != SQLITE_NULL) post.taken_at = sqlite3_column_int64(row, 2);
      posts.push_back(std::move(post));
    }
    collected_post& post = posts.back();
    media_row media;
    media.file_name = column_text(row, 8);
    media.media_url = column_text(row, 9);
    if (post.rows.empty()) {
      media.username = column_optional(row, 3);
      media.profile_url = column_text(row, 4);
      media.embed_url = column_text(row, 5);
      media.caption = column_optional(row, 6);
      media.description = column_optional(row, 7);
    } else {  // the post's rows share its values, as a run's rows do
      const media_row& first = post.rows.front();
      media.username = first.username;
      media.profile_url = first.profile_url;
      media.embed_url = first.embed_url;
      media.caption = first.caption;
      media.description = first.description;
    }
    post.rows.push_back(std::move(media));
  }
  if (code != SQLITE_DONE) record_failed(path_, db_->handle, code);
  return posts;
}

std::vector<media_row> collection_record::collected_rows() const {
  std::vector<media_row> rows;
  for (auto& post : collected_posts()) std::move(post.rows.begin(), post.rows.end(), std::back_inserter(rows));
  return rows;
}

std::optional<kept_position> collection_record::position() const {
  const statement_ptr select = prepare(path_, db_->handle, "SELECT tag, position FROM listing_position");
  const int code = sqlite3_step(select.get());
  if (code == SQLITE_DONE) return std::nullopt;
  if (code != SQLITE_ROW) record_failed(path_, db_->handle, code);
  return kept_position{column_text(select.get(), 0), column_text(select.get(), 1)};
}

void collection_record::keep_position(const kept_position& position) {
  in_transaction([&] {
    const statement_ptr insert =
        prepare(path_, db_->handle, "INSERT OR REPLACE INTO listing_position(only_one, tag, position) VALUES (1, ?, ?)");
    bind_text(insert.get(), 1, position.tag);
    bind_text(insert.get(), 2, position.position);
    step_done(insert.get());
  });
  commit();
}

void collection_record::forget_position() {
  in_transaction([&] {
    const statement_ptr remove = prepare(path_, db_->handle, "DELETE FROM listing_position");
    step_done(remove.get());
  });
  commit();
}

std::string name_key(std::string_view file_name) { return fold_case(file_name); }

}  // namespace tagharvest
