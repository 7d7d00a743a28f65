// The words of a locked folder, the same on every system.
#include "collect/files/folder_lock.hpp"

#include "collect/base/utf8_path.hpp"

namespace tagharvest {

std::string folder_in_use_message(const std::filesystem::path& folder) {
  std::error_code ignored;
  return "Another Tagharvest run is using " + utf8_from_path(std::filesystem::absolute(folder, ignored)) +
         " now, so this one did not start. Wait until that run ends, or stop it, then start this one again.";
}

}  // namespace tagharvest
