// The collection record's queries: saved files keyed by the name as systems that ignore case
// compare it, posts with their rows in the collection's order, and the listing's position. The
// file itself, its layout and its checks are record_file's.
#include "collect/files/collection_record.hpp"

#include <sqlite3.h>

#include <iterator>

#include "collect/base/run_error.hpp"
#include "collect/base/text.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/record_file.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

// The last second of 9999 in UTC: a time past it, or before 1970, is no post's.
constexpr std::int64_t latest_time = 253402300799;

// Whether `text` is a SHA-256 as we write it: 64 lower-case hexadecimal digits.
bool is_sha256_text(std::string_view text) {
  return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

collection_record::collection_record(const fs::path& folder, std::string_view hashtag, record_use use)
    : file_(std::make_unique<record_file>(folder / path_from_utf8(record_file_name), hashtag, use)) {}

const fs::path& collection_record::path() const { return file_->path(); }

collection_record::~collection_record() {
  try {
    commit();
  } catch (const run_error&) {
    // Only an end that is already failing gets here without a commit; what was not committed is
    // lost as after a crash, and the next run builds on the last commit.
  }
}

std::optional<std::string> collection_record::name_of(const file_slot& slot) const {
  const statement_ptr select = file_->prepare("SELECT file_name FROM saved_files WHERE shortcode = ? AND item = ? AND part = ?");
  bind_text(select.get(), 1, slot.shortcode);
  sqlite3_bind_int(select.get(), 2, slot.item);
  bind_text(select.get(), 3, slot.part);
  if (!file_->step_row(select.get())) return std::nullopt;
  return column_text(select.get(), 0);
}

std::optional<file_slot> collection_record::slot_of(std::string_view file_name) const {
  const statement_ptr select = file_->prepare("SELECT shortcode, item, part FROM saved_files WHERE name_key = ?");
  bind_text(select.get(), 1, name_key(file_name));
  if (!file_->step_row(select.get())) return std::nullopt;
  return file_slot{column_text(select.get(), 0), sqlite3_column_int(select.get(), 1), column_text(select.get(), 2)};
}

// Each change is a savepoint inside one transaction that is committed at most once a second
// (commit_interval): a commit waits for the disk, and a run makes a few changes per post. A
// crash or kill -9 leaves the record as the last commit left it, which the next run builds on.
template <typename Change>
void collection_record::in_transaction(Change change) {
  if (!open_) {
    file_->execute("BEGIN IMMEDIATE");
    open_ = true;
  }
  file_->execute("SAVEPOINT change");
  try {
    change();
    file_->execute("RELEASE change");
  } catch (...) {
    try {
      file_->execute("ROLLBACK TO change; RELEASE change");
    } catch (const run_error&) {
      // The first failure is the one to tell.
    }
    throw;
  }
  if (std::chrono::steady_clock::now() - last_commit_ >= commit_interval) commit();
}

void collection_record::commit() {
  if (!open_) return;
  file_->execute("COMMIT");
  open_ = false;
  last_commit_ = std::chrono::steady_clock::now();
}

void collection_record::add(const std::vector<saved_file>& files) {
  if (files.empty()) return;
  in_transaction([&] {
    // A name recorded for another slot, or a slot recorded under another name, is replaced:
    // the file on disk is now this slot's.
    const statement_ptr insert = file_->prepare(
        "INSERT OR REPLACE INTO saved_files(name_key, file_name, shortcode, item, part, size, sha256) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const auto& file : files) {
      bind_text(insert.get(), 1, name_key(file.file_name));
      bind_text(insert.get(), 2, file.file_name);
      bind_text(insert.get(), 3, file.slot.shortcode);
      sqlite3_bind_int(insert.get(), 4, file.slot.item);
      bind_text(insert.get(), 5, file.slot.part);
      if (file.size) {
        sqlite3_bind_int64(insert.get(), 6, static_cast<sqlite3_int64>(*file.size));
      } else {
        sqlite3_bind_null(insert.get(), 6);
      }
      bind_optional(insert.get(), 7, file.sha256.empty() ? std::nullopt : std::optional<std::string_view>(file.sha256));
      file_->step_done(insert.get());
    }
  });
}

void collection_record::add_posts(const std::vector<saved_post>& posts) {
  if (posts.empty()) return;
  if (!first_new_place_) {
    const statement_ptr last = file_->prepare("SELECT coalesce(max(collected), 0) FROM posts");
    file_->step_row(last.get());
    first_new_place_ = sqlite3_column_int64(last.get(), 0) + 1;
  }
  in_transaction([&] {
    // A post collected again keeps its place: only its values change.
    const statement_ptr post = file_->prepare(R"sql(
        INSERT INTO posts(shortcode, collected, post_id, taken_at, username, profile_url, embed_url, caption, hashtags,
                          origin)
        VALUES (?1, ?9, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?10)
        ON CONFLICT(shortcode) DO UPDATE SET post_id = excluded.post_id, taken_at = excluded.taken_at,
          username = excluded.username, profile_url = excluded.profile_url, embed_url = excluded.embed_url,
          caption = excluded.caption, hashtags = excluded.hashtags, saved_at = excluded.saved_at,
          origin = excluded.origin)sql");
    const statement_ptr drop_rows = file_->prepare("DELETE FROM post_rows WHERE shortcode = ?");
    const statement_ptr row =
        file_->prepare("INSERT INTO post_rows(shortcode, row_number, file_name, media_url) VALUES (?, ?, ?, ?)");
    for (const auto& [place, collected] : posts) {
      const media_row first = collected.rows.empty() ? media_row{} : collected.rows.front();
      bind_text(post.get(), 1, collected.shortcode);
      bind_text(post.get(), 2, collected.post_id);
      if (collected.taken_at) {
        sqlite3_bind_int64(post.get(), 3, *collected.taken_at);
      } else {
        sqlite3_bind_null(post.get(), 3);
      }
      bind_optional(post.get(), 4, view_of(first.username));
      bind_text(post.get(), 5, first.profile_url);
      bind_text(post.get(), 6, first.embed_url);
      bind_optional(post.get(), 7, view_of(first.caption));
      bind_optional(post.get(), 8, view_of(first.description));
      sqlite3_bind_int64(post.get(), 9, *first_new_place_ + static_cast<std::int64_t>(place));
      bind_text(post.get(), 10, collected.origin == "capture" ? "capture" : "listing");
      file_->step_done(post.get());
      bind_text(drop_rows.get(), 1, collected.shortcode);
      file_->step_done(drop_rows.get());
      int number = 0;
      for (const auto& media : collected.rows) {
        bind_text(row.get(), 1, collected.shortcode);
        sqlite3_bind_int(row.get(), 2, number++);
        bind_text(row.get(), 3, media.file_name);
        bind_text(row.get(), 4, media.media_url);
        file_->step_done(row.get());
      }
    }
  });
}

std::vector<saved_file> collection_record::saved_files() const {
  const statement_ptr select =
      file_->prepare("SELECT file_name, shortcode, item, part, size, sha256 FROM saved_files ORDER BY file_name");
  std::vector<saved_file> files;
  sqlite3_stmt* row = select.get();
  while (file_->step_row(row)) {
    saved_file file{column_text(row, 0), {column_text(row, 1), sqlite3_column_int(row, 2), column_text(row, 3)}, {}, {}};
    // What the file holds is outside input: a size must be a count of bytes, a digest 64 hex digits.
    if (sqlite3_column_type(row, 4) == SQLITE_INTEGER && sqlite3_column_int64(row, 4) >= 0) {
      file.size = static_cast<std::uint64_t>(sqlite3_column_int64(row, 4));
    }
    // Only a missing checksum means that none was kept.
    if (sqlite3_column_type(row, 5) != SQLITE_NULL) {
      const std::string digest = column_text(row, 5);
      if (sqlite3_column_type(row, 5) == SQLITE_TEXT && is_sha256_text(digest)) {
        file.sha256 = digest;
      } else {
        file.sha256_unreadable = true;
      }
    }
    files.push_back(std::move(file));
  }
  return files;
}

void collection_record::add_run(const run_line& run) {
  in_transaction([&] {
    const statement_ptr insert = file_->prepare(
        "INSERT INTO runs(started_at, ended_at, options, new_posts, passed_over, outcome, source) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    sqlite3_bind_int64(insert.get(), 1, run.started_at);
    sqlite3_bind_int64(insert.get(), 2, run.ended_at);
    bind_text(insert.get(), 3, run.options);
    sqlite3_bind_int64(insert.get(), 4, run.new_posts);
    sqlite3_bind_int64(insert.get(), 5, run.passed_over);
    bind_text(insert.get(), 6, run.outcome);
    bind_text(insert.get(), 7, run.source);
    file_->step_done(insert.get());
  });
  commit();
}

std::vector<run_line> collection_record::runs() const {
  const statement_ptr select = file_->prepare(
      "SELECT started_at, ended_at, options, new_posts, passed_over, outcome, source FROM runs ORDER BY number");
  std::vector<run_line> runs;
  sqlite3_stmt* row = select.get();
  while (file_->step_row(row)) {
    runs.push_back({sqlite3_column_int64(row, 0), sqlite3_column_int64(row, 1), column_text(row, 2),
                    sqlite3_column_int64(row, 3), sqlite3_column_int64(row, 4), column_text(row, 5),
                    column_text(row, 6)});
  }
  return runs;
}

std::set<std::string> collection_record::collected_shortcodes() const {
  const statement_ptr select = file_->prepare("SELECT shortcode FROM posts");
  std::set<std::string> shortcodes;
  while (file_->step_row(select.get())) shortcodes.insert(column_text(select.get(), 0));
  return shortcodes;
}

namespace {

std::optional<std::int64_t> post_time(sqlite3_stmt* row, int index) {
  if (sqlite3_column_type(row, index) != SQLITE_INTEGER) return std::nullopt;
  const std::int64_t seconds = sqlite3_column_int64(row, index);
  if (seconds < 0 || seconds > latest_time) return std::nullopt;
  return seconds;
}

}  // namespace

std::vector<collected_post> collection_record::collected_posts() const {
  const statement_ptr select = file_->prepare(R"sql(
      SELECT p.shortcode, p.post_id, p.taken_at, p.username, p.profile_url, p.embed_url, p.caption, p.hashtags,
             r.file_name, r.media_url, p.origin
      FROM posts p JOIN post_rows r ON r.shortcode = p.shortcode
      ORDER BY p.collected, r.row_number)sql");
  std::vector<collected_post> posts;
  sqlite3_stmt* row = select.get();
  while (file_->step_row(row)) {
    std::string shortcode = column_text(row, 0);
    if (posts.empty() || posts.back().shortcode != shortcode) {
      posts.push_back({std::move(shortcode), column_text(row, 1), post_time(row, 2), {},
                       column_text(row, 10) == "capture" ? "capture" : "listing"});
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
  return posts;
}

std::vector<media_row> collection_record::collected_rows() const {
  std::vector<media_row> rows;
  for (auto& post : collected_posts()) std::move(post.rows.begin(), post.rows.end(), std::back_inserter(rows));
  return rows;
}

std::optional<kept_position> collection_record::position() const {
  const statement_ptr select = file_->prepare("SELECT tag, position, service, filters FROM listing_position");
  if (!file_->step_row(select.get())) return std::nullopt;
  return kept_position{column_text(select.get(), 0), column_text(select.get(), 1), column_text(select.get(), 2),
                       column_text(select.get(), 3)};
}

void collection_record::keep_position(const kept_position& position) {
  in_transaction([&] {
    const statement_ptr insert = file_->prepare(
        "INSERT OR REPLACE INTO listing_position(only_one, tag, position, service, filters) VALUES (1, ?, ?, ?, ?)");
    bind_text(insert.get(), 1, position.hashtag);
    bind_text(insert.get(), 2, position.position);
    bind_text(insert.get(), 3, position.service);
    bind_text(insert.get(), 4, position.filters);
    file_->step_done(insert.get());
  });
  commit();
}

void collection_record::forget_position() {
  in_transaction([&] {
    const statement_ptr remove = file_->prepare("DELETE FROM listing_position");
    file_->step_done(remove.get());
  });
  commit();
}

std::string name_key(std::string_view file_name) { return fold_case(file_name); }

}  // namespace tagharvest
