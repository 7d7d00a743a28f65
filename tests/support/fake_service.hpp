// A fake of the photo service on loopback, speaking the service's web interface, for tests.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tagharvest::testing {

using nlohmann::json;

/// A prepared answer that takes precedence over the fake's normal one.
struct canned_answer {
  int status = 200;
  std::string body;
  std::string content_type = "application/json";
  std::map<std::string, std::string> headers;
  /// Announce the whole body's length but send only this many bytes, then close the connection.
  std::size_t cut_after = std::string::npos;
  /// After the bytes sent, stay silent this long before closing (a stalled transfer).
  std::chrono::milliseconds stall{0};
};

/// A request the fake received.
struct received_request {
  std::string method;
  std::string path;
  std::map<std::string, std::string> params;   ///< query and form fields
  std::map<std::string, std::string> headers;  ///< as sent
  int remote_port = 0;                         ///< tells the client's connections apart
};

/// A certificate and its key, PEM files, for a fake that speaks TLS.
struct tls_identity {
  std::string certificate_file;
  std::string key_file;
};

class fake_service {
 public:
  /// Plain HTTP; with `tls`, HTTPS with that certificate (where can_serve_tls()).
  explicit fake_service(std::optional<tls_identity> tls = std::nullopt);
  /// Whether this build can serve HTTPS (cpp-httplib with OpenSSL: Linux, not MinGW).
  static bool can_serve_tls();
  ~fake_service();
  fake_service(const fake_service&) = delete;
  fake_service& operator=(const fake_service&) = delete;

  /// "http://127.0.0.1:<port>" ("https://" with TLS), or the host name set instead
  std::string url() const;
  int port() const;
  /// Names the fake by `name` in its address and in the media addresses it serves, as a host
  /// that only a proxy can reach ("tagharvest.test"); it still listens on 127.0.0.1.
  void set_host_name(std::string name);

  /// The answer of the look-up (a whole {"data": ...} answer).
  void set_look_up(json answer);
  /// Further pages of the sections listing: a POST with max_id=K gets the block set for K.
  void set_sections_page(const std::string& max_id, json block);
  /// Pages of the logged-out listing: max_id "" is the first. Until one is set, the
  /// fallback answers 404.
  void set_graphql_page(const std::string& max_id, json answer);
  /// Answers for a path, used one by one before the normal answer (path without query).
  void push_answer(const std::string& path, canned_answer answer);
  /// Every answer waits this long before it starts (a network's round trip).
  void set_request_delay(std::chrono::milliseconds delay);
  /// Every media answer waits this long before it starts (a slow network).
  void set_media_delay(std::chrono::milliseconds delay);
  /// The media answer for `path` waits this long instead.
  void set_media_delay(const std::string& path, std::chrono::milliseconds delay);
  /// The media answer for `path` waits until release_media(path), so that a test orders events
  /// without guessing at times (at most ten seconds, so that a missed release fails the test).
  void hold_media(const std::string& path);
  void release_media(const std::string& path);
  /// The most media requests that were in progress at the same time.
  int max_concurrent_media() const;
  /// Whether the home page sets the csrftoken cookie (it does by default).
  void set_home_cookie(bool sets_cookie);

  /// The bytes the fake serves for a media path: the same path always gives the same bytes.
  /// "/media/<name>~<n>.<ext>" serves n bytes (large ones are streamed); other paths 2 to 8 KB.
  /// A ".png" path serves those bytes inside a picture of one pixel that a browser decodes.
  static std::string media_bytes(std::string_view path);
  /// A media address on this fake, "<url>/media/<name>".
  std::string media_url(const std::string& name) const;

  std::vector<received_request> requests() const;
  /// How many requests reached `path`.
  int count(const std::string& path) const;
  /// How many requests had a path that starts with `prefix` ("/media/": the downloads).
  int count_starting_with(const std::string& prefix) const;

  /// Media addresses in a recorded answer, which expired long ago, rewritten to this fake.
  json rewrite_media_urls(json answer) const;

 private:
  struct impl;
  std::unique_ptr<impl> impl_;
};

// ---- Builders of answers in the sections shape --------------------------------

/// An API item: a photo (media_type 1), a video (2) or a carousel (8, with `children`).
struct item_spec {
  std::string code;
  std::string user = "alice";
  std::string caption = "A photo #sunset";
  int media_type = 1;
  std::vector<int> children;  ///< media types of a carousel's children
  bool no_user = false;
  bool null_caption = false;
  std::int64_t taken_at = 1634424308;
  std::size_t image_bytes = 0;  ///< size of each picture; 0: 2 to 8 KB
  std::size_t video_bytes = 0;  ///< size of each video; 0: 2 to 8 KB
  std::string media_code;       ///< the name its media are served under, so equal bytes; empty: `code`
  /// ".png": its pictures are pictures a browser decodes, as a capture made by a browser needs
  std::string picture_extension = ".jpg";
};

/// A media host of the service's, for the items of tests that fetch none of their media.
inline const std::string answer_cdn = "https://scontent-a.cdninstagram.com";

/// An API item whose media addresses point at `service`.
json api_item(const fake_service& service, const item_spec& wanted);
/// The same item with its media addresses under `base_url` + "/media/".
json api_item(const std::string& base_url, const item_spec& wanted);
/// A block {"sections", "more_available", "next_max_id", ...} holding `items`.
json sections_block(const std::vector<json>& items, const std::string& next_max_id);
/// A look-up answer whose "recent" block holds `items` and continues at `next_max_id` (empty: ends).
json look_up_answer(const std::vector<json>& items, const std::string& next_max_id);

/// The path of a recorded answer of the service.
std::string fixture_path(std::string_view name);
/// A recorded answer, parsed.
json load_fixture(std::string_view name);

}  // namespace tagharvest::testing
