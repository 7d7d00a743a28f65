// The output folder layout on disk, and the plain messages of its failures.
#include "collect/files/output_folders.hpp"

#include <array>
#include <fstream>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "collect/files/durable_files.hpp"
#include "collect/files/user_folders.hpp"
#include "collect/base/run_error.hpp"
#include "collect/base/translation.hpp"
#include "collect/base/utf8_path.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view partial_suffix = ".part";

// The waits before each new try of a step whose failure may pass soon: about 1.5 s in all.
constexpr std::array patience = {50ms, 100ms, 200ms, 400ms, 800ms};

template <typename Step>
std::error_code patiently(Step step) {
  std::error_code error = step();
  for (const auto wait : patience) {
    if (!error || !may_pass_soon(error)) break;
    std::this_thread::sleep_for(wait);
    error = step();
  }
  return error;
}

std::string full_path(const fs::path& path) {
  std::error_code ignored;
  const fs::path absolute = fs::absolute(path, ignored);
  return utf8_from_path(absolute.empty() ? path : absolute.lexically_normal());
}

// Why a step failed, put after the colon of the step's sentence, with what the person can do.
std::string cause_of(const std::error_code& error, const fs::path& path) {
  //: Put after "Could not … :" in place of the system's reason for a failure.
  if (!error) return translated("output_folders", "the system did not say why.");
  switch (classify_file_failure(error, path)) {
    case file_failure::permission_denied:
      //: Put after "Could not … :" as the reason for a failure.
      return translated("output_folders",
                        "permission denied. Start Tagharvest from a folder that you can write to, such as your "
                        "Documents folder.");
    case file_failure::path_too_long:
      //: Put after "Could not … :" as the reason for a failure.
      return translated("output_folders",
                        "the path is too long for the system. Use a shorter hashtag, or start Tagharvest from a "
                        "folder nearer the top of the drive.");
    case file_failure::disk_full:
      //: Put after "Could not … :" as the reason for a failure.
      return translated("output_folders", "the disk is full. Check the free disk space, then start again.");
    case file_failure::in_use:
      //: Put after "Could not … :" as the reason for a failure; %1 is a file's name.
      return filled(translated("output_folders", "%1 is open in another program; close it and start again."),
                    {utf8_from_path(path.filename())});
    case file_failure::other:
      break;
  }
  return error.message() + ".";  // the system's own words
}

// The sentence of a step that failed, named by `doing` ("write", "create the folder"), with %1
// for the path and %2 for the cause: each step a whole sentence, for the languages that put the
// path or the verb elsewhere. A step not named here keeps the words it is given, in English.
std::string step_sentence(std::string_view doing) {
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "open") return translated("output_folders", "Could not open %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "lock") return translated("output_folders", "Could not lock %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "write") return translated("output_folders", "Could not write %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "save") return translated("output_folders", "Could not save %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "use") return translated("output_folders", "Could not use %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "replace") return translated("output_folders", "Could not replace %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "read the folder") return translated("output_folders", "Could not read the folder %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "create the folder") return translated("output_folders", "Could not create the folder %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "save files in the folder") return translated("output_folders", "Could not save files in the folder %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "create a folder in") return translated("output_folders", "Could not create a folder in %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "write the spreadsheet in") return translated("output_folders", "Could not write the spreadsheet in %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "write the spreadsheet") return translated("output_folders", "Could not write the spreadsheet %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "replace the spreadsheet") return translated("output_folders", "Could not replace the spreadsheet %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "write the CSV file in") return translated("output_folders", "Could not write the CSV file in %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "write the CSV file") return translated("output_folders", "Could not write the CSV file %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "replace the CSV file") return translated("output_folders", "Could not replace the CSV file %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "write the JSON file in") return translated("output_folders", "Could not write the JSON file in %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "write the JSON file") return translated("output_folders", "Could not write the JSON file %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "replace the JSON file") return translated("output_folders", "Could not replace the JSON file %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "write the checksum manifest in") return translated("output_folders", "Could not write the checksum manifest in %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "write the checksum manifest") return translated("output_folders", "Could not write the checksum manifest %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "replace the checksum manifest") return translated("output_folders", "Could not replace the checksum manifest %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "write the report page in") return translated("output_folders", "Could not write the report page in %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "write the report page") return translated("output_folders", "Could not write the report page %1: %2");
  //: %1 is a file or folder; %2 the reason, such as "the disk is full. …"
  if (doing == "replace the report page") return translated("output_folders", "Could not replace the report page %1: %2");
  return "Could not " + std::string(doing) + " %1: %2";
}

// Creates `folder` and those above it when missing; a file in its place is named as the cause.
void create_folder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error && !fs::exists(folder)) file_step_failed("create the folder", folder, error);
  if (!fs::is_directory(folder)) {
    //: %1 is a folder.
    throw run_error(error_kind::file_system,
                    filled(translated("output_folders", "Could not create the folder %1: a file has that name. Move or "
                                                        "rename that file, then start again."),
                           {full_path(folder)}));
  }
}

}  // namespace

std::string file_failure_message(std::string_view doing, const fs::path& path, const std::error_code& error) {
  return filled(step_sentence(doing), {full_path(path), cause_of(error, path)});
}

void file_step_failed(std::string_view doing, const fs::path& path, const std::error_code& error) {
  throw run_error(error_kind::file_system, file_failure_message(doing, path, error), path);
}

fs::path hashtag_folder(const fs::path& root, std::string_view hashtag) {
  return root / path_from_utf8(main_folder) / path_from_utf8("#" + std::string(hashtag));
}

fs::path documents_work_folder() {
  const fs::path documents = user_documents_folder();
  if (documents.empty()) {
    throw run_error(error_kind::file_system,
                    translated("output_folders",
                               "Could not find your Documents folder: the system did not say where it is. Start "
                               "Tagharvest from a folder that you can write to."));
  }
  const fs::path folder = documents / "Tagharvest";
  create_folder(folder);
  return folder;
}

void create_main_folder(const fs::path& root) { create_folder(root / path_from_utf8(main_folder)); }

void create_hashtag_folder(const fs::path& folder) { create_folder(folder); }

void check_run_can_write(const fs::path& folder, const fs::path& sheet) {
  std::error_code error;
  if (fs::is_directory(folder, error)) {
    if (const auto refused = check_takes_files(folder)) file_step_failed("save files in the folder", folder, refused);
  } else {
    const fs::path parent = folder.has_parent_path() ? folder.parent_path() : fs::path(".");
    if (const auto refused = check_takes_files(parent)) file_step_failed("create a folder in", parent, refused);
  }
  // A folder in a file's place would stop the run only at its end, once every file is fetched.
  if (fs::is_directory(fs::symlink_status(sheet, error))) {
    //: %1 is a file.
    throw run_error(error_kind::file_system,
                    filled(translated("output_folders", "Could not replace %1: a folder has that name. Move or rename "
                                                        "that folder, then start again."),
                           {full_path(sheet)}),
                    sheet);
  }
  if (const auto held = check_replaceable(sheet)) file_step_failed("replace", sheet, held);
}

void check_record_can_be_written(const fs::path& record) {
  std::error_code error;
  if (fs::is_directory(fs::symlink_status(record, error))) {
    throw run_error(error_kind::file_system,
                    //: %1 is a file.
                    filled(translated("output_folders", "Could not use the collection record %1: a folder has that "
                                                        "name. Move or rename that folder, then start again."),
                           {full_path(record)}),
                    record);
  }
}

fs::path partial_path(const fs::path& target, std::string_view run_id) {
  fs::path part = target;
  part += "." + std::string(run_id) + std::string(partial_suffix);
  return part;
}

std::string new_run_id() {
  std::random_device random;
  char tag[9];
  std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(random()));
  return tag;
}

void remove_partial_downloads(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // Only the form a run gives its partial files: "clip.part" may be a person's own file.
    const std::string name = utf8_from_path(it->path().filename());
    if (name.ends_with(partial_suffix) && name_while_written(name)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

std::error_code replace_file_patiently(const fs::path& from, const fs::path& to) {
  return patiently([&] { return replace_file(from, to); });
}

std::error_code flush_to_disk_patiently(const fs::path& file) {
  return patiently([&] { return flush_to_disk(file); });
}

namespace {
constexpr std::string_view temporary_infix = ".writing-";
constexpr std::string_view temporary_suffix = ".tmp";
}  // namespace

fs::path temporary_beside(const fs::path& path) {
  std::random_device random;
  fs::path temporary = path;
  temporary += std::string(temporary_infix) + std::to_string(random()) + std::string(temporary_suffix);
  return temporary;
}

namespace {
// Whether `text` is `count` characters of `digits` (any count above 0 when `count` is 0).
bool all_of(std::string_view text, std::string_view digits, std::size_t count = 0) {
  return !text.empty() && (count == 0 || text.size() == count) && text.find_first_not_of(digits) == std::string_view::npos;
}
}  // namespace

std::optional<std::string> name_while_written(std::string_view name) {
  if (name.ends_with(partial_suffix)) {
    name.remove_suffix(partial_suffix.size());
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || !all_of(name.substr(dot + 1), "0123456789abcdef", 8)) return std::nullopt;
    return std::string(name.substr(0, dot));
  }
  if (name.ends_with(temporary_suffix)) {
    name.remove_suffix(temporary_suffix.size());
    const auto infix = name.rfind(temporary_infix);
    if (infix == std::string_view::npos || infix == 0 || !all_of(name.substr(infix + temporary_infix.size()), "0123456789")) {
      return std::nullopt;
    }
    return std::string(name.substr(0, infix));
  }
  return std::nullopt;
}

void remove_write_leftovers(const fs::path& path) {
  const std::string prefix = utf8_from_path(path.filename()) + std::string(temporary_infix);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = utf8_from_path(it->path().filename());
    if (name.starts_with(prefix) && name.ends_with(temporary_suffix)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

void write_whole_file(const fs::path& path, std::string_view content, std::string_view what) {
  const fs::path temporary = temporary_beside(path);
  try {
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      if (!out) {
        const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
        const auto refused = check_takes_files(folder);
        file_step_failed("write " + std::string(what) + " in", folder,
                         refused ? refused : std::make_error_code(std::errc::io_error));
      }
      out.write(content.data(), static_cast<std::streamsize>(content.size()));
      out.close();
      if (!out) file_step_failed("write " + std::string(what), temporary, std::make_error_code(std::errc::no_space_on_device));
    }
    if (const auto failed = flush_to_disk_patiently(temporary)) file_step_failed("write " + std::string(what), temporary, failed);
    if (const auto failed = replace_file_patiently(temporary, path)) file_step_failed("replace " + std::string(what), path, failed);
  } catch (...) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
}

}  // namespace tagharvest
