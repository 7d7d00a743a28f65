// Where the program finds its read-only resources, and the training page.
#pragma once

#include <filesystem>
#include <string_view>

namespace tagharvest {

/// The logo, relative to the resource base directory.
inline constexpr std::string_view logo_file = "assets/kestrova-transparent.png";
/// The logo at four times the size, for screens scaled past 100 %.
inline constexpr std::string_view large_logo_file = "assets/kestrova-transparent@4x.png";
/// The training page, opened in the default browser.
inline constexpr std::string_view training_url = "https://go.sorvane.com/s/tagharvest";

/// The resource base directory joined with `relative_path`. In a packaged program the base is
/// the package's own files, compiled into the program (":/"); otherwise it is the absolute form
/// of the working directory. The folder of the executable is not consulted.
std::filesystem::path resource_path(std::string_view relative_path);

/// Hands the training page to the default browser and returns at once; a missing browser is
/// not an error.
void open_url_training();

}  // namespace tagharvest
