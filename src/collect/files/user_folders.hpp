// The current user's own folders, as the system names them.
#pragma once

#include <filesystem>

namespace tagharvest {

/// The folder for what a program keeps for its user between runs (its log): on Windows
/// %LOCALAPPDATA%\Tagharvest; elsewhere $XDG_STATE_HOME/tagharvest, by default
/// ~/.local/state/tagharvest. Not created here.
std::filesystem::path user_state_folder();

/// The current user's Documents folder: on Windows the known folder, which follows a move to
/// another drive or to OneDrive; elsewhere $HOME/Documents. Empty when the system does not say.
std::filesystem::path user_documents_folder();

}  // namespace tagharvest
