// One pass over a browser capture (HAR) as a stream of bytes: the few fields of each entry that
// the reader decides on, and where each answer's body lies in the file, without building the
// body. Knows the HAR's layout, nothing of the service.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tagharvest {

/// Where a JSON string of the capture lies in the file.
struct capture_span {
  std::uint64_t offset = 0;  ///< of the string's first byte after its opening quote
  std::uint64_t length = 0;  ///< of its bytes as written, escapes included, without the quotes
};

/// The fields of one entry that the reader decides on. Values of request headers, cookies,
/// form bodies and query strings are never read: only whether cookies are there.
struct capture_entry {
  std::string url;                 ///< request.url; empty when absent or longer than max_capture_url_bytes
  int status = 0;                  ///< response.status; 0 when absent or not 0 to 999
  bool cookies = false;            ///< a non-empty cookies list, or a Cookie or Set-Cookie header, on either side
  std::string redirect_target;     ///< the answer's Location header or redirectURL, when short
  std::string mime_type;           ///< response.content.mimeType, lower case
  std::string encoding;            ///< response.content.encoding ("base64" or empty)
  std::int64_t content_size = -1;  ///< response.content.size; -1 when absent
  std::optional<capture_span> text;  ///< response.content.text; nothing when the browser kept no body
};

/// The longest request address read; a longer one is no address of the service or its media.
inline constexpr std::size_t max_capture_url_bytes = 16 * 1024;

/// What the pass over the whole file found besides its entries.
struct capture_scan {
  std::string browser_name;     ///< log.browser's, else log.creator's name, as written (unescaped)
  std::string browser_version;  ///< the same object's version
  std::uint64_t bytes = 0;      ///< every byte of the file
  std::string sha256;           ///< of every byte of the file
  bool has_entries = false;     ///< log.entries opened as a list
  std::size_t entries = 0;      ///< whole entries passed to the caller
  bool cut_short = false;       ///< the file ended inside the capture
  /// The offset of the first byte that is not JSON where the capture's structure needs it;
  /// what came before it was read.
  std::optional<std::uint64_t> damaged_at;
};

/// Thrown by scan_capture() when the stream fails to read (not at its end).
struct capture_unreadable {
  std::error_code error;
};

/// Reads `in` to its end once. `on_entry` gets each whole entry of log.entries in file order,
/// while the pass goes on (it may read the file elsewhere through another handle); `every_few_mb`
/// is called after each 4 MiB read, to check for a stop. Whatever either throws ends the pass.
/// A file that ends early or stops being JSON ends the pass too; the result says where. Throws
/// capture_unreadable on a read failure.
capture_scan scan_capture(std::istream& in, const std::function<void(const capture_entry&)>& on_entry,
                          const std::function<void()>& every_few_mb);

/// Turns the contents of a JSON string (without its quotes) into the text they stand for, in
/// place (the text never grows): escapes decoded, a surrogate without its other half as U+FFFD,
/// other bytes as they are. Returns false on an escape that JSON does not know.
bool unescape_json_text(std::string& text);

/// Turns base64 text into the bytes it stands for, in place (white space ignored, "=" padding
/// optional). Returns false, the text left undefined, when it holds another character.
bool decode_base64(std::string& text);

}  // namespace tagharvest
