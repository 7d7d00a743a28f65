// The check of a collection against its record.
#include "collect/run/verify.hpp"

#include <algorithm>
#include <limits>
#include <map>

#include "collect/base/run_error.hpp"
#include "collect/base/sha256.hpp"
#include "collect/base/text.hpp"
#include "collect/base/translation.hpp"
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

// Whether `name` is one of the folder's own files, or one that a run has only while it writes:
// the record's journal, a download's partial file, a probe, one of these files being written.
bool is_folder_own(const std::string& name) {
  const auto own = [](std::string_view candidate) {
    for (const std::string_view file : {sheet_name, csv_name, json_name, report_page_name, checksums_name,
                                        record_file_name, lock_file_name}) {
      if (candidate == file) return true;
    }
    return false;
  };
  if (own(name) || is_probe_file_name(name)) return true;
  const std::string_view record(record_file_name);
  for (const std::string_view beside : {"-journal", "-wal", "-shm"}) {
    if (name.size() == record.size() + beside.size() && name.starts_with(record) && name.ends_with(beside)) return true;
  }
  const auto written = name_while_written(name);
  return written && (own(*written) || is_plain_file_name(*written));
}

// The recorded names by the key that systems which ignore letter case compare them by.
using names_by_key = std::multimap<std::string, std::string>;

// Whether the folder's entry `name`, a plain file, is a recorded file under another form of its
// name: the same file found through a recorded name that differs only in letter case or
// composition, which a file system that folds names gives back as stored. Where the file system
// keeps both forms apart, they are two files, and the other one is not in the record.
bool is_recorded_file(const fs::path& folder, const std::string& name, const names_by_key& recorded) {
  const auto [first, last] = recorded.equal_range(name_key(name));
  for (auto it = first; it != last; ++it) {
    if (it->second == name) return true;
    std::error_code error;
    const fs::path path = folder / path_from_utf8(it->second);
    if (!is_link(path) && fs::equivalent(path, folder / path_from_utf8(name), error)) return true;
  }
  return false;
}

// What the folder holds that the record does not: every entry that is no file of the record and
// none of the folder's own, whatever it is (a folder, a link to one, a file); a link is never
// followed, so a link is in the record only under a recorded name, where it counts as changed.
std::vector<std::string> entries_not_recorded(const fs::path& folder, const names_by_key& recorded) {
  std::vector<std::string> extra;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = utf8_from_path(it->path().filename());
    const fs::file_status status = it->symlink_status(error);
    const bool plain_file = !error && fs::is_regular_file(status) && !is_link(it->path());
    if (plain_file && is_folder_own(name)) continue;
    const auto [first, last] = recorded.equal_range(name_key(name));
    const bool recorded_as_is = std::any_of(first, last, [&](const auto& held) { return held.second == name; });
    if (recorded_as_is) continue;  // checked against the record already
    if (plain_file && is_recorded_file(folder, name, recorded)) continue;
    extra.push_back(name);
  }
  if (error) file_step_failed("read the folder", folder, error);
  std::sort(extra.begin(), extra.end());
  return extra;
}

// A count as the plural forms take it; a folder's files stay far below the bound.
int count_of(std::size_t count) { return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max())); }

}  // namespace

collection_check check_collection(const fs::path& output_root, std::string_view hashtag_text, const run_context& context) {
  const std::string hashtag = clean_hashtag(hashtag_text);
  check_hashtag_folder_name(hashtag);
  collection_check check;
  std::error_code error;
  check.folder = fs::absolute(hashtag_folder(output_root, hashtag), error);  // its lines name the full path
  if (!fs::is_regular_file(check.folder / path_from_utf8(record_file_name), error)) {
    //: %1 is the hashtag; %2 its folder.
    throw run_error(error_kind::file_system,
                    filled(translated("verify", "There is no collection of #%1 to check in %2: its folder holds no "
                                                "record. Start the check where that run was started."),
                           {hashtag, utf8_from_path(check.folder)}),
                    check.folder);
  }
  // A check writes nothing: it may read a copy on a disk or share that cannot be written.
  const folder_lock lock(check.folder, lock_use::check);
  const collection_record record(check.folder, hashtag, record_use::check);
  names_by_key recorded;
  for (const auto& file : record.saved_files()) {
    recorded.emplace(name_key(file.file_name), file.file_name);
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
    } else if (file.sha256_unreadable) {
      check.unreadable.push_back(file.file_name);
    } else if (file.sha256.empty()) {
      check.unknown.push_back(file.file_name);
    } else if (sha256_of_file(path) == file.sha256) {
      ++check.as_collected;
    } else {
      check.changed.push_back(file.file_name);
    }
  }
  check.extra = entries_not_recorded(check.folder, recorded);
  return check;
}

std::vector<std::string> check_lines(const collection_check& check, std::string_view hashtag) {
  std::vector<std::string> lines;
  const auto each = [&lines](const std::vector<std::string>& names, const std::string& line) {
    for (const auto& name : names) lines.push_back(filled(line, {shown_value(name, 255)}));
  };
  //: %1 is a file's name.
  each(check.changed, translated("verify", "changed: %1"));
  //: %1 is a file's name.
  each(check.missing, translated("verify", "missing: %1"));
  //: %1 is a file's name.
  each(check.extra, translated("verify", "not in the record: %1"));
  //: %1 is a file's name.
  each(check.unreadable, translated("verify", "checksum unreadable: %1 (the record holds something else in its place, "
                                              "so it cannot be shown to be as collected)"));
  if (!check.unknown.empty()) {
    // The English verb follows the count ("has", "have"), which "(s)" cannot write: one
    // sentence for one file and one for more, each with the plural forms of its language.
    const int unknown = count_of(check.unknown.size());
    if (unknown == 1) {
      //: Said of one file; the sentence for more has its own text.
      lines.push_back(translated("verify", "%n file has no checksum in the record (saved before Tagharvest kept "
                                           "checksums, or found whole in the folder); only whether they are there "
                                           "was checked.", nullptr, unknown));
    } else {
      //: Said of more than one file.
      lines.push_back(translated("verify", "%n files have no checksum in the record (saved before Tagharvest kept "
                                           "checksums, or found whole in the folder); only whether they are there "
                                           "was checked.", nullptr, unknown));
    }
  }
  const std::string folder = utf8_from_path(check.folder);
  if (check.matches()) {
    //: %1 is the hashtag; %2 its folder.
    lines.push_back(filled(translated("verify", "#%1: %n file(s) as collected, in %2.", nullptr, count_of(check.as_collected)),
                           {hashtag, folder}));
  } else if (check.unreadable.empty()) {
    //: %1 is the hashtag; %2 its folder; %3, %4 and %5 numbers of files.
    lines.push_back(filled(translated("verify", "#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in "
                                                "the record."),
                           {hashtag, folder, std::to_string(check.changed.size()), std::to_string(check.missing.size()),
                            std::to_string(check.extra.size())}));
  } else {
    //: %1 is the hashtag; %2 its folder; %3 to %6 numbers of files.
    lines.push_back(filled(translated("verify", "#%1 does not match its record in %2: %3 changed, %4 missing, %5 not in "
                                                "the record, %6 with a checksum unreadable."),
                           {hashtag, folder, std::to_string(check.changed.size()), std::to_string(check.missing.size()),
                            std::to_string(check.extra.size()), std::to_string(check.unreadable.size())}));
  }
  return lines;
}

}  // namespace tagharvest
