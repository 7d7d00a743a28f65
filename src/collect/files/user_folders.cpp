// The user's folders: Windows' known folders and environment, the XDG conventions elsewhere.
#include "collect/files/user_folders.hpp"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>
#endif

namespace tagharvest {

namespace fs = std::filesystem;

#ifdef _WIN32

// Builds the paths from the environment or, for Documents on Windows, from the shell; the state
// folder falls back to the temporary folder, Documents to an empty path.
fs::path user_state_folder() {
  const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
  if (local && *local) return fs::path(local) / L"Tagharvest";
  return fs::temp_directory_path() / L"Tagharvest";
}

fs::path user_documents_folder() {
  PWSTR folder = nullptr;
  fs::path documents;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &folder))) documents = folder;
  // The buffer must be freed whether or not the call succeeded; freeing null does nothing.
  CoTaskMemFree(folder);
  return documents;
}

#else

fs::path user_state_folder() {
  // XDG paths must be absolute, so a value such as "state" is passed over and HOME decides.
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') return fs::path(state) / "tagharvest";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/state/tagharvest";
  return fs::temp_directory_path() / "tagharvest";
}

fs::path user_documents_folder() {
  if (const char* home = std::getenv("HOME"); home && *home == '/') return fs::path(home) / "Documents";
  return {};
}

#endif

}  // namespace tagharvest
