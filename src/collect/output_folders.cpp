// The output folder layout on disk.
#include "collect/output_folders.hpp"

#include <string>

#include "collect/run_error.hpp"
#include "collect/utf8_path.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view partial_suffix = ".part";

}  // namespace

fs::path hashtag_folder(std::string_view hashtag) {
  return path_from_utf8(main_folder) / path_from_utf8("#" + std::string(hashtag));
}

void create_main_folder() {
  std::error_code error;
  fs::create_directory(path_from_utf8(main_folder), error);
  if (error || !fs::is_directory(path_from_utf8(main_folder))) {
    throw run_error(error_kind::file_system,
                    "Could not create the folder \"images\" in the working directory" +
                        (error ? ": " + error.message() : std::string(": a file has that name")) + ".");
  }
}

void create_hashtag_folder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder)) {
    throw run_error(error_kind::file_system, "Could not create the folder " + utf8_from_path(folder) + ": " + error.message() + ".");
  }
}

fs::path partial_path(const fs::path& target) {
  fs::path part = target;
  part += partial_suffix;
  return part;
}

void remove_partial_downloads(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == partial_suffix) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

}  // namespace tagharvest
