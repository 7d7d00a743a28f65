// The record's layouts: each one's tables, and the schema they make.
#include "collect/files/record_layout.hpp"

#include <sqlite3.h>

#include <iterator>

#include "collect/files/record_file.hpp"

namespace tagharvest {

// Each layout's tables, from an empty file or from the layout before it: a record of version
// n is brought to the current one by the steps from n on. The checks on opening compare a
// record's schema with what these steps make, so a step is never edited once released.
const char* const layout_steps[] = {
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
    // Version 3: the hashtag whose folder the record belongs to, and the settings a position
    // was kept under. A position kept by version 2 does not say them, so it is forgotten.
    R"sql(
  CREATE TABLE collection(
    only_one INTEGER PRIMARY KEY CHECK (only_one = 1),
    hashtag TEXT NOT NULL
  );
  DROP TABLE listing_position;
  CREATE TABLE listing_position(
    only_one INTEGER PRIMARY KEY CHECK (only_one = 1),
    tag TEXT NOT NULL,
    position TEXT NOT NULL,
    service TEXT NOT NULL,
    filters TEXT NOT NULL,
    saved_at INTEGER NOT NULL DEFAULT (unixepoch())
  );
)sql",
    // Version 4: each file's size and SHA-256 as its bytes arrived, and a line per run for the
    // report page: when, with which options, how many posts were new and how many passed over,
    // and how it ended.
    R"sql(
  ALTER TABLE saved_files ADD COLUMN size INTEGER;
  ALTER TABLE saved_files ADD COLUMN sha256 TEXT;
  CREATE TABLE runs(
    number INTEGER PRIMARY KEY,
    started_at INTEGER NOT NULL,
    ended_at INTEGER NOT NULL,
    options TEXT NOT NULL,
    new_posts INTEGER NOT NULL,
    passed_over INTEGER NOT NULL,
    outcome TEXT NOT NULL
  );
)sql",
    // Version 5: where each post came from (the service's listing or a browser capture), and a
    // run's account of the captures it imported.
    R"sql(
  ALTER TABLE posts ADD COLUMN origin TEXT NOT NULL DEFAULT 'listing';
  ALTER TABLE runs ADD COLUMN source TEXT NOT NULL DEFAULT '';
)sql",
};
static_assert(std::size(layout_steps) == record_layout_version);

std::vector<schema_object> schema_of(sqlite3* db, int& code) {
  std::vector<schema_object> objects;
  sqlite3_stmt* raw = nullptr;
  code = sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name", -1, &raw,
                            nullptr);
  const statement_ptr select(raw);
  if (code != SQLITE_OK) return objects;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    objects.push_back({column_text(select.get(), 0), column_text(select.get(), 1), column_text(select.get(), 2),
                       column_optional(select.get(), 3)});
  }
  if (code == SQLITE_DONE) code = SQLITE_OK;
  return objects;
}

std::vector<schema_object> layout_schema(int version) {
  sqlite3* memory = nullptr;
  sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
  for (int step = 0; step < version; ++step) sqlite3_exec(memory, layout_steps[step], nullptr, nullptr, nullptr);
  int code = SQLITE_OK;
  auto objects = schema_of(memory, code);
  sqlite3_close(memory);
  return objects;
}

}  // namespace tagharvest
