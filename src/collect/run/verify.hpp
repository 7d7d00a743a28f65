// Checking a collection: every file that the record holds read again and compared with the
// SHA-256 of its bytes as they arrived, and what the folder holds that the record does not. A
// file that does not match is named, never repaired.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "collect/base/run_context.hpp"

namespace tagharvest {

/// What a check of one collection found.
struct collection_check {
  std::filesystem::path folder;     ///< images/#<hashtag>
  std::size_t as_collected = 0;     ///< files read whose bytes are the ones collected
  std::vector<std::string> changed; ///< files whose bytes are not the ones collected, or a link in their place
  std::vector<std::string> missing; ///< files that the record holds and the folder does not
  std::vector<std::string> extra;   ///< files in the folder that the record does not hold
  std::vector<std::string> unknown; ///< files that the record holds without their checksum
  std::vector<std::string> unreadable;  ///< files whose checksum the record holds in a form that is none
  bool matches() const { return changed.empty() && missing.empty() && extra.empty() && unreadable.empty(); }
};

/// Checks the collection of `hashtag_text` (cleaned as a run cleans it) under `output_root`,
/// sharing the folder's lock with other checks so that no run changes it meanwhile. It writes
/// nothing: the record is read as it is, and the lock is taken only where its file can be read.
/// The folder's own files (the sheet, the exports, the report page, the manifest, the record,
/// the lock, and the names a run gives a file while it writes it) are no extra files; anything
/// else that the record does not hold is, a folder or a link included. Names are compared as the
/// folder's file system compares them. Throws run_error (file system) when there is no such
/// collection, its record cannot be used, or a run holds the folder.
collection_check check_collection(const std::filesystem::path& output_root, std::string_view hashtag_text,
                                  const run_context& context = {});

/// The lines that say what the check found, the last of them the verdict: "#sunset: 120 files
/// as collected." or "#sunset does not match its record: 1 changed, 2 missing, 1 not in the
/// record."
std::vector<std::string> check_lines(const collection_check& check, std::string_view hashtag);

}  // namespace tagharvest
