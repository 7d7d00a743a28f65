// The collection's rows as CSV and JSON beside the spreadsheet, for scripts and for other
// programs: the same rows as the sheet, in the same order.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "collect/files/collection_record.hpp"

namespace tagharvest {

/// The file names beside the sheet.
inline constexpr std::string_view csv_name = "instagram_data.csv";
inline constexpr std::string_view json_name = "instagram_data.json";

/// Which files a run writes beside the sheet.
struct export_choices {
  bool csv = false;
  bool json = false;
  bool operator==(const export_choices&) const = default;
};

/// The rows of `posts` as CSV that Excel opens with the right characters: UTF-8 with a
/// byte-order mark, lines ended by CRLF, the sheet's column titles first, every field quoted as
/// RFC 4180 allows (so a comma or a semicolon inside a value never splits it, whatever list
/// separator the reader's Excel uses). A value that Excel would run as a formula gets a "'" in
/// front: one that begins with a tab or a carriage return, or whose first character after white
/// space (a no-break space too) is "=", "+", "-", "@" or one of their fullwidth forms. The JSON
/// file has every value exactly.
std::string csv_text(const std::vector<collected_post>& posts);

/// The rows of `posts` as a JSON array of objects: each column under its JSON name
/// ("image_name", "username", "profile_url", "media_url", "embed_url", "caption", "hashtags"),
/// then the post's "post_id", "shortcode", "taken_at" (an ISO 8601 time in UTC, or null when
/// unknown) and "source" ("listing" or "capture"). An absent value is null. Broken UTF-8 becomes U+FFFD.
std::string json_text(const std::vector<collected_post>& posts);

/// Writes the files that `formats` asks for into `folder`, each whole or not at all, beside the
/// sheet. Throws run_error (file system).
void write_exports(const std::filesystem::path& folder, const std::vector<collected_post>& posts,
                         export_choices formats);

/// Removes the temporary files that an interrupted earlier write left beside the files.
void remove_export_leftovers(const std::filesystem::path& folder);

}  // namespace tagharvest
