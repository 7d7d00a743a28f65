// A browser capture (a HAR file that a person's browser saved of a tab): the service's answers
// in it, read for their posts, and the media files whose bytes the browser kept. Nothing else
// of the capture is read: no request header, cookie, form body or query string.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collect/base/run_context.hpp"
#include "collect/service/post_record.hpp"

namespace tagharvest {

/// What reading a capture found, for the person's summary, the record and the log. It holds no
/// value of the person's session: only counts, names of the service's answers and yes/no.
struct capture_summary {
  std::string browser;            ///< the browser's name and version as the capture gives them; empty when it does not
  std::uint64_t bytes = 0;        ///< the file's size
  std::string sha256;             ///< of the whole file, 64 lower-case hexadecimal digits
  std::size_t entries = 0;        ///< entries read (each a request and its answer)
  std::size_t service_answers = 0;  ///< answers of the service's hosts read for posts
  std::size_t bodies_missing = 0;   ///< answers of the service's hosts whose body the browser did not keep
  std::size_t bodies_cut = 0;       ///< bodies that end before their JSON does (a browser's limit on a body)
  std::size_t media_bodies = 0;     ///< media files whose bytes the capture holds
  std::size_t posts_found = 0;      ///< distinct posts in this capture
  bool cut_short = false;           ///< the file ends before the capture does: what was whole was read
  bool holds_cookies = false;       ///< some request or answer in it carries cookies
  bool sign_in_page = false;        ///< the service answered with its sign-in or checkpoint page
  /// The service's answers seen, each once and at most a few dozen: the path of each (never its
  /// query string) and the names of the queries its data carries, for "answers but no posts".
  std::vector<std::string> answers_seen;
};

/// Whether `candidate` tells more of the same post than `kept` does (more of its fields, a
/// carousel's items): the copy kept of a post that captures hold twice.
bool richer_post(const post_record& candidate, const post_record& kept);

/// One capture, read once from start to end; its posts are kept, its media bodies only located.
///
///     browser_capture capture = browser_capture::read(file, "https://www.instagram.com", context);
///     for (const post_record& post : capture.posts()) take(post);
class browser_capture {
 public:
  /// Reads `file`, streaming: no more of it than one answer's body is in memory at a time. The
  /// service's hosts are those of instagram.com and the host and port of `service_url`; media
  /// hosts are the service's content network and the host and port of `service_url`. Throws
  /// run_error: file_system when the file cannot be opened or read; capture_unusable ("not a browser
  /// capture") when it is not HAR. A capture cut short is read as far as it is whole. Throws
  /// run_stopped on a stop request in `context`.
  static browser_capture read(const std::filesystem::path& file, std::string_view service_url,
                              const run_context& context = {});

  const capture_summary& summary() const { return summary_; }

  /// The posts in the order the browser received them, each once, with the fields of its
  /// richest copy.
  const std::vector<post_record>& posts() const { return posts_; }

  /// The bytes the browser received for exactly `url` with a 200 answer, decoded, read from the
  /// file again; nothing when the capture does not hold them or the file changed meanwhile.
  std::optional<std::string> media_body(const std::string& url) const;

  /// Whether the capture holds the bytes of exactly `url` (as media_body() would give them).
  bool holds_media_body(const std::string& url) const { return media_.contains(url); }

  /// Where in the file a media body lies, as read() found it.
  struct body_place {
    std::uint64_t offset = 0;  ///< of the JSON string's first byte after its opening quote
    std::uint64_t length = 0;  ///< of the string's bytes as written in the file, escapes included
    bool base64 = false;
  };

 private:
  friend class capture_reader;  // fills the capture as the pass over the file goes

  std::filesystem::path file_;
  capture_summary summary_;
  std::vector<post_record> posts_;
  std::map<std::string, body_place, std::less<>> media_;
};

}  // namespace tagharvest
