// One post of a hashtag's listing, as the service layer reads it from either shape of answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tagharvest {

/// One media item of a multi-media post.
struct post_item {
  bool is_video = false;
  std::string display_url;               ///< the picture, or the video's preview picture
  std::optional<std::string> video_url;  ///< the video, when the item is one and the service gave it
};

/// A post with the fields a run reads. An empty optional means the attribute is unavailable
/// for this post (the service did not send it), which is not the same as an empty text.
struct post_record {
  std::string id;  ///< the service's numeric id as text; empty when it did not send one
  std::string shortcode;
  std::optional<std::string> owner_username;
  std::optional<std::string> caption;
  std::optional<std::vector<std::string>> caption_hashtags;
  std::optional<std::int64_t> taken_at;  ///< seconds since 1970 in UTC
  std::string type_name;                 ///< "GraphImage", "GraphVideo" or "GraphSidecar"
  std::string media_url;                 ///< the main media item's display address
  bool is_video = false;
  std::optional<std::string> video_url;  ///< a single video's address, when given
  /// A multi-media post's items in order; empty for any other post.
  std::vector<post_item> items;
  /// Why a multi-media post's items could not be read, in a person's words; empty when they
  /// could. A run fails on such a post only when it takes it.
  std::string items_problem;
};

}  // namespace tagharvest
