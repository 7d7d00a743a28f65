// The window's settings in portable mode: INI files in the program's own folder, for the
// window's options and for Qt's own dialogs alike, and nothing in the registry or the profile.
#pragma once

#include <filesystem>

namespace tagharvest {

/// Sends every QSettings of the program, Qt's own included (QFileDialog keeps its history under
/// "QtProject"), to INI files in `settings_folder`, and has Qt use its own file dialog, whose
/// history follows (the system's dialog keeps its own in the user's registry). Call before
/// anything constructs a QSettings.
void use_portable_settings(const std::filesystem::path& settings_folder);

/// The window's start in portable mode (running_portable_mode()), first in main(), before the
/// QApplication: with the marker beside the program, use_portable_settings() on its settings
/// folder. Returns false when the program must end: the folder cannot be written, and a message
/// box (with an application of its own) and a line on stderr have said so and what to do.
bool use_portable_settings_if_marked(int& argc, char** argv);

}  // namespace tagharvest
