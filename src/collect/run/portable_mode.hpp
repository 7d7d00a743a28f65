// Portable mode, as the two front ends meet it: a marker beside the program keeps its settings
// and its log in the program's own folder, and nothing in the user's profile.
#pragma once

#include <filesystem>
#include <optional>

namespace tagharvest {

/// Where a program in portable mode keeps what it writes for its user.
struct portable_places {
  std::filesystem::path folder;           ///< the program's folder, which holds the marker
  std::filesystem::path settings_folder;  ///< the window's settings (INI files), made here
  std::filesystem::path log_path;         ///< the log, which default_log_path() names too
};

/// Portable mode of the running program: empty without tagharvest.portable beside it; with it,
/// the places, the settings folder made. Call once at start, before anything is written:
///
///     if (const auto portable = running_portable_mode()) use(portable->settings_folder);
///
/// Throws run_error (file_system) when the folder cannot be written: its sentence names the
/// folder and says what to do, for a message box or the console. Nothing falls back to the
/// user's profile then.
std::optional<portable_places> running_portable_mode();

}  // namespace tagharvest
