// The report page and the checksum manifest of a large collection: what a run does after its
// sheet, timed alone.
//   report_bench POSTS FILES_PER_POST FOLDER   makes a collection of POSTS posts in FOLDER (its
//                                              files small, its record whole), then prints the
//                                              seconds that writing the page and the manifest
//                                              took; the folder stays, for the page to be opened
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "collect/base/sha256.hpp"
#include "collect/files/checksums.hpp"
#include "collect/files/collection_record.hpp"
#include "collect/files/report_page.hpp"

namespace {

using namespace tagharvest;

void make_collection(const std::filesystem::path& folder, int posts, int files_per_post) {
  collection_record record(folder, "bench");
  const char* owners[] = {"alice", "bob", "carol", "dan", "erin", "frank", "grace", "heidi"};
  const char* tags[] = {"sunset", "beach", "sea", "sky", "travel", "summer", "nature", "photo"};
  for (int p = 0; p < posts; ++p) {
    const std::string code = "C" + std::to_string(100000 + p);
    const std::string owner = owners[p % 8];
    collected_post post{code, std::to_string(3000000000000000000LL + p), 1700000000 + 3600LL * p, {}};
    std::vector<saved_file> files;
    for (int f = 1; f <= files_per_post; ++f) {
      const std::string name = owner + "_" + code + "_" + std::to_string(f) + (f % 5 == 0 ? ".mp4" : ".jpg");
      const std::string bytes = "the bytes of " + name;
      std::ofstream(folder / name, std::ios::binary) << bytes;
      sha256 digest;
      digest.add(bytes);
      files.push_back({name, {code, f, "media"}, bytes.size(), digest.hex()});
      post.rows.push_back({name, owner, "https://www.instagram.com/" + owner + "/",
                           "https://scontent.cdninstagram.com/v/t51/" + code + "_" + std::to_string(f) + ".jpg",
                           "https://www.instagram.com/p/" + code + "/embed/",
                           "A caption of about a tweet's length, with an emoji \xF0\x9F\x8C\x85 and #" +
                               std::string(tags[p % 8]) + " #" + tags[(p + 3) % 8],
                           std::string(tags[p % 8]) + ", " + tags[(p + 3) % 8]});
    }
    record.add(files);
    record.add_posts({{static_cast<std::size_t>(p), post}});
  }
  record.add_run({1700000000, 1700003600, "only new posts", posts, 0, "All images scraped and saved to images folder"});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: report_bench POSTS FILES_PER_POST FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[3];
  std::filesystem::create_directories(folder);
  make_collection(folder, std::stoi(argv[1]), std::stoi(argv[2]));
  const auto start = std::chrono::steady_clock::now();
  {
    // What a run does once its sheet is written: the record read back, each file looked at on
    // the disk, the page and the manifest written.
    collection_record record(folder, "bench");
    const auto posts = record.collected_posts();
    const auto recorded = record.saved_files();
    write_checksums(folder, posts, recorded);
    write_report_page(folder, {"bench", posts, report_files(folder, posts, recorded), record.runs(), 1700007200});
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("%.3f\n", seconds.count());
  return 0;
}
