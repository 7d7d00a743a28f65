// The temporary folders and files of tests.
#include "support/temp_files.hpp"

#include <fstream>
#include <random>
#include <sstream>

namespace tagharvest::testing {

// Two guards set something up in their constructor and undo it in their destructor, beside two
// helpers that report a missing file or folder through their result. A working_directory inside a
// temp_folder should be declared after it, so that the process leaves the folder before it is
// removed.
temp_folder::temp_folder() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() / ("tagharvest-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

temp_folder::~temp_folder() {
  // The overload with an error code does not throw on a file that cannot be removed; an exception
  // leaving a destructor would end the test program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

working_directory::working_directory(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(folder);
}

working_directory::~working_directory() { std::filesystem::current_path(previous_); }

std::optional<std::string> file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> partial_files(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // A missing folder sets error at once and the loop never runs. For "a.jpg.part" the extension is
  // ".part", so it is listed.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".part") names.push_back(it->path().filename().string());
  }
  return names;
}

}  // namespace tagharvest::testing
