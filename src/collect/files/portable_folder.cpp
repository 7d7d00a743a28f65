// Portable mode's folder: found by its marker beside the running program, checked for writing.
#include "collect/files/portable_folder.hpp"

#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

#include "collect/base/run_error.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/durable_files.hpp"

namespace tagharvest {

namespace fs = std::filesystem;

namespace {

// Returns a clause without capital or full stop, because cannot_write sets it between a colon and
// a full stop of its own.
std::string reason_of(const std::error_code& error, const fs::path& path) {
  switch (classify_file_failure(error, path)) {
    case file_failure::permission_denied:
      return "it is read-only, or you may not write there";
    case file_failure::path_too_long:
      return "its path is too long for the system";
    case file_failure::disk_full:
      return "the disk is full";
    case file_failure::in_use:
    case file_failure::other:
      break;
  }
  // A file in use, or a cause with no wording here, is told in the system's own words.
  return error.message();
}

// `folder` is the portable folder or its settings folder, whichever refused.
[[noreturn]] void cannot_write(const fs::path& portable_folder, const fs::path& folder, const std::error_code& error) {
  // The marker is a string_view, which + does not join to a literal, hence the copy.
  const std::string marker(portable_marker);
  throw run_error(error_kind::file_system,
                  "Tagharvest is in portable mode (the file " + marker +
                      " is beside the program), so it keeps its settings and its log in its own folder, but it "
                      "cannot write to " + utf8_from_path(folder.lexically_normal()) + ": " + reason_of(error, folder) +
                      ". Move the Tagharvest folder to a place that you can write to (a folder in your "
                      "Documents, or a USB stick that is not write-protected) and start it from there; or delete " +
                      marker + " from " + utf8_from_path(portable_folder.lexically_normal()) +
                      " to keep the settings and the log in your user profile instead.",
                  folder);
}

}  // namespace

#ifdef _WIN32

// Asks again with a doubled buffer until the path fits: 260 characters, then 520, and so on up to
// 33280, the first size past the limit below, where it gives up with an empty path.
fs::path running_program_folder() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    // A path that was cut short returns the full buffer size, so only a smaller length proves that
    // the name is whole.
    if (length < name.size()) {
      name.resize(length);
      return fs::path(name).parent_path();
    }
    if (name.size() >= 32768) return {};  // the longest path Windows has
    name.resize(name.size() * 2);
  }
}

#else

// Reads the link that Linux keeps to the running executable; where it cannot be read, the empty
// result leaves portable mode off.
fs::path running_program_folder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program.parent_path();
}

#endif

fs::path portable_folder_of(const fs::path& program_folder) {
  // Joined to an empty folder, the marker's name would be a relative path and be looked for in the
  // working directory.
  if (program_folder.empty()) return {};
  std::error_code error;
  // A file, as a person makes one; a folder of that name is no marker.
  if (!fs::is_regular_file(program_folder / path_from_utf8(portable_marker), error)) return {};
  return program_folder;
}

// Only joins names and touches no disk; an empty folder would give a path relative to the working
// directory.
fs::path portable_settings_folder(const fs::path& portable_folder) { return portable_folder / "settings"; }

fs::path portable_log_path(const fs::path& portable_folder) { return portable_folder / "tagharvest.log"; }

void prepare_portable_folder(const fs::path& portable_folder) {
  // The log is written beside the program, the settings one folder down.
  if (const auto refused = check_takes_files(portable_folder)) cannot_write(portable_folder, portable_folder, refused);
  // Reached only when the portable folder passed, since cannot_write throws; a refusal there
  // leaves no new settings folder behind.
  const fs::path settings = portable_settings_folder(portable_folder);
  std::error_code error;
  fs::create_directories(settings, error);
  if (error) cannot_write(portable_folder, settings, error);
  // create_directories also succeeds on a folder that already exists, which says nothing about
  // writing into it.
  if (const auto refused = check_takes_files(settings)) cannot_write(portable_folder, settings, refused);
}

}  // namespace tagharvest
