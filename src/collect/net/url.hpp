// Reading and building web addresses: what the service client, the downloads and the answer
// reader share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tagharvest {

/// The parts of an absolute http or https address that the run looks at, scheme and host
/// lower-cased and the port always given ("https://Host/a?b" -> https, host, 443, "/a").
struct url_parts {
  std::string scheme;
  std::string host;
  long port = 0;
  std::string path;  ///< without the query

  bool same_origin(const url_parts& other) const {
    return scheme == other.scheme && host == other.host && port == other.port;
  }
};

/// Whether `url` holds a user name or password before its host ("https://user:secret@host/").
bool holds_credentials(std::string_view url);

/// Parses an absolute http or https address; empty for anything else.
std::optional<url_parts> parse_url(std::string_view url);

/// `text` percent-encoded for a URL path segment or query value (UTF-8, RFC 3986 unreserved kept).
std::string url_encode(std::string_view text);

}  // namespace tagharvest
