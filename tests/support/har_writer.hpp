// Browser captures (HAR files) written by the tests, in the forms Chromium and Firefox save.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "collect/service/service_protocol.hpp"

namespace tagharvest::testing {

/// The site that the tests' captures were saved from: the service's.
inline const std::string capture_site{protocol::service_url};

using ordered_json = nlohmann::ordered_json;

/// `bytes` in base64, as a browser writes a binary body.
std::string base64_of(std::string_view bytes);

/// One entry of a capture: a request and its answer.
struct har_entry {
  std::string url;
  int status = 200;
  std::string mime = "application/json; charset=utf-8";
  std::optional<std::string> body;  ///< the answer's bytes; nothing: the browser kept none
  bool base64 = false;
  std::optional<std::size_t> cut_at;  ///< the body kept only up to here, as Firefox cuts it
  ordered_json request_extra = ordered_json::object();   ///< members set over the request's
  ordered_json response_extra = ordered_json::object();  ///< members set over the answer's
  bool response_first = false;
  std::optional<std::int64_t> size;  ///< content.size when not the body's
};

/// The entry as a browser writes it.
ordered_json entry_json(const har_entry& entry);

/// The "creator" (and "browser") members of each browser's log.
const ordered_json& chromium_log();
const ordered_json& firefox_log();

/// A whole capture, indented by two spaces as both browsers write it.
std::string har_text(const std::vector<har_entry>& entries, const ordered_json& browser = chromium_log());

/// Writes `text` to `path` as it is.
void write_capture(const std::filesystem::path& path, const std::string& text);

}  // namespace tagharvest::testing
