// Where a run's files go, and the file-system steps around them: images/ in the run's output
// root, a folder per hashtag in it, the ".part" names that downloads carry until they are
// complete, and what a person reads when one of these steps fails.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tagharvest {

/// The top output folder, inside the run's output root.
inline constexpr std::string_view main_folder = "images";
/// The spreadsheet's file name inside the hashtag's folder.
inline constexpr std::string_view sheet_name = "instagram_data.xlsx";

/// The user's Documents\Tagharvest (Documents/Tagharvest), created when missing: the output root
/// of the window started from its Start menu shortcut, so that every user collects into a
/// folder of their own. Throws run_error (file system).
std::filesystem::path documents_work_folder();

/// <root>/images/#<hashtag>; an empty root is the working directory, and the path is relative.
std::filesystem::path hashtag_folder(const std::filesystem::path& root, std::string_view hashtag);

/// Creates <root>/images when it is missing. Throws run_error (file system).
void create_main_folder(const std::filesystem::path& root);

/// Creates a hashtag's folder when it is missing. Throws run_error (file system).
void create_hashtag_folder(const std::filesystem::path& folder);

/// Makes sure that a run can save its files before it fetches any: `folder` takes new files
/// (or, while it is missing, its parent takes a new folder), and `sheet` (or another file that
/// the run replaces at its end: an export, the manifest, the report page), when it exists, is
/// no folder and can be replaced now. Throws run_error (file system) naming the path, the cause
/// and what to do.
void check_run_can_write(const std::filesystem::path& folder, const std::filesystem::path& sheet);

/// Makes sure, before a run fetches anything, that no folder has the name of the collection
/// record at `record`. Everything else that keeps a record from being written (a link, a damaged
/// file, another program holding its write lock) its own opening names. Throws run_error (file
/// system) naming the full path, the cause and what to do.
void check_record_can_be_written(const std::filesystem::path& record);

/// The name a download of `target` carries until it is complete, the run's own:
/// "<target>.<run_id>.part".
std::filesystem::path partial_path(const std::filesystem::path& target, std::string_view run_id);

/// A tag that no other run's partial files carry: eight hexadecimal digits drawn at random.
std::string new_run_id();

/// Removes the partial files ("<name>.<run id>.part") that an interrupted earlier run left in
/// `folder`, and no other file whose name ends in ".part"; the files they
/// stood for are fetched again when asked for. Only a run that holds the folder's lock may call
/// it. A missing folder is fine.
void remove_partial_downloads(const std::filesystem::path& folder);

/// Moves `from` over `to` (replace_file), trying again for about two seconds while the failure
/// may pass soon (a file that antivirus or a sync client holds for a moment after it is written).
std::error_code replace_file_patiently(const std::filesystem::path& from, const std::filesystem::path& to);

/// Flushes `file` to the disk (flush_to_disk), with the same patience.
std::error_code flush_to_disk_patiently(const std::filesystem::path& file);

/// A name beside `path` for a whole-file write until it is complete and renamed over `path`:
/// "<path>.writing-<random number>.tmp".
std::filesystem::path temporary_beside(const std::filesystem::path& path);

/// The name of the file that `name` stands for while a run writes it: "x.jpg" for a download's
/// "x.jpg.<run id>.part", "instagram_data.xlsx" for "instagram_data.xlsx.writing-<number>.tmp".
/// None for any other name, also one that merely ends in ".part" or ".tmp".
std::optional<std::string> name_while_written(std::string_view name);

/// Removes the temporary files that an interrupted earlier write of `path` left beside it.
void remove_write_leftovers(const std::filesystem::path& path);

/// Writes `content` to `path` whole or not at all: into temporary_beside(path), flushed to
/// the disk, then renamed over `path`, so that a failure leaves an earlier file as it was.
/// `what` names the file in a failure ("the CSV file"). Throws run_error (file system).
void write_whole_file(const std::filesystem::path& path, std::string_view content, std::string_view what);

/// "Could not <doing> <full path>: <cause>." with what the person can do about the cause:
/// permission denied, a path too long, a full disk, a file open in another program. `doing`
/// names the step in English ("write", "create the folder"); the person reads its whole
/// sentence in their language.
std::string file_failure_message(std::string_view doing, const std::filesystem::path& path,
                                 const std::error_code& error);

/// Throws run_error (file system) with file_failure_message().
[[noreturn]] void file_step_failed(std::string_view doing, const std::filesystem::path& path,
                                   const std::error_code& error);

}  // namespace tagharvest
