// Browser captures written by the tests.
#include "support/har_writer.hpp"

#include <fstream>

namespace tagharvest::testing {

// Builds the JSON text of a browser capture from a test's short entries: har_text() puts the
// browser's members and the entry_json() of each entry into one log, and write_capture() puts text
// on disk. The ordered JSON type keeps members as they were inserted, so the order of the
// assignments here is the order in the file.
std::string base64_of(std::string_view bytes) {
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const auto byte = [&](std::size_t at) { return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0u; };
    // Three bytes make 24 bits, read as four groups of six; missing bytes count as zero and their
    // places become '='. "Ma" gives 0x4D6100 and so "TWE=".
    const unsigned value = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
    text += alphabet[(value >> 18) & 63];
    text += alphabet[(value >> 12) & 63];
    text += i + 1 < bytes.size() ? alphabet[(value >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? alphabet[value & 63] : '=';
  }
  return text;
}

ordered_json entry_json(const har_entry& e) {
  ordered_json request = {{"method", "GET"},       {"url", e.url},
                          {"httpVersion", "http/2.0"}, {"headers", ordered_json::array()},
                          {"queryString", ordered_json::array()}, {"cookies", ordered_json::array()},
                          {"headersSize", -1},     {"bodySize", 0}};
  // Runs after the defaults, so an extra member replaces the one of the same name, and a new name
  // is added at the end.
  for (const auto& [key, value] : e.request_extra.items()) request[key] = value;
  // The size is that of the uncut body: 10 bytes with cut_at 3 give size 10 and a text of 3 bytes.
  ordered_json content = {{"size", e.size.value_or(e.body ? static_cast<std::int64_t>(e.body->size()) : 1234)},
                          {"mimeType", e.mime}};
  if (e.body) {
    // Cut before the encoding, so that the base64 text stays whole and decodes to exactly the kept
    // bytes.
    const std::string kept = e.body->substr(0, e.cut_at.value_or(std::string::npos));
    content["text"] = e.base64 ? base64_of(kept) : kept;
    if (e.base64) content["encoding"] = "base64";
    if (e.cut_at) content["comment"] = "Response bodies larger than 1048576 bytes are cut";
  }
  ordered_json response = {{"status", e.status}, {"statusText", ""}, {"httpVersion", "http/2.0"},
                           {"headers", ordered_json::array()}, {"cookies", ordered_json::array()},
                           {"content", content}, {"redirectURL", ""}, {"headersSize", -1}, {"bodySize", -1}};
  for (const auto& [key, value] : e.response_extra.items()) response[key] = value;
  ordered_json entry = {{"startedDateTime", "2026-12-17T09:00:00.000Z"}, {"time", 12.5}};
  if (e.response_first) {
    entry["response"] = response;
    entry["request"] = request;
  } else {
    entry["request"] = request;
    entry["response"] = response;
  }
  entry["cache"] = ordered_json::object();
  entry["timings"] = {{"send", 0.1}, {"wait", 10}, {"receive", 2.4}};
  return entry;
}

const ordered_json& chromium_log() {
  static const ordered_json log = {{"creator", {{"name", "WebInspector"}, {"version", "537.36"}}}};
  return log;
}

const ordered_json& firefox_log() {
  static const ordered_json log = {{"creator", {{"name", "Firefox"}, {"version", "133.0"}}},
                                   {"browser", {{"name", "Firefox"}, {"version", "133.0"}}}};
  return log;
}

std::string har_text(const std::vector<har_entry>& entries, const ordered_json& browser) {
  ordered_json log = {{"version", "1.2"}};
  for (const auto& [key, value] : browser.items()) log[key] = value;
  log["pages"] = ordered_json::array({{{"id", "page_1"}, {"title", "x"}}});
  log["entries"] = ordered_json::array();
  for (const auto& entry : entries) log["entries"].push_back(entry_json(entry));
  // dump() throws on text that is not valid UTF-8, so a body of arbitrary bytes needs base64 set.
  return ordered_json{{"log", log}}.dump(2);
}

void write_capture(const std::filesystem::path& path, const std::string& text) {
  // Binary mode keeps the line ends as given on Windows too.
  std::ofstream out(path, std::ios::binary);
  out << text;
}

}  // namespace tagharvest::testing
