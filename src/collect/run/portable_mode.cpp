// Portable mode for the front ends: the files layer's marker and folder, checked once.
#include "collect/run/portable_mode.hpp"

#include "collect/files/portable_folder.hpp"

namespace tagharvest {

std::optional<portable_places> running_portable_mode() {
  const std::filesystem::path folder = portable_folder_of(running_program_folder());
  if (folder.empty()) return std::nullopt;
  prepare_portable_folder(folder);
  return portable_places{folder, portable_settings_folder(folder), portable_log_path(folder)};
}

}  // namespace tagharvest
