// File names: the checks on a name, and the names that a run's files get.
#include "collect/files/file_names.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "collect/base/text.hpp"
#include "collect/base/utf8_path.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

// A longer name is refused by every file system we write to.
constexpr std::size_t max_name_bytes = 255;

// Whether the file at `target` is the one an earlier run saved for a post of time `taken_at`:
// a run gives each file its post's time, to the second.
bool bears_post_time(const fs::path& target, std::optional<std::int64_t> taken_at) {
  std::error_code error;
  if (!taken_at || !fs::is_regular_file(target, error)) return false;
  const auto written = fs::last_write_time(target, error);
  if (error) return false;
  const auto seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(written));
  return seconds.time_since_epoch().count() == *taken_at;
}

}  // namespace

bool is_device_name(std::string_view name) {
  std::string device(name.substr(0, name.find('.')));
  std::transform(device.begin(), device.end(), device.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const bool numbered = device.size() == 4 && (device.starts_with("COM") || device.starts_with("LPT")) &&
                        device[3] >= '1' && device[3] <= '9';
  return numbered || device == "CON" || device == "PRN" || device == "AUX" || device == "NUL";
}

bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name.size() > max_name_bytes || name == "." || name == "..") return false;
  if (name.back() == '.' || name.back() == ' ') return false;
  const bool forbidden = std::any_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || std::string_view("/\\<>:\"|?*").find(c) != std::string_view::npos;
  });
  return !forbidden && !is_device_name(name) && is_valid_utf8(name);
}

std::string clash_name(std::string_view name, const file_slot& slot, int attempt) {
  // FNV-1a over the slot: the same digits for the same file of the same post in every run.
  std::uint32_t hash = 2166136261u;
  const std::string identity = slot.shortcode + "/" + std::to_string(slot.item) + "/" + slot.part;
  for (const char c : identity) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(hash));
  const std::size_t dot = name.rfind('.');
  const std::string_view stem = name.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
  std::string clash = std::string(stem) + "-" + digits;
  if (attempt > 1) clash += "-" + std::to_string(attempt);
  return clash + std::string(extension);
}

file_naming::file_naming(fs::path folder, const collection_record& record, const run_context& context)
    : folder_(std::move(folder)), record_(record), context_(context) {}

chosen_name file_naming::pick(std::string_view own_name, const file_slot& slot, std::optional<std::int64_t> taken_at) const {
  std::error_code error;
  if (auto recorded = record_.name_of(slot)) {
    // The record comes with the folder: a name in it that is not one plain file of the folder
    // ("../x.jpg", an absolute path) is no name of ours, and the item takes its own.
    if (is_plain_file_name(*recorded)) return {*recorded, fs::exists(folder_ / path_from_utf8(*recorded), error), true};
    context_.log_line("record: passed over the file name " + shown_value(*recorded) + " recorded for " +
                      shown_value(own_name) + ": it is not one plain file name");
  }
  for (int attempt = 1;; ++attempt) {
    std::string name = attempt == 1 ? std::string(own_name) : clash_name(own_name, slot, attempt - 1);
    if (const auto it = reserved_.find(name_key(name)); it != reserved_.end() && it->second != slot) continue;
    if (const auto owner = record_.slot_of(name); owner && *owner != slot) continue;
    const fs::path target = folder_ / path_from_utf8(name);
    if (!fs::exists(target, error)) return {std::move(name), false, false};
    if (bears_post_time(target, taken_at)) return {std::move(name), true, false};
    // Someone else's file, or one whose item is not known: it stays as it is.
  }
}

void file_naming::reserve(const std::string& name, const file_slot& slot) { reserved_.emplace(name_key(name), slot); }

}  // namespace tagharvest
