// A browser capture read for the service's posts: one pass over the file decides on each entry
// as it closes, reads back the body of each of the service's answers alone, and notes where the
// media files' bodies lie, to be read again only when a run asks for them.
#include "collect/service/browser_capture.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <unordered_map>

#include "collect/base/run_error.hpp"
#include "collect/base/text.hpp"
#include "collect/base/translation.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/net/url.hpp"
#include "collect/service/capture_scanner.hpp"
#include "collect/service/post_shapes.hpp"
#include "collect/service/service_answers.hpp"
#include "collect/service/service_protocol.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

// Together these bound a capture's memory, whatever its size, to about 150 MB: a post takes
// 1 to 1.5 KB, a located media body about 350 bytes, and one answer's body is held at a time.

/// The largest body of the service's answers read, as written in the capture: the browsers
/// keep at most 20 MB of one.
constexpr std::uint64_t max_answer_bytes = 32 << 20;
/// Posts kept from one capture: a hashtag's page brings 30 to 50, so this is well over a
/// thousand pages scrolled.
constexpr std::size_t max_posts = 50000;
/// Media bodies located in one capture.
constexpr std::size_t max_media_bodies = 50000;
/// Answers named in the summary.
constexpr std::size_t max_answers_seen = 48;
/// Script elements of one page looked at.
constexpr std::size_t max_scripts = 10000;
/// Posts passed over that get a line of the log each; the rest are counted.
constexpr std::size_t max_passed_over_lines = 20;

std::string full_path(const fs::path& path) {
  std::error_code ignored;
  const fs::path absolute = fs::absolute(path, ignored);
  return utf8_from_path(absolute.empty() ? path : absolute.lexically_normal());
}

std::string reason_of(int error) {
  // The file steps' own words for it, in their context: one sentence for translators.
  //: Put after "Could not … :" in place of the system's reason for a failure.
  if (error == 0) return translated("output_folders", "the system did not say why.");
  return std::error_code(error, std::generic_category()).message() + ".";
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// An answer the service's pages read: JSON, a script that wraps JSON, a page, plain text.
bool is_answer_type(std::string_view mime) {
  return mime.empty() || contains(mime, "json") || contains(mime, "javascript") || contains(mime, "html") ||
         contains(mime, "text/plain");
}

// A picture, video or sound, or bytes of no named type; not a media host's scripts and styles.
bool is_media_type(std::string_view mime) {
  return mime.empty() || mime.starts_with("image/") || mime.starts_with("video/") || mime.starts_with("audio/") ||
         mime.starts_with("application/octet-stream") || mime.starts_with("binary/octet-stream");
}

bool is_service_domain(std::string_view host) {
  return std::any_of(protocol::service_domains.begin(), protocol::service_domains.end(), [&](std::string_view domain) {
    return host == domain ||
           (host.size() > domain.size() && host.ends_with(domain) && host[host.size() - domain.size() - 1] == '.');
  });
}

bool is_sign_in_path(std::string_view path) {
  if (path.starts_with(protocol::login_path)) return true;
  return std::any_of(protocol::blocked_paths.begin(), protocol::blocked_paths.end(),
                     [&](std::string_view blocked) { return path.starts_with(blocked); });
}

// The path of a redirect's target, absolute ("https://host/p?q") or relative to the host ("/p?q").
std::string target_path(std::string_view target) {
  if (target.starts_with("/") && !target.starts_with("//")) return std::string(target.substr(0, target.find_first_of("?#")));
  const auto parts = parse_url(target);
  return parts ? parts->path : std::string{};
}

std::size_t skip_space(std::string_view text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
  return at;
}

// The end of the JSON list or record that begins at text[from], or npos when the text ends first.
std::size_t value_end(std::string_view text, std::size_t from) {
  std::size_t depth = 0;
  for (std::size_t at = from; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"') {
      // To the closing quote, past escaped ones (a loop of its own: find_first_of searches its
      // set once for each byte).
      for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') ++at;
      }
      if (at >= text.size()) return std::string_view::npos;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      if (--depth == 0) return at + 1;
    }
  }
  return std::string_view::npos;
}

bool starts_without_case(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = text[at + i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) != word[i]) return false;
  }
  return true;
}

std::size_t find_without_case(std::string_view text, std::size_t from, std::string_view word) {
  for (std::size_t at = text.find('<', from); at != std::string_view::npos; at = text.find('<', at + 1)) {
    if (starts_without_case(text, at, word)) return at;
  }
  return std::string_view::npos;
}

// How rich a copy of a post is: the copy with more of its fields wins.
std::size_t richness(const post_record& post) {
  std::size_t fields = !post.id.empty() + post.owner_username.has_value() + post.caption.has_value() +
                       post.taken_at.has_value() + !post.media_url.empty() + post.video_url.has_value();
  if (post.items_problem.empty()) {
    for (const post_item& item : post.items) fields += 1 + item.video_url.has_value();
  }
  return fields;
}

}  // namespace

bool richer_post(const post_record& candidate, const post_record& kept) { return richness(candidate) > richness(kept); }

// The pass's state, behind browser_capture::read().
class capture_reader {
 public:
  capture_reader(browser_capture& capture, std::string_view service_url, const run_context& context)
      : capture_(capture), summary_(capture.summary_), context_(context), bodies_(capture.file_, std::ios::binary) {
    if (const auto parts = parse_url(service_url)) service_ = parts;
  }

  void take_entry(const capture_entry& entry) {
    if (entry.cookies) summary_.holds_cookies = true;
    const auto address = parse_url(entry.url);
    if (!address) return;
    const bool at_service_address = service_ && address->host == service_->host && address->port == service_->port;
    const bool service_host = at_service_address || is_service_domain(address->host);
    const bool media_host = at_service_address || protocol::is_media_host(address->host);
    if (media_host && is_media_type(entry.mime_type) && !(service_host && is_answer_type(entry.mime_type))) {
      locate_media(entry);
    } else if (service_host) {
      take_answer(entry, *address);
    }
  }

  void finish() {
    summary_.posts_found = capture_.posts_.size();
    summary_.media_bodies = capture_.media_.size();
    if (passed_over_ > max_passed_over_lines) {
      context_.log_detail("capture: " + std::to_string(passed_over_ - max_passed_over_lines) +
                          " more post-shaped records passed over");
    }
  }

 private:
  void locate_media(const capture_entry& entry) {
    if (entry.status != 200 || !entry.text || entry.text->length == 0) return;
    if (capture_.media_.size() >= max_media_bodies) return;
    capture_.media_.try_emplace(entry.url, browser_capture::body_place{entry.text->offset, entry.text->length,
                                                                       entry.encoding == "base64"});
  }

  void take_answer(const capture_entry& entry, const url_parts& address) {
    if (is_sign_in_path(address.path) || (!entry.redirect_target.empty() && is_sign_in_path(target_path(entry.redirect_target)))) {
      summary_.sign_in_page = true;
    }
    if (!is_answer_type(entry.mime_type)) return;
    const bool some_body = entry.content_size > 0 || entry.mime_type.find("json") != std::string::npos ||
                           entry.mime_type.find("html") != std::string::npos;
    if (!entry.text || (entry.text->length == 0 && some_body)) {
      if (entry.status >= 200 && entry.status < 300 && entry.status != 204 && some_body) ++summary_.bodies_missing;
      return;
    }
    if (entry.text->length == 0) return;
    std::vector<std::string> names;
    if (entry.text->length > max_answer_bytes) {
      context_.log_detail("capture: an answer of " + shown_value(address.path) + " holds more than " +
                          std::to_string(max_answer_bytes >> 20) + " MB; it was not read");
    } else if (auto body = read_body(*entry.text, entry.encoding == "base64")) {
      ++summary_.service_answers;
      read_body_values(*body, entry.mime_type, address.path, names);
    } else {
      context_.log_detail("capture: the body of an answer of " + shown_value(address.path) +
                          " is not the text or base64 it should be; it was not read");
    }
    note_answer(address.path, names);
  }

  // The body at `place`, unescaped and decoded, read from the file again.
  std::optional<std::string> read_body(const capture_span& place, bool base64) {
    std::string body(place.length, '\0');
    bodies_.clear();
    bodies_.seekg(static_cast<std::streamoff>(place.offset));
    bodies_.read(body.data(), static_cast<std::streamsize>(body.size()));
    if (!bodies_ || static_cast<std::uint64_t>(bodies_.gcount()) != place.length) {
      const int error = errno;
      //: %1 is a file; %2 the reason.
      throw run_error(error_kind::file_system,
                      filled(translated("browser_capture", "Could not read the browser capture %1: %2"),
                             {full_path(capture_.file_), reason_of(error)}),
                      capture_.file_);
    }
    if (!unescape_json_text(body)) return std::nullopt;
    if (base64 && !decode_base64(body)) return std::nullopt;
    return body;
  }

  void read_body_values(std::string& body, std::string_view mime, std::string_view path,
                        std::vector<std::string>& names) {
    replace_lone_surrogates(body);
    const std::size_t start = skip_space(body, body.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    const bool page = contains(mime, "html") || (start < body.size() && body[start] == '<');
    bool cut = false;
    if (page) {
      read_page(body, path, names, cut);
    } else {
      read_values(body, path, names, cut);
    }
    if (cut) ++summary_.bodies_cut;
  }

  // The JSON of a page's script elements whose type names JSON.
  void read_page(std::string_view page, std::string_view path, std::vector<std::string>& names, bool& cut) {
    std::size_t at = 0;
    for (std::size_t scripts = 0; scripts < max_scripts; ++scripts) {
      at = find_without_case(page, at, "<script");
      if (at == std::string_view::npos) return;
      const std::size_t tag_end = page.find('>', at);
      if (tag_end == std::string_view::npos) {
        cut = true;
        return;
      }
      const std::string attributes = ascii_lower(page.substr(at, tag_end - at));
      const std::size_t type = attributes.find("type=");
      const bool json_type = type != std::string::npos && contains(attributes.substr(type, 48), "json");
      std::size_t content_end = find_without_case(page, tag_end, "</script");
      if (content_end == std::string_view::npos) content_end = page.size();
      if (json_type) read_values(page.substr(tag_end + 1, content_end - tag_end - 1), path, names, cut);
      if (content_end == page.size()) {
        cut = true;
        return;
      }
      at = content_end + 1;
    }
  }

  // One JSON value or several, one after another, maybe after a guard against running the
  // answer as a script.
  void read_values(std::string_view text, std::string_view path, std::vector<std::string>& names, bool& cut) {
    std::size_t at = skip_space(text, text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    for (const std::string_view guard : {"for (;;);", "for(;;);", "while(1);"}) {
      if (text.substr(at).starts_with(guard)) at += guard.size();
    }
    for (at = skip_space(text, at); at < text.size(); at = skip_space(text, at)) {
      if (text[at] != '{' && text[at] != '[') {
        context_.log_detail("capture: an answer of " + shown_value(path) + " is not JSON from byte " +
                            std::to_string(at) + " on");
        return;
      }
      const std::size_t end = value_end(text, at);
      const std::string_view value = text.substr(at, end == std::string_view::npos ? text.npos : end - at);
      if (end == std::string_view::npos) cut = true;
      read_value(value, path, names);
      if (end == std::string_view::npos) return;
      at = end;
    }
  }

  void read_value(std::string_view value, std::string_view path, std::vector<std::string>& names) {
    if (nested_deeper_than(value, max_answer_depth)) {
      context_.log_detail("capture: an answer of " + shown_value(path) + " nests deeper than " +
                          std::to_string(max_answer_depth) + " levels; it was not read");
      return;
    }
    answer_reading reading = read_answer_value(value);
    if (reading.too_large) {
      context_.log_detail("capture: an answer of " + shown_value(path) +
                          " holds more at a time than is held of one; it was read up to there");
    }
    if (reading.sign_in_refusal) summary_.sign_in_page = true;
    for (std::string& name : reading.data_names) {
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    for (const std::string& why : reading.passed_over) {
      if (++passed_over_ <= max_passed_over_lines) context_.log_detail("capture: passed over: " + why);
    }
    for (post_record& post : reading.posts) keep_post(std::move(post));
  }

  // The first place of a post, with the fields of its richest copy.
  void keep_post(post_record&& post) {
    const auto known = post_places_.find(post.shortcode);
    if (known != post_places_.end()) {
      post_record& kept = capture_.posts_[known->second];
      if (richer_post(post, kept)) kept = std::move(post);
      return;
    }
    if (capture_.posts_.size() >= max_posts) {
      if (capture_.posts_.size() == max_posts && !posts_full_) {
        context_.log_detail("capture: more than " + std::to_string(max_posts) + " posts; the rest were not kept");
        posts_full_ = true;
      }
      return;
    }
    post_places_.emplace(post.shortcode, capture_.posts_.size());
    capture_.posts_.push_back(std::move(post));
  }

  // "path" or "path: query, query", each once.
  void note_answer(std::string_view path, const std::vector<std::string>& names) {
    std::string seen = shown_value(path);
    for (std::size_t i = 0; i < names.size() && i < max_data_names; ++i) {
      seen += (i == 0 ? ": " : ", ") + shown_value(names[i]);
    }
    auto& answers = summary_.answers_seen;
    if (answers.size() < max_answers_seen && std::find(answers.begin(), answers.end(), seen) == answers.end()) {
      answers.push_back(std::move(seen));
    }
  }

  browser_capture& capture_;
  capture_summary& summary_;
  const run_context& context_;
  std::ifstream bodies_;
  std::optional<url_parts> service_;
  std::unordered_map<std::string, std::size_t> post_places_;
  std::size_t passed_over_ = 0;
  bool posts_full_ = false;
};

browser_capture browser_capture::read(const fs::path& file, std::string_view service_url, const run_context& context) {
  browser_capture capture;
  capture.file_ = file;
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    const int error = errno;
    //: %1 is a file; %2 the reason.
    throw run_error(error_kind::file_system,
                    filled(translated("browser_capture", "Could not open the browser capture %1: %2"),
                           {full_path(file), reason_of(error)}),
                    file);
  }
  capture_reader reader(capture, service_url, context);
  capture_scan scan;
  try {
    scan = scan_capture(
        in, [&](const capture_entry& entry) { reader.take_entry(entry); },
        [&] {
          if (context.stop_requested()) throw run_stopped{};
        });
  } catch (const capture_unreadable& failure) {
    //: %1 is a file; %2 the reason.
    throw run_error(error_kind::file_system,
                    filled(translated("browser_capture", "Could not read the browser capture %1: %2"),
                           {full_path(file), failure.error.message() + "."}),
                    file);
  }
  if (!scan.has_entries) {
    std::string sentence;
    if (scan.bytes == 0) {
      //: %1 is a file.
      sentence = translated("browser_capture", "The file %1 is not a browser capture (a HAR file): it is empty. Save the "
                                               "tab's network traffic with the browser's \"Save all as HAR\" or \"Export HAR\".");
    } else if (scan.damaged_at) {
      //: %1 is a file.
      sentence = translated("browser_capture", "The file %1 is not a browser capture (a HAR file): it is not JSON. Save "
                                               "the tab's network traffic with the browser's \"Save all as HAR\" or "
                                               "\"Export HAR\".");
    } else if (scan.cut_short) {
      //: %1 is a file.
      sentence = translated("browser_capture", "The file %1 is not a browser capture (a HAR file): it ends before its "
                                               "list of entries. Save the tab's network traffic with the browser's \"Save "
                                               "all as HAR\" or \"Export HAR\".");
    } else {
      //: %1 is a file.
      sentence = translated("browser_capture", "The file %1 is not a browser capture (a HAR file): it has no list of "
                                               "entries (log.entries). Save the tab's network traffic with the browser's "
                                               "\"Save all as HAR\" or \"Export HAR\".");
    }
    throw run_error(error_kind::capture_unusable, filled(sentence, {full_path(file)}), file);
  }
  reader.finish();
  capture_summary& summary = capture.summary_;
  summary.browser = shown_value(strip_white_space(scan.browser_name + " " + scan.browser_version), 120);
  summary.bytes = scan.bytes;
  summary.sha256 = scan.sha256;
  summary.entries = scan.entries;
  summary.cut_short = scan.cut_short || scan.damaged_at.has_value();
  if (scan.damaged_at) {
    context.log_detail("capture: not JSON from byte " + std::to_string(*scan.damaged_at) +
                       " on; the entries before it were read");
  }
  return capture;
}

std::optional<std::string> browser_capture::media_body(const std::string& url) const {
  const auto place = media_.find(url);
  if (place == media_.end()) return std::nullopt;
  std::error_code error;
  if (fs::file_size(file_, error) != summary_.bytes || error) return std::nullopt;
  std::ifstream in(file_, std::ios::binary);
  std::string body(place->second.length, '\0');
  in.seekg(static_cast<std::streamoff>(place->second.offset));
  in.read(body.data(), static_cast<std::streamsize>(body.size()));
  if (!in || static_cast<std::uint64_t>(in.gcount()) != body.size()) return std::nullopt;
  if (!unescape_json_text(body)) return std::nullopt;
  if (place->second.base64 && !decode_base64(body)) return std::nullopt;
  return body;
}

}  // namespace tagharvest
