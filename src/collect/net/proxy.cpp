// Proxy lists, bypass lists and the run's choice per origin.
#include "collect/net/proxy.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "collect/base/text.hpp"
#include "collect/net/url.hpp"

namespace tagharvest {
namespace {

// The parts are views into `text`, so they hold only while its characters do. Separators in a row
// yield no empty parts: "a; b" split at "; " gives "a" and "b".
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further separator, `find_first_of` gives npos, which `min` turns into the text's
    // size; the last part is then taken and `start` moves past the size, ending the loop.
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// `text` matches `pattern`, in which "*" stands for any text.
bool glob_match(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  if (pattern.front() == '*') {
    for (std::size_t skip = 0; skip <= text.size(); ++skip) {
      if (glob_match(pattern.substr(1), text.substr(skip))) return true;
    }
    return false;
  }
  return !text.empty() && pattern.front() == text.front() && glob_match(pattern.substr(1), text.substr(1));
}

// "host:port" as a proxy address curl reads, with a scheme.
std::string with_scheme(std::string_view entry, std::string_view kind) {
  if (entry.find("://") != std::string_view::npos) return std::string(entry);
  if (kind == "socks") return "socks4://" + std::string(entry);
  return "http://" + std::string(entry);
}

bool set(const char* name) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as not set.
  return value && *value;
}

}  // namespace

std::string proxy_for_scheme(std::string_view list, std::string_view scheme) {
  std::string fallback;
  for (const auto entry : split(list, "; \t\r\n")) {
    const auto equals = entry.find('=');
    if (equals == std::string_view::npos) {
      if (fallback.empty()) fallback = with_scheme(entry, "http");
      continue;
    }
    const std::string kind = ascii_lower(entry.substr(0, equals));
    const auto address = entry.substr(equals + 1);
    if (address.empty()) continue;
    // Only the entry's side is lowered, so `scheme` must come in lower case.
    if (kind == scheme) return with_scheme(address, kind);
    if (kind == "socks" && fallback.empty()) fallback = with_scheme(address, kind);
  }
  return fallback;
}

bool bypassed(std::string_view host, std::string_view bypass_list) {
  const std::string name = ascii_lower(host);
  for (const auto raw : split(bypass_list, ";, \t\r\n")) {
    std::string entry = ascii_lower(raw);
    if (entry == "<local>") {
      // The colon test keeps an IPv6 address, which has no dot either, from passing as a local
      // name.
      if (name.find('.') == std::string::npos && name.find(':') == std::string::npos) return true;
      continue;
    }
    if (const auto scheme = entry.find("://"); scheme != std::string::npos) entry.erase(0, scheme + 3);
    // A port after the host (not inside an IPv6 address).
    if (const auto colon = entry.rfind(':'); colon != std::string::npos && entry.find(':') == colon) entry.erase(colon);
    if (glob_match(entry, name)) return true;
  }
  return false;
}

std::string without_credentials(std::string_view proxy) {
  const auto scheme = proxy.find("://");
  const auto start = scheme == std::string_view::npos ? 0 : scheme + 3;
  const auto at = proxy.find('@', start);
  if (at == std::string_view::npos) return std::string(proxy);
  return std::string(proxy.substr(0, start)) + std::string(proxy.substr(at + 1));
}

bool environment_names_a_proxy() {
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
    if (set(name)) return true;
  }
  return false;
}

proxy_resolver::proxy_resolver(system_proxy_function system, std::function<void(const std::string&)> note)
    : system_(std::move(system)), note_(std::move(note)), from_environment_(environment_names_a_proxy()) {
  if (from_environment_ && note_) note_("proxy: from the environment variables, as curl reads them");
}

std::optional<std::string> proxy_resolver::proxy_for(const std::string& url) {
  // Nothing, unlike an empty string, leaves the choice to curl.
  if (from_environment_ || !system_) return std::nullopt;
  const auto parts = parse_url(url);
  if (!parts) return std::nullopt;
  const std::string origin = parts->scheme + "://" + parts->host + ":" + std::to_string(parts->port);
  // A stored "nothing" counts as known too, so the system is asked once per origin, with the first
  // URL seen there; later paths share that answer.
  if (const auto known = by_origin_.find(origin); known != by_origin_.end()) return known->second;
  std::optional<std::string> chosen;
  if (const auto choice = system_(url)) {
    chosen = choice->proxy;
    if (note_) {
      note_("proxy for " + origin + ": " + (choice->proxy.empty() ? std::string("direct") : without_credentials(choice->proxy)) +
            " (" + choice->source + ")");
    }
  }
  by_origin_.emplace(origin, chosen);
  return chosen;
}

}  // namespace tagharvest
