// The words of a locked folder, the same on every system.
#include "collect/files/folder_lock.hpp"

#include "collect/base/utf8_path.hpp"

namespace tagharvest {

std::string folder_in_use_message(const std::filesystem::path& folder) {
  std::error_code ignored;
  return "Another Tagharvest run is using " + utf8_from_path(std::filesystem::absolute(folder, ignored)) +
         " now, so this one did not start. Wait until that run ends, or stop it, then start this one again.";
}

std::string lock_not_a_file_message(const std::filesystem::path& file) {
  std::error_code ignored;
  return "The lock file " + utf8_from_path(std::filesystem::absolute(file, ignored)) +
         " is a link or not a plain file, so this run did not start: Tagharvest follows no link in a hashtag "
         "folder. Remove it from the folder, then try again.";
}

}  // namespace tagharvest
