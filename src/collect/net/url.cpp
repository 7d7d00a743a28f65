// Web addresses, parsed by libcurl's URL parser so that they read as the transfers read them.
#include "collect/net/url.hpp"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>

#include "collect/base/text.hpp"

namespace tagharvest {
namespace {

struct curl_url_deleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using curl_url_ptr = std::unique_ptr<CURLU, curl_url_deleter>;

}  // namespace

std::optional<url_parts> parse_url(std::string_view url) {
  curl_url_ptr handle(curl_url());
  if (!handle) return std::nullopt;
  const std::string text(url);
  if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
  auto part = [&](CURLUPart which, unsigned flags) -> std::optional<std::string> {
    char* value = nullptr;
    if (curl_url_get(handle.get(), which, &value, flags) != CURLUE_OK || !value) return std::nullopt;
    std::string result(value);
    curl_free(value);
    return result;
  };
  auto scheme = part(CURLUPART_SCHEME, 0);
  auto host = part(CURLUPART_HOST, 0);
  auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
  auto path = part(CURLUPART_PATH, 0);
  if (!scheme || !host || !port) return std::nullopt;
  url_parts parts{ascii_lower(*scheme), ascii_lower(*host), std::stol(*port), path.value_or("/")};
  if (parts.scheme != "http" && parts.scheme != "https") return std::nullopt;
  return parts;
}

std::string url_encode(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0x0F];
    }
  }
  return out;
}

bool holds_credentials(std::string_view url) {
  const auto scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos) return false;
  const auto authority = url.substr(scheme_end + 3);
  return authority.substr(0, authority.find_first_of("/?#")).find('@') != std::string_view::npos;
}

}  // namespace tagharvest
