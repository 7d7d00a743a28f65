// The collection record's share of a run: the same reads and changes that a run of N posts of
// one picture each makes of the record, timed alone, in a fresh folder.
//   record_bench POSTS FOLDER     prints the seconds taken
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "collect/files/collection_record.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: record_bench POSTS FOLDER\n");
    return 2;
  }
  using namespace tagharvest;
  const int posts = std::stoi(argv[1]);
  const std::filesystem::path folder = argv[2];
  const auto start = std::chrono::steady_clock::now();
  {
    collection_record record(folder, "sunset");
    // An only-new run reads what the folder holds and where the last run stopped.
    auto held = record.collected_shortcodes();
    auto position = record.position();
    for (int i = 0; i < posts; ++i) {
      const std::string code = "C" + std::to_string(1000000 + i);
      const std::string name = "user_" + code + ".jpg";
      const file_slot slot{code, 0, "media"};
      // Choosing the file's name, then recording the file and its post once saved.
      if (record.name_of(slot) || record.slot_of(name)) return 1;
      record.add({{name, slot, 2000, std::string(64, 'a')}});
      media_row row{name, "user", "https://service.test/user", "https://cdn.test/" + code + ".jpg",
                    "https://service.test/p/" + code + "/embed", std::string(300, 'c'), "sunset, beach"};
      record.add_posts({{static_cast<std::size_t>(i), {code, std::to_string(3000000000000000000LL + i), 1700000000 + i, {row}}}});
    }
    // The sheet of an only-new run lists the whole collection.
    const auto rows = record.collected_rows();
    if (rows.size() != static_cast<std::size_t>(posts) || !held.empty() || position) return 1;
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("%.3f\n", seconds.count());
  return 0;
}
