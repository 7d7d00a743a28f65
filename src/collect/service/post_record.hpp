// One post of a hashtag's listing, as the service client yields it.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The raw record is a nested JSON value; nlohmann/json is header-only, so this is the one
// third-party header that the core's public headers include.
#include <nlohmann/json.hpp>

namespace tagharvest {

/// A post with the fields a run reads. An empty optional means the attribute is unavailable
/// for this post (the service did not send it), which is not the same as an empty text.
struct post_record {
  std::string shortcode;
  std::optional<std::string> owner_username;
  std::optional<std::string> caption;
  std::optional<std::vector<std::string>> caption_hashtags;
  std::string type_name;
  std::string media_url;  ///< the main media item's display address
  bool is_video = false;
  /// The post in the GraphQL shape ("shortcode", "__typename", "display_url", "video_url",
  /// "edge_sidecar_to_children", "taken_at_timestamp", ...), whatever shape it came in.
  nlohmann::json raw;
};

}  // namespace tagharvest
