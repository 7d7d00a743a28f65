// The one way in which the core turns UTF-8 text into file system paths and back, so that a
// hashtag such as 日本 names the same folder on Windows as on Linux.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tagharvest {

/// The path that the UTF-8 text `text` names.
std::filesystem::path path_from_utf8(std::string_view text);

/// The UTF-8 text of `path`, for messages and for C libraries that take UTF-8 names.
std::string utf8_from_path(const std::filesystem::path& path);

}  // namespace tagharvest
