// The checksum manifest of a hashtag folder: the SHA-256 of every file of the collection as its
// bytes arrived, in the form that `sha256sum -c` reads, so that a file can be shown later to be
// the one that was collected.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "collect/files/collection_record.hpp"

namespace tagharvest {

/// The manifest's file name in a hashtag folder.
inline constexpr std::string_view checksums_name = "tagharvest-sha256.txt";

/// One line "<64 hex digits>  <name>\n" for each file of `posts` whose SHA-256 `recorded` knows,
/// post by post in their order, each post's files in the order of their items: names relative
/// to the folder, in UTF-8. A name that is not one plain file name is left out.
std::string checksums_text(const std::vector<collected_post>& posts, const std::vector<saved_file>& recorded);

/// Writes the manifest into `folder` whole or not at all. Throws run_error (file system).
void write_checksums(const std::filesystem::path& folder, const std::vector<collected_post>& posts,
                     const std::vector<saved_file>& recorded);

/// Removes the temporary files that an interrupted earlier write of the manifest left.
void remove_checksums_leftovers(const std::filesystem::path& folder);

}  // namespace tagharvest
