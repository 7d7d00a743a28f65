// Every address, header value and field name of the service's web interface, in one place:
// when the service changes, this is the file to change.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tagharvest::protocol {

/// The service's public web site; profile and embed links are built on it.
inline constexpr std::string_view service_url = "https://www.instagram.com";

inline constexpr std::string_view user_agent =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/131.0.0.0 Safari/537.36";
inline constexpr std::string_view accept_language = "en-US,en;q=0.9";

/// The link to a user's profile page: "https://www.instagram.com/alice/".
inline std::string profile_url(std::string_view service, std::string_view username) {
  return std::string(service) + "/" + std::string(username) + "/";
}

/// The link to a post's embeddable page: "https://www.instagram.com/p/Cx9/embed/".
inline std::string embed_url(std::string_view service, std::string_view shortcode) {
  return std::string(service) + "/p/" + std::string(shortcode) + "/embed/";
}

// Paths, relative to the service web address.
inline constexpr std::string_view look_up_path = "/api/v1/tags/web_info/?tag_name=";
inline constexpr std::string_view fallback_path = "/api/v1/tags/logged_out_web_info/?tag_name=";
inline constexpr std::string_view sections_path_prefix = "/api/v1/tags/";
inline constexpr std::string_view sections_path_suffix = "/sections/";
inline constexpr std::string_view explore_path_prefix = "/explore/tags/";

/// The headers that media requests carry, as the service's own pages send them.
inline std::vector<std::string> media_headers(std::string_view service) {
  return {"Referer: " + std::string(service) + "/", "Accept-Language: " + std::string(accept_language)};
}

// Fixed header values of API requests.
inline constexpr std::string_view app_id = "936619743392459";
inline constexpr std::string_view asbd_id = "359341";
inline constexpr std::string_view csrf_cookie = "csrftoken";
inline constexpr std::string_view www_claim_response_header = "x-ig-set-www-claim";

// Body fields of a further page of the sections listing.
inline constexpr std::string_view sections_form =
    "include_persistent=0&surface=grid&tab=recent";

// Redirect targets that mean a refusal.
inline constexpr std::array<std::string_view, 2> blocked_paths = {"/challenge/",
                                                                  "/accounts/suspended/"};
inline constexpr std::string_view login_path = "/accounts/login/";

// JSON "message" values that mean the network is flagged, or a login is demanded.
inline constexpr std::array<std::string_view, 3> blocked_messages = {
    "checkpoint_required", "challenge_required", "feedback_required"};
inline constexpr std::string_view login_message = "login_required";
/// GraphQL error code of a query the service no longer accepts.
inline constexpr long retired_query_code = 1675002;

/// The type name of a post that holds several media items.
inline constexpr std::string_view sidecar_type = "GraphSidecar";

/// The service's content network: a media address is fetched over https from these domains (or
/// their subdomains) alone, besides the configured service address itself.
inline constexpr std::array<std::string_view, 2> media_domains = {"cdninstagram.com", "fbcdn.net"};

/// The service's own hosts: a browser capture is read for the answers of these domains (or their
/// subdomains) alone, besides the configured service address itself.
inline constexpr std::array<std::string_view, 1> service_domains = {"instagram.com"};

/// The query field of a signed media address that carries its expiry: Unix time in hexadecimal.
inline constexpr std::string_view expiry_field = "oe";
/// What the content network's 403 answer says of an address whose signature expired or is bad.
inline constexpr std::array<std::string_view, 3> expired_signature_texts = {"URL signature expired", "Bad URL hash",
                                                                            "URL signature mismatch"};

/// Whether `host` (lower case) is one of media_domains or under one.
constexpr bool is_media_host(std::string_view host) {
  for (const std::string_view domain : media_domains) {
    if (host == domain) return true;
    if (host.size() > domain.size() && host.ends_with(domain) && host[host.size() - domain.size() - 1] == '.') return true;
  }
  return false;
}

}  // namespace tagharvest::protocol
