// UTF-8 text to paths and back, through char8_t so no locale is involved.
#include "collect/base/utf8_path.hpp"

namespace tagharvest {

std::filesystem::path path_from_utf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string utf8_from_path(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace tagharvest
