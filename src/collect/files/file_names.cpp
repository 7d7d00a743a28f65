// File-name checks.
#include "collect/files/file_names.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "collect/base/text.hpp"

namespace tagharvest {
namespace {

// A longer name is refused by every file system we write to.
constexpr std::size_t max_name_bytes = 255;

}  // namespace

bool is_device_name(std::string_view name) {
  std::string device(name.substr(0, name.find('.')));
  std::transform(device.begin(), device.end(), device.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const bool numbered = device.size() == 4 && (device.starts_with("COM") || device.starts_with("LPT")) &&
                        device[3] >= '1' && device[3] <= '9';
  return numbered || device == "CON" || device == "PRN" || device == "AUX" || device == "NUL";
}

bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name.size() > max_name_bytes || name == "." || name == "..") return false;
  if (name.back() == '.' || name.back() == ' ') return false;
  const bool forbidden = std::any_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || std::string_view("/\\<>:\"|?*").find(c) != std::string_view::npos;
  });
  return !forbidden && !is_device_name(name) && valid_utf8(name) == name;
}

}  // namespace tagharvest
