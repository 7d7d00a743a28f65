// The report page of a hashtag folder: one HTML file that shows what was collected there (its
// posts per day, the hashtags and owners that come with them, a contact sheet of the files, the
// files that are the same file, the files no longer there, and each run), opened from the folder
// in a browser with nothing fetched from the network.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collect/files/collection_record.hpp"

namespace tagharvest {

/// The page's file name in a hashtag folder.
inline constexpr std::string_view report_page_name = "tagharvest-report.html";

/// What the page says of one file that a row names.
struct report_file {
  bool present = false;               ///< in the folder now
  std::optional<std::uint64_t> size;  ///< on the disk, when present
  std::string sha256;                 ///< as its bytes arrived, when the record knows it
};

/// Everything the page shows, gathered before it is written.
struct report_contents {
  std::string hashtag;
  std::vector<collected_post> posts;          ///< as the sheet lists them
  std::map<std::string, report_file> files;   ///< by file name, for every file a row names
  std::vector<run_line> runs;
  std::int64_t written_at = 0;                ///< seconds since 1970 in UTC
};

/// What the folder and the record say of each file that `posts` name: whether it is there, its
/// size, and its SHA-256 from `recorded`.
std::map<std::string, report_file> report_files(const std::filesystem::path& folder,
                                                const std::vector<collected_post>& posts,
                                                const std::vector<saved_file>& recorded);

/// The page. Every value that came from the service or from the folder is text in it, never
/// markup: it stands in the HTML escaped for HTML, and in the page's data escaped for JSON inside
/// a script element. A Content-Security-Policy lets the page run its own script and style
/// alone and load nothing but the folder's own files.
std::string report_page_html(const report_contents& contents);

/// Writes the page into `folder` whole or not at all, as the sheet is written. Throws run_error
/// (file system).
void write_report_page(const std::filesystem::path& folder, const report_contents& contents);

/// Removes the temporary files that an interrupted earlier write of the page left.
void remove_report_page_leftovers(const std::filesystem::path& folder);

/// `text` escaped for HTML text and attribute values: & < > " ' as character references.
std::string html_text(std::string_view text);

/// `text` as a JSON string that is safe inside a script element: quotes, backslashes and control
/// characters escaped as JSON does, and < > & U+2028 U+2029 as \u escapes, so that neither
/// "</script>" nor "<!--" can end or change the element. Broken UTF-8 becomes U+FFFD.
std::string json_in_script(std::string_view text);

}  // namespace tagharvest
