// The report page and the checksum manifest of a large collection: what a run does after its
// sheet, timed alone.
//   report_bench [OPTIONS] POSTS FILES_PER_POST FOLDER
//       makes a collection of POSTS posts in FOLDER (its files small, its record whole) unless
//       FOLDER holds one already, then prints the seconds that writing the page and the manifest
//       took; the folder stays, for the page to be opened and for the next measure
//   --caption-bytes N   each caption N bytes long (about a tweet's length otherwise)
//   --hostile           captions of '<' alone, which the page escapes as six bytes each
//   --runs N            N runs in the record, one a day (one otherwise)
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "collect/base/sha256.hpp"
#include "collect/files/checksums.hpp"
#include "collect/files/collection_record.hpp"
#include "collect/files/report_page.hpp"

namespace {

using namespace tagharvest;

struct collection_shape {
  int posts = 0;
  int files_per_post = 0;
  long caption_bytes = 0;  ///< 0: a caption of about a tweet's length
  bool hostile = false;
  long runs = 1;
};

std::string caption_of(const collection_shape& shape, const std::string& tag, const std::string& other) {
  if (shape.hostile) return std::string(static_cast<std::size_t>(std::max(shape.caption_bytes, 1L)), '<');
  std::string caption = "A caption of about a tweet's length, with an emoji \xF0\x9F\x8C\x85 and #" + tag + " #" + other;
  while (shape.caption_bytes > 0 && caption.size() < static_cast<std::size_t>(shape.caption_bytes)) {
    caption += " and more words about the sea";
  }
  if (shape.caption_bytes > 0) caption.resize(static_cast<std::size_t>(shape.caption_bytes));
  return caption;
}

// Every run but the first in one transaction: the record commits each run on its own, which
// would make ten years of daily runs a matter of minutes to set up.
void add_daily_runs(const std::filesystem::path& folder, long runs) {
  sqlite3* db = nullptr;
  if (sqlite3_open((folder / "tagharvest-record.sqlite").string().c_str(), &db) != SQLITE_OK) std::exit(3);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO runs(started_at, ended_at, options, new_posts, passed_over, outcome) "
                         "VALUES (?, ?, 'only new posts', 3, 40, 'All images scraped and saved to images folder')",
                     -1, &insert, nullptr);
  for (long day = 1; day < runs; ++day) {
    sqlite3_bind_int64(insert, 1, 1700000000 + 86400LL * day);
    sqlite3_bind_int64(insert, 2, 1700000000 + 86400LL * day + 60);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) std::exit(3);
  sqlite3_close(db);
}

void make_collection(const std::filesystem::path& folder, const collection_shape& shape) {
  {
    collection_record record(folder, "bench");
    const char* owners[] = {"alice", "bob", "carol", "dan", "erin", "frank", "grace", "heidi"};
    const char* tags[] = {"sunset", "beach", "sea", "sky", "travel", "summer", "nature", "photo"};
    for (int p = 0; p < shape.posts; ++p) {
      const std::string code = "C" + std::to_string(100000 + p);
      const std::string owner = owners[p % 8];
      collected_post post{code, std::to_string(3000000000000000000LL + p), 1700000000 + 3600LL * p, {}};
      std::vector<saved_file> files;
      const std::string caption = caption_of(shape, tags[p % 8], tags[(p + 3) % 8]);
      for (int f = 1; f <= shape.files_per_post; ++f) {
        const std::string name = owner + "_" + code + "_" + std::to_string(f) + (f % 5 == 0 ? ".mp4" : ".jpg");
        const std::string bytes = "the bytes of " + name;
        std::ofstream(folder / name, std::ios::binary) << bytes;
        sha256 digest;
        digest.add(bytes);
        files.push_back({name, {code, f, "media"}, bytes.size(), digest.hex()});
        post.rows.push_back({name, owner, "https://www.instagram.com/" + owner + "/",
                             "https://scontent.cdninstagram.com/v/t51/" + code + "_" + std::to_string(f) + ".jpg",
                             "https://www.instagram.com/p/" + code + "/embed/", caption,
                             std::string(tags[p % 8]) + ", " + tags[(p + 3) % 8]});
      }
      record.add(files);
      record.add_posts({{static_cast<std::size_t>(p), post}});
    }
    record.add_run({1700000000, 1700003600, "only new posts", shape.posts, 0, "All images scraped and saved to images folder", ""});
  }
  if (shape.runs > 1) add_daily_runs(folder, shape.runs);
}

}  // namespace

int main(int argc, char** argv) {
  collection_shape shape;
  int arg = 1;
  for (; arg < argc && std::strncmp(argv[arg], "--", 2) == 0; ++arg) {
    if (std::strcmp(argv[arg], "--hostile") == 0) {
      shape.hostile = true;
    } else if (std::strcmp(argv[arg], "--caption-bytes") == 0 && arg + 1 < argc) {
      shape.caption_bytes = std::stol(argv[++arg]);
    } else if (std::strcmp(argv[arg], "--runs") == 0 && arg + 1 < argc) {
      shape.runs = std::stol(argv[++arg]);
    } else {
      break;
    }
  }
  if (argc - arg != 3) {
    std::fprintf(stderr, "usage: report_bench [--caption-bytes N] [--hostile] [--runs N] POSTS FILES_PER_POST FOLDER\n");
    return 2;
  }
  shape.posts = std::stoi(argv[arg]);
  shape.files_per_post = std::stoi(argv[arg + 1]);
  const std::filesystem::path folder = argv[arg + 2];
  std::filesystem::create_directories(folder);
  if (!std::filesystem::exists(folder / "tagharvest-record.sqlite")) make_collection(folder, shape);
  // The run holds its record open from its start: its opening (a whole check of the file) is
  // no part of writing the report.
  collection_record record(folder, "bench");
  // The run reads the collection's posts back for its sheet, before the page: they reach the
  // page from there (write_manifest_and_report takes them), so reading them is the sheet's cost.
  auto posts = record.collected_posts();
  const auto start = std::chrono::steady_clock::now();
  {
    // What write_manifest_and_report does after the sheet: the record's saved files read, each
    // file looked at on the disk, the manifest and the page written.
    const auto recorded = record.saved_files();
    write_checksums(folder, posts, recorded);
    auto files = report_files(folder, posts, recorded);
    // As the run does, the page takes the posts over (write_manifest_and_report).
    write_report_page(folder, {"bench", std::move(posts), std::move(files), record.runs(), 1700007200});
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("%.3f\n", seconds.count());
  return 0;
}
