// The report page of a hashtag folder: one HTML file that shows what was collected there (its
// posts per day, the hashtags and owners that come with them, the files as tiles ("Contact sheet"), the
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
  bool present = false;               ///< a plain file in the folder now (a link is none)
  std::optional<std::uint64_t> size;  ///< on the disk, when present
  std::string sha256;                 ///< as its bytes arrived, when the record knows it
  /// For the picture of a video in a multi-media post: the name of its video, saved beside it
  /// and listed by no row, which has an entry of its own in the map. Empty otherwise.
  std::string video;
};

/// Everything the page shows, gathered before it is written.
struct report_contents {
  std::string hashtag;
  std::vector<collected_post> posts;          ///< as the sheet lists them
  std::map<std::string, report_file> files;   ///< by file name, for every file a row names
  std::vector<run_line> runs;
  std::int64_t written_at = 0;                ///< seconds since 1970 in UTC
};

/// What the folder and the record say of each file of `posts`: every file a row names and every
/// video that `recorded` holds beside one of their pictures; whether it is there, its size, and
/// its SHA-256 from `recorded`.
std::map<std::string, report_file> report_files(const std::filesystem::path& folder,
                                                const std::vector<collected_post>& posts,
                                                const std::vector<saved_file>& recorded);

/// The page. Every value that came from the service or from the folder is text in it, never
/// markup: it stands in the HTML escaped for HTML, and in the page's data escaped for JSON inside
/// a script element, each in an element of its own that isolates its direction from the text
/// around it. A Content-Security-Policy lets the page run its own script and style alone and
/// load nothing but the folder's own files. The page stays within max_report_page_bytes
/// whatever the collection holds: what it leaves out (the ends of long captions, earlier runs,
/// at worst the last posts of the tiles) it says.
std::string report_page_html(const report_contents& contents);

/// Writes the page into `folder` whole or not at all, as the sheet is written. Throws run_error
/// (file system).
void write_report_page(const std::filesystem::path& folder, const report_contents& contents);

/// Removes the temporary files that an interrupted earlier write of the page left.
void remove_report_page_leftovers(const std::filesystem::path& folder);

/// The most the page weighs, in bytes: a browser opens it in about a second.
inline constexpr std::size_t max_report_page_bytes = 24'000'000;

/// A value escaped for the page, and whether it is the whole value or a start of it.
struct escaped_text {
  std::string text;
  bool whole = true;
};

/// html_text() of the longest start of `text` whose escaped form takes at most `max_bytes`,
/// never cut inside a character or a character reference.
escaped_text html_text_within(std::string_view text, std::size_t max_bytes);

/// json_in_script() of the longest start of `text` whose escaped form between its quotes takes
/// at most `max_bytes`, never cut inside a character or an escape.
escaped_text json_in_script_within(std::string_view text, std::size_t max_bytes);

/// `text` escaped for HTML text and attribute values: & < > " ' as character references.
std::string html_text(std::string_view text);

/// `text` escaped for the text of an element, never an attribute's value: & < > as character
/// references, and the quotes and apostrophes of the page's own sentences as they are written.
/// A value from outside is html_text()'s.
std::string html_content(std::string_view text);

/// `text` as a JSON string that is safe inside a script element: quotes, backslashes and control
/// characters escaped as JSON does, and < > & U+2028 U+2029 as \u escapes, so that neither
/// "</script>" nor "<!--" can end or change the element. Broken UTF-8 becomes U+FFFD.
std::string json_in_script(std::string_view text);

}  // namespace tagharvest
