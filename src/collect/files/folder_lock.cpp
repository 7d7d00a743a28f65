// The words of a locked folder, the same on every system.
#include "collect/files/folder_lock.hpp"

#include "collect/base/translation.hpp"
#include "collect/base/utf8_path.hpp"

namespace tagharvest {

// Both lock constructors throw this text when the non-blocking lock attempt finds a conflicting
// holder. The folder is made absolute first, so one given as "out" is shown with its whole path.
std::string folder_in_use_message(const std::filesystem::path& folder) {
  // Taking an error code keeps a failed path lookup from throwing a filesystem error in place of
  // this message.
  std::error_code ignored;
  //: %1 is a folder.
  return filled(translated("folder_lock", "Another Tagharvest run is using %1 now, so this one did not start. Wait "
                                          "until that run ends, or stop it, then start this one again."),
                {utf8_from_path(std::filesystem::absolute(folder, ignored))});
}

// Takes the lock file's own path, not the folder's, because the text tells the person to remove
// that file.
std::string lock_not_a_file_message(const std::filesystem::path& file) {
  std::error_code ignored;
  //: %1 is a file.
  return filled(translated("folder_lock", "The lock file %1 is a link or not a plain file, so this run did not start: "
                                          "Tagharvest follows no link in a hashtag folder. Remove it from the folder, "
                                          "then try again."),
                {utf8_from_path(std::filesystem::absolute(file, ignored))});
}

}  // namespace tagharvest
