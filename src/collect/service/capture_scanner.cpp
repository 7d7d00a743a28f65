// A hand-written pass over a HAR file: a capture can hold a gigabyte of base64 pictures, and
// a general JSON reader would build every one of those strings. This one follows the few paths
// it needs, skips each string at memchr's speed and notes where the answers' bodies lie.
#include "collect/service/capture_scanner.hpp"

#include <array>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "collect/base/sha256.hpp"
#include "collect/base/text.hpp"

namespace tagharvest {
namespace {

constexpr std::size_t buffer_bytes = 1 << 20;
constexpr std::uint64_t check_every = 4 << 20;
constexpr std::size_t max_key_bytes = 64;
constexpr std::size_t max_name_bytes = 256;
constexpr std::size_t max_header_value_bytes = 8 * 1024;
constexpr std::size_t max_number_bytes = 32;

// How a pass ends early: the file's end inside the capture, or a byte that is not JSON.
struct capture_ended {};
struct capture_damaged {
  std::uint64_t offset;
};

// The SHA-256 of the bytes read, computed on a thread of its own while the pass reads on: the
// digest costs about as much as the whole pass, and the machine has a second core.
class background_digest {
 public:
  background_digest() : worker_([this] { work(); }) {}
  ~background_digest() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    changed_.notify_all();
    worker_.join();
  }
  background_digest(const background_digest&) = delete;
  background_digest& operator=(const background_digest&) = delete;

  /// Hands over `bytes`, once the bytes handed over before are digested; they must stay
  /// unchanged until the next call (or hex()) returns.
  void add(std::string_view bytes) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_ && !busy_; });
    bytes_ = bytes;
    pending_ = true;
    changed_.notify_all();
  }

  std::string hex() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_ && !busy_; });
    return digest_.hex();
  }

 private:
  void work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return pending_ || closing_; });
      if (!pending_) return;
      pending_ = false;
      busy_ = true;
      lock.unlock();
      digest_.add(bytes_);
      lock.lock();
      busy_ = false;
      changed_.notify_all();
    }
  }

  sha256 digest_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string_view bytes_;
  bool pending_ = false;
  bool busy_ = false;
  bool closing_ = false;
  std::thread worker_;  // last: it starts once the rest is ready
};

bool is_space(int c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

bool is_scalar_byte(int c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '+' ||
         c == '-';
}

class scanner {
 public:
  scanner(std::istream& in, const std::function<void(const capture_entry&)>& on_entry,
          const std::function<void()>& every_few_mb)
      : in_(in), on_entry_(on_entry), every_few_mb_(every_few_mb) {
    for (auto& buffer : buffers_) buffer.resize(buffer_bytes);
    data_ = buffers_[0].data();
    pos_ = end_ = data_;
  }

  capture_scan run() {
    try {
      read_root();
    } catch (const capture_ended&) {
      result_.cut_short = true;
    } catch (const capture_damaged& damaged) {
      result_.damaged_at = damaged.offset;
    }
    while (refill()) pos_ = end_;  // the digest and size cover the whole file
    result_.bytes = base_;
    result_.sha256 = digest_.hex();
    return std::move(result_);
  }

 private:
  // --- bytes -------------------------------------------------------------------------------

  bool refill() {
    if (at_end_) return false;
    base_ += static_cast<std::uint64_t>(end_ - data_);
    // The two buffers take turns: one is read into while the digest takes the other.
    current_ = 1 - current_;
    data_ = buffers_[current_].data();
    pos_ = end_ = data_;
    in_.read(data_, static_cast<std::streamsize>(buffer_bytes));
    const auto got = static_cast<std::size_t>(in_.gcount());
    if (in_.bad()) throw capture_unreadable{std::error_code(errno != 0 ? errno : EIO, std::generic_category())};
    if (got == 0) {
      at_end_ = true;
      return false;
    }
    end_ = data_ + got;
    digest_.add(std::string_view(data_, got));
    if (base_ + got >= next_check_) {
      next_check_ += check_every;
      if (every_few_mb_) every_few_mb_();
    }
    return true;
  }

  std::uint64_t offset_of(const char* at) const { return base_ + static_cast<std::uint64_t>(at - data_); }
  std::uint64_t offset() const { return offset_of(pos_); }

  int peek() {
    if (pos_ == end_ && !refill()) return -1;
    return static_cast<unsigned char>(*pos_);
  }

  int next_non_space() {
    for (;;) {
      const int c = peek();
      if (!is_space(c)) return c;
      ++pos_;
    }
  }

  [[noreturn]] void fail() {
    if (peek() == -1) throw capture_ended{};
    throw capture_damaged{offset()};
  }

  void expect(char wanted) {
    if (next_non_space() != static_cast<unsigned char>(wanted)) fail();
    ++pos_;
  }

  // --- strings ------------------------------------------------------------------------------

  // Moves past a string whose opening quote is at pos_ (or was, when `opened`), to just after
  // its closing quote. Its raw bytes go to `raw` (when given) until they pass `limit`; `over`
  // says whether they did. The string ends at the first quote after an even run of backslashes,
  // so that only its quotes are looked for: an answer's JSON written inside the capture's holds
  // an escape every few bytes.
  capture_span pass_string(std::string* raw = nullptr, std::size_t limit = 0, bool* over = nullptr,
                           bool opened = false) {
    if (!opened) expect('"');
    capture_span span{offset(), 0};
    const auto keep = [&](const char* from, const char* to) {
      if (!raw || from == to) return;
      if (raw->size() + static_cast<std::size_t>(to - from) > limit) {
        if (over) *over = true;
        raw = nullptr;
        return;
      }
      raw->append(from, to);
    };
    bool odd_run_before = false;  // the bytes before pos_ end in an odd run of backslashes
    for (;;) {
      if (pos_ == end_ && !refill()) throw capture_ended{};
      const char* from = pos_;
      const void* found = std::memchr(pos_, '"', static_cast<std::size_t>(end_ - pos_));
      const char* quote = found ? static_cast<const char*>(found) : end_;
      const char* run = quote;
      while (run > from && run[-1] == '\\') --run;
      bool odd = (quote - run) % 2 == 1;
      if (run == from && odd_run_before) odd = !odd;
      keep(from, quote);
      if (!found) {
        odd_run_before = odd;
        pos_ = end_;
        continue;
      }
      if (!odd) {
        span.length = offset_of(quote) - span.offset;
        pos_ = quote + 1;
        return span;
      }
      keep(quote, quote + 1);  // an escaped quote, inside the string
      pos_ = quote + 1;
      odd_run_before = false;
    }
  }

  // The string at pos_ unescaped when its raw form is at most `limit` bytes; else nothing.
  std::optional<std::string> read_string(std::size_t limit) {
    if (next_non_space() != '"') {
      skip_value();
      return std::nullopt;
    }
    std::string raw;
    bool over = false;
    pass_string(&raw, limit, &over);
    if (over || !unescape_json_text(raw)) return std::nullopt;
    return raw;
  }

  // An answer header's value that comes before its name: read only when it begins as a redirect's
  // target does ("/" or "http"), so that no cookie's value is read, whatever the header.
  std::optional<std::string> read_target() {
    if (next_non_space() != '"') {
      skip_value();
      return std::nullopt;
    }
    ++pos_;
    const int first = peek();
    if (first != '/' && first != 'h') {
      pass_string(nullptr, 0, nullptr, true);
      return std::nullopt;
    }
    std::string raw;
    bool over = false;
    pass_string(&raw, max_header_value_bytes, &over, true);
    if (over || !unescape_json_text(raw)) return std::nullopt;
    return raw;
  }

  std::string read_key() {
    if (next_non_space() != '"') fail();
    std::string raw;
    bool over = false;
    pass_string(&raw, max_key_bytes, &over);
    if (over || !unescape_json_text(raw)) return {};
    return raw;
  }

  // --- values -------------------------------------------------------------------------------

  void skip_scalar() {
    if (!is_scalar_byte(next_non_space())) fail();
    while (is_scalar_byte(peek())) ++pos_;
  }

  // Skips a list or record by counting its brackets: a part of the capture the reader does
  // not look at need not be well-formed inside.
  void skip_container(int depth) {
    while (depth > 0) {
      const int c = peek();
      if (c == -1) throw capture_ended{};
      if (c == '"') {
        pass_string();
        continue;
      }
      if (c == '{' || c == '[') ++depth;
      if (c == '}' || c == ']') --depth;
      ++pos_;
    }
  }

  void skip_value() {
    const int c = next_non_space();
    if (c == '"') {
      pass_string();
    } else if (c == '{' || c == '[') {
      ++pos_;
      skip_container(1);
    } else {
      skip_scalar();
    }
  }

  // A whole number of at most max_number_bytes characters, else nothing (the value is passed).
  std::optional<std::int64_t> read_integer() {
    if (next_non_space() == '"' || next_non_space() == '{' || next_non_space() == '[') {
      skip_value();
      return std::nullopt;
    }
    std::string digits;
    while (is_scalar_byte(peek())) {
      if (digits.size() < max_number_bytes) digits += static_cast<char>(*pos_);
      ++pos_;
    }
    if (digits.empty()) fail();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
  }

  // Whether the list at pos_ holds anything; the list is passed unread.
  bool list_holds_anything() {
    if (next_non_space() != '[') {
      skip_value();
      return false;
    }
    ++pos_;
    const bool holds = next_non_space() != ']';
    skip_container(1);
    return holds;
  }

  // Calls `member(key)` for each member of the record at pos_, which must read or skip the
  // value. Anything but a record is skipped; returns whether it was one.
  template <typename Member>
  bool each_member(Member member) {
    if (next_non_space() != '{') {
      skip_value();
      return false;
    }
    ++pos_;
    int c = next_non_space();
    if (c == '}') {
      ++pos_;
      return true;
    }
    for (;;) {
      const std::string key = read_key();
      expect(':');
      member(key);
      c = next_non_space();
      if (c != ',' && c != '}') fail();
      ++pos_;
      if (c == '}') return true;
    }
  }

  // Calls `element()` for each element of the list at pos_; as each_member().
  template <typename Element>
  bool each_element(Element element) {
    if (next_non_space() != '[') {
      skip_value();
      return false;
    }
    ++pos_;
    int c = next_non_space();
    if (c == ']') {
      ++pos_;
      return true;
    }
    for (;;) {
      element();
      c = next_non_space();
      if (c != ',' && c != ']') fail();
      ++pos_;
      if (c == ']') return true;
    }
  }

  // --- the capture's layout -----------------------------------------------------------------

  void read_root() {
    // A byte-order mark is allowed before the JSON.
    if (peek() == 0xEF) {
      for (const int expected : {0xEF, 0xBB, 0xBF}) {
        if (peek() != expected) fail();
        ++pos_;
      }
    }
    if (next_non_space() != '{') fail();
    each_member([this](const std::string& key) {
      if (key == "log") {
        read_log();
      } else {
        skip_value();
      }
    });
  }

  void read_log() {
    std::string creator_name, creator_version, browser_name, browser_version;
    each_member([&](const std::string& key) {
      if (key == "creator") {
        read_name_version(creator_name, creator_version);
      } else if (key == "browser") {
        read_name_version(browser_name, browser_version);
      } else if (key == "entries") {
        read_entries();
      } else {
        skip_value();
      }
      result_.browser_name = browser_name.empty() ? creator_name : browser_name;
      result_.browser_version = browser_name.empty() ? creator_version : browser_version;
    });
  }

  void read_name_version(std::string& name, std::string& version) {
    each_member([&](const std::string& key) {
      if (key == "name") {
        name = read_string(max_name_bytes).value_or("");
      } else if (key == "version") {
        version = read_string(max_name_bytes).value_or("");
      } else {
        skip_value();
      }
    });
  }

  void read_entries() {
    if (next_non_space() == '[') result_.has_entries = true;
    each_element([this] {
      capture_entry entry;
      if (!each_member([&](const std::string& key) { read_entry_member(key, entry); })) return;
      ++result_.entries;
      on_entry_(entry);
    });
  }

  void read_entry_member(const std::string& key, capture_entry& entry) {
    if (key == "request") {
      each_member([&](const std::string& field) {
        if (field == "url") {
          entry.url = read_string(max_capture_url_bytes).value_or("");
        } else if (field == "cookies") {
          if (list_holds_anything()) entry.cookies = true;
        } else if (field == "headers") {
          read_headers(entry, false);
        } else {
          skip_value();  // queryString, postData and the rest are never read
        }
      });
    } else if (key == "response") {
      each_member([&](const std::string& field) { read_response_member(field, entry); });
    } else {
      skip_value();
    }
  }

  void read_response_member(const std::string& field, capture_entry& entry) {
    if (field == "status") {
      const auto status = read_integer();
      entry.status = status && *status >= 0 && *status <= 999 ? static_cast<int>(*status) : 0;
    } else if (field == "cookies") {
      if (list_holds_anything()) entry.cookies = true;
    } else if (field == "headers") {
      read_headers(entry, true);
    } else if (field == "redirectURL") {
      const auto target = read_string(max_capture_url_bytes);
      if (target && !target->empty()) entry.redirect_target = *target;
    } else if (field == "content") {
      each_member([&](const std::string& part) { read_content_member(part, entry); });
    } else {
      skip_value();
    }
  }

  void read_content_member(const std::string& part, capture_entry& entry) {
    if (part == "mimeType") {
      entry.mime_type = ascii_lower(read_string(max_name_bytes).value_or(""));
    } else if (part == "encoding") {
      entry.encoding = ascii_lower(read_string(max_name_bytes).value_or(""));
    } else if (part == "size") {
      entry.content_size = read_integer().value_or(-1);
    } else if (part == "text") {
      if (next_non_space() == '"') {
        entry.text = pass_string();
      } else {
        skip_value();
      }
    } else {
      skip_value();
    }
  }

  // Request headers: only their names, for a cookie. Answer headers: the names, and the value of
  // a Location header alone.
  void read_headers(capture_entry& entry, bool answer) {
    each_element([&] {
      std::string name;
      std::optional<std::string> value;
      each_member([&](const std::string& key) {
        if (key == "name") {
          name = ascii_lower(read_string(max_key_bytes).value_or(""));
        } else if (key == "value" && answer && name == "location") {
          value = read_string(max_header_value_bytes);
        } else if (key == "value" && answer && name.empty()) {
          value = read_target();
        } else {
          skip_value();
        }
      });
      if (name == "cookie" || name == "set-cookie") entry.cookies = true;
      if (answer && name == "location" && value && !value->empty()) entry.redirect_target = *value;
    });
  }

  std::istream& in_;
  const std::function<void(const capture_entry&)>& on_entry_;
  const std::function<void()>& every_few_mb_;
  std::array<std::vector<char>, 2> buffers_;
  int current_ = 0;
  char* data_;
  const char* pos_;
  const char* end_;
  std::uint64_t base_ = 0;
  std::uint64_t next_check_ = check_every;
  bool at_end_ = false;
  background_digest digest_;
  capture_scan result_;
};

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hexadecimal digits of a \u escape starting at text[at], or -1.
long code_unit(std::string_view text, std::size_t at) {
  if (at + 4 > text.size()) return -1;
  long unit = 0;
  for (std::size_t i = at; i < at + 4; ++i) {
    const int digit = hex_value(text[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

// Writes `point` as UTF-8 at text[at]; returns the position after it.
std::size_t put_utf8(char32_t point, std::string& text, std::size_t at) {
  const auto put = [&](unsigned value) { text[at++] = static_cast<char>(value); };
  if (point < 0x80) {
    put(point);
  } else if (point < 0x800) {
    put(0xC0 | (point >> 6));
    put(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    put(0xE0 | (point >> 12));
    put(0x80 | ((point >> 6) & 0x3F));
    put(0x80 | (point & 0x3F));
  } else {
    put(0xF0 | (point >> 18));
    put(0x80 | ((point >> 12) & 0x3F));
    put(0x80 | ((point >> 6) & 0x3F));
    put(0x80 | (point & 0x3F));
  }
  return at;
}

}  // namespace

capture_scan scan_capture(std::istream& in, const std::function<void(const capture_entry&)>& on_entry,
                          const std::function<void()>& every_few_mb) {
  return scanner(in, on_entry, every_few_mb).run();
}

bool unescape_json_text(std::string& text) {
  // Each escape is at least as long as the UTF-8 it stands for, so the text is rewritten from
  // its first escape on without ever overtaking what is still to be read.
  std::size_t read = text.find('\\');
  if (read == std::string::npos) return true;
  std::size_t write = read;
  const std::size_t size = text.size();
  while (read < size) {
    const char c = text[read];
    if (c != '\\') {
      text[write++] = c;
      ++read;
      continue;
    }
    if (read + 1 >= size) return false;
    const char kind = text[read + 1];
    read += 2;
    char simple = 0;
    switch (kind) {
      case '"': simple = '"'; break;
      case '\\': simple = '\\'; break;
      case '/': simple = '/'; break;
      case 'b': simple = '\b'; break;
      case 'f': simple = '\f'; break;
      case 'n': simple = '\n'; break;
      case 'r': simple = '\r'; break;
      case 't': simple = '\t'; break;
      case 'u': break;
      default: return false;
    }
    if (simple != 0) {
      text[write++] = simple;
      continue;
    }
    const long unit = code_unit(text, read);
    if (unit < 0) return false;
    read += 4;
    char32_t point = static_cast<char32_t>(unit);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      const bool pair = read + 1 < size && text[read] == '\\' && text[read + 1] == 'u';
      const long low = pair ? code_unit(text, read + 2) : -1;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        point = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
        read += 6;
      } else {
        point = 0xFFFD;  // half of an emoji that was cut in two
      }
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      point = 0xFFFD;
    }
    write = put_utf8(point, text, write);
  }
  text.resize(write);
  return true;
}

bool decode_base64(std::string& text) {
  static constexpr auto table = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    return values;
  }();
  // Four characters make at most three bytes, so the bytes are written over the text already read.
  std::size_t write = 0;
  std::uint32_t bits = 0;
  int held = 0;
  std::size_t padding = 0;
  for (const char c : text) {
    if (is_space(static_cast<unsigned char>(c))) continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    const int value = table[static_cast<unsigned char>(c)];
    if (value < 0 || padding > 0) return false;  // none of base64's characters, or one after the padding
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    held += 6;
    if (held >= 8) {
      held -= 8;
      text[write++] = static_cast<char>((bits >> held) & 0xFF);
    }
  }
  if (padding > 2 || held >= 6) return false;
  text.resize(write);
  return true;
}

}  // namespace tagharvest
