// Finding the posts in an answer of the service by their shape, wherever they sit in it: the
// service renames its queries and moves its lists every few months, but a post keeps its shape.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "collect/service/post_record.hpp"

namespace tagharvest {

/// Whether `value` is a post of either shape: a record with a shortcode ("code" or
/// "shortcode"), an id ("pk" or "id"), and picture or video addresses or a carousel's items.
bool has_post_shape(const nlohmann::json& value);

/// The post that a post-shaped record stands for, read as a listing reads it (the API item
/// shape or the GraphQL node shape). Throws run_error (bad response) when it is no post: an
/// unsafe shortcode or user name.
post_record post_of_shape(const nlohmann::json& value);

/// What one JSON value of an answer held.
struct answer_reading {
  /// The posts in the order they begin in the text. A post inside a post (a carousel's items,
  /// anything else in it) is part of it, not a post of its own.
  std::vector<post_record> posts;
  /// Why each post-shaped record that is no post was passed over, its values escaped.
  std::vector<std::string> passed_over;
  bool complete = true;  ///< false: the text ended, or stopped being JSON, inside the value
  bool too_large = false;  ///< it held more values at a time than are held of one; read up to there
  /// The names of the members of a top-level "data" record (GraphQL answers name their query
  /// there), at most max_data_names of them, as the answer wrote them (not escaped).
  std::vector<std::string> data_names;
  /// The answer is the service's refusal to an anonymous visitor: a "login_required" or
  /// checkpoint message, "require_login": true, or a "checkpoint_url".
  bool sign_in_refusal = false;
};

/// The most names of a "data" record kept.
inline constexpr std::size_t max_data_names = 8;

/// Reads the one JSON value that `text` holds, keeping only its posts: each post is taken out
/// as soon as its record closes, and every other closed list or record that no post can use is
/// dropped, so an answer's memory is about one post and its top two levels. When the value is cut short, the posts whose records closed before the cut are
/// kept. `text` must nest at most max_answer_depth deep (see nested_deeper_than).
answer_reading read_answer_value(std::string_view text);

}  // namespace tagharvest
