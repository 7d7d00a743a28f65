// The check of a collection against its record.
#include "collect/run/verify.hpp"

#include <algorithm>
#include <set>

#include "collect/base/run_error.hpp"
#include "collect/base/sha256.hpp"
#include "collect/base/text.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/checksums.hpp"
#include "collect/files/collection_record.hpp"
#include "collect/files/data_exports.hpp"
#include "collect/files/durable_files.hpp"
#include "collect/files/file_names.hpp"
#include "collect/files/folder_lock.hpp"
#include "collect/files/output_folders.hpp"
#include "collect/files/report_page.hpp"
#include "collect/run/inputs.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

// Whether `name` is one of the folder's own files, or one that an interrupted run leaves.
bool is_folder_own(const std::string& name) {
  for (const std::string_view own : {sheet_name, csv_name, json_name, report_page_name, checksums_name, record_file_name,
                                     lock_file_name}) {
    if (name == own) return true;
  }
  const std::string_view record(record_file_name);
  const bool record_beside = name.starts_with(record) && (name.ends_with("-journal") || name.ends_with("-wal") ||
                                                          name.ends_with("-shm"));
  return record_beside || name.ends_with(".part") || name.ends_with(".tmp");
}

std::string count_text(std::size_t count, std::string_view what) { return std::to_string(count) + " " + std::string(what); }

}  // namespace

collection_check check_collection(const fs::path& output_root, std::string_view hashtag_text, const run_context& context) {
  const std::string hashtag = clean_hashtag(hashtag_text);
  check_hashtag_folder_name(hashtag);
  collection_check check;
  std::error_code error;
  check.folder = fs::absolute(hashtag_folder(output_root, hashtag), error);  // its lines name the full path
  if (!fs::is_regular_file(check.folder / path_from_utf8(record_file_name), error)) {
    throw run_error(error_kind::file_system, "There is no collection of #" + hashtag + " to check in " +
                                                 utf8_from_path(check.folder) +
                                                 ": its folder holds no record. Start the check where that run was started.",
                    check.folder);
  }
  const folder_lock lock(check.folder);
  const collection_record record(check.folder, hashtag);
  std::set<std::string> held;
  for (const auto& file : record.saved_files()) {
    held.insert(name_key(file.file_name));
    if (!is_plain_file_name(file.file_name)) {
      context.log_line("record: passed over the file name " + shown_value(file.file_name) + ": it is not one plain file name");
      continue;
    }
    const fs::path path = check.folder / path_from_utf8(file.file_name);
    const fs::file_status found = fs::symlink_status(path, error);
    if (!fs::exists(found)) {
      check.missing.push_back(file.file_name);
    } else if (!fs::is_regular_file(found) || is_link(path)) {
      check.changed.push_back(file.file_name);  // a link or a folder in its place is not the file collected
    } else if (file.sha256.empty()) {
      check.unknown.push_back(file.file_name);
    } else if (sha256_of_file(path) == file.sha256) {
      ++check.as_collected;
    } else {
      check.changed.push_back(file.file_name);
    }
  }
  for (const auto& entry : fs::directory_iterator(check.folder, error)) {
    const std::string name = utf8_from_path(entry.path().filename());
    if (entry.is_directory(error) || is_folder_own(name) || held.contains(name_key(name))) continue;
    check.extra.push_back(name);
  }
  std::sort(check.extra.begin(), check.extra.end());
  return check;
}

std::vector<std::string> check_lines(const collection_check& check, std::string_view hashtag) {
  std::vector<std::string> lines;
  for (const auto& name : check.changed) lines.push_back("changed: " + shown_value(name, 255));
  for (const auto& name : check.missing) lines.push_back("missing: " + shown_value(name, 255));
  for (const auto& name : check.extra) lines.push_back("not in the record: " + shown_value(name, 255));
  if (!check.unknown.empty()) {
    lines.push_back(count_text(check.unknown.size(), check.unknown.size() == 1 ? "file has" : "files have") +
                    " no checksum in the record (saved before Tagharvest kept checksums, or found whole in the "
                    "folder); only whether they are there was checked.");
  }
  const std::string name = "#" + std::string(hashtag);
  if (check.matches()) {
    lines.push_back(name + ": " + count_text(check.as_collected, check.as_collected == 1 ? "file" : "files") +
                    " as collected, in " + utf8_from_path(check.folder) + ".");
  } else {
    lines.push_back(name + " does not match its record in " + utf8_from_path(check.folder) + ": " +
                    std::to_string(check.changed.size()) + " changed, " + std::to_string(check.missing.size()) +
                    " missing, " + std::to_string(check.extra.size()) + " not in the record.");
  }
  return lines;
}

}  // namespace tagharvest
