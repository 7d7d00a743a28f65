// What the durable file operations share on every system.
#include "collect/files/durable_files.hpp"

#include <cerrno>
#include <random>
#include <string>

namespace tagharvest {

namespace {
// Both ends of a probe file's name: probe_file_name puts a random decimal number between them, and
// is_probe_file_name strips them off again to check what is left.
constexpr std::string_view probe_prefix = ".tagharvest-check-";
constexpr std::string_view probe_suffix = ".tmp";
}  // namespace

std::string probe_file_name() {
  std::random_device random;
  return std::string(probe_prefix) + std::to_string(random()) + std::string(probe_suffix);
}

bool is_probe_file_name(std::string_view name) {
  if (!name.starts_with(probe_prefix) || !name.ends_with(probe_suffix)) return false;
  // The prefix ends in "-", which the suffix does not contain, so the two cannot overlap and the
  // length cannot wrap below zero: ".tagharvest-check-42.tmp" leaves "42".
  const std::string_view number = name.substr(probe_prefix.size(), name.size() - probe_prefix.size() - probe_suffix.size());
  return !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
}

file_failure classify_portable_failure(const std::error_code& error) {
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
      error == std::errc::read_only_file_system) {
    return file_failure::permission_denied;
  }
  if (error == std::errc::filename_too_long) return file_failure::path_too_long;
#ifdef EDQUOT
  // std::errc has no name for an exceeded quota, so the raw number is compared, and only in the
  // generic category, where it is an errno value.
  if (error.category() == std::generic_category() && error.value() == EDQUOT) return file_failure::disk_full;
#endif
  if (error == std::errc::no_space_on_device || error == std::errc::file_too_large) return file_failure::disk_full;
  if (error == std::errc::device_or_resource_busy || error == std::errc::text_file_busy) return file_failure::in_use;
  return file_failure::other;
}

}  // namespace tagharvest
