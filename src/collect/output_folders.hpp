// Where a run's files go: images/ in the working directory, a folder per hashtag in it, and the
// ".part" names that downloads carry until they are complete.
#pragma once

#include <filesystem>
#include <string_view>

namespace tagharvest {

/// The top output folder, relative to the working directory.
inline constexpr std::string_view main_folder = "images";
/// The spreadsheet's file name inside the hashtag's folder.
inline constexpr std::string_view sheet_name = "instagram_data.xlsx";

/// images/#<hashtag>, relative to the working directory.
std::filesystem::path hashtag_folder(std::string_view hashtag);

/// Creates "images" in the working directory when it is missing. Throws run_error (file system).
void create_main_folder();

/// Creates a hashtag's folder when it is missing. Throws run_error (file system).
void create_hashtag_folder(const std::filesystem::path& folder);

/// The name a download of `target` carries until it is complete: "<target>.part".
std::filesystem::path partial_path(const std::filesystem::path& target);

/// Removes the ".part" files that an interrupted earlier run left in `folder`; the files they
/// stood for are fetched again when asked for. A missing folder is fine.
void remove_partial_downloads(const std::filesystem::path& folder);

}  // namespace tagharvest
