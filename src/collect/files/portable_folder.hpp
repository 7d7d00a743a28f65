// Portable mode's folder: a marker file beside the program keeps its settings and log there.
#pragma once

#include <filesystem>
#include <string_view>

namespace tagharvest {

/// The marker: a file of this name beside the program switches portable mode on, and deleting
/// it switches it off. The portable zip carries one; the installer and the Debian package do not.
inline constexpr std::string_view portable_marker = "tagharvest.portable";

/// The running program's own folder, where its executable file is (links resolved); empty when
/// the system does not say.
std::filesystem::path running_program_folder();

/// Portable mode's folder: `program_folder` when the marker is in it, otherwise empty.
///
///     portable_folder_of(running_program_folder())   // "" unless tagharvest.portable is there
std::filesystem::path portable_folder_of(const std::filesystem::path& program_folder);

/// Where portable mode keeps the settings: the folder "settings" in the portable folder.
std::filesystem::path portable_settings_folder(const std::filesystem::path& portable_folder);

/// Where portable mode keeps the log: tagharvest.log in the portable folder.
std::filesystem::path portable_log_path(const std::filesystem::path& portable_folder);

/// Makes the settings folder when missing, and checks that it and the portable folder take new
/// files. Throws run_error (file_system) with a sentence that names the folder and says what to
/// do: a folder that cannot be written never falls back to the user's profile in silence.
void prepare_portable_folder(const std::filesystem::path& portable_folder);

}  // namespace tagharvest
