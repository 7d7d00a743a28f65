// The posts of a hashtag in the service's order, fetched page by page only when asked for more.
#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "collect/service/post_record.hpp"
#include "collect/service/service_client.hpp"

namespace tagharvest {

struct listing_page;

/// A hashtag's listing, each shortcode once:
///
///     hashtag_listing listing = hashtag_listing::look_up(client, "sunset");
///     while (auto post = listing.next()) take(*post);
class hashtag_listing {
 public:
  /// Starts a session and looks the hashtag up through `client`, which outlives the listing; a
  /// leading "#" is dropped for the service. Of each page only as many posts are read as make
  /// up `wanted` with those taken before. Throws run_error (not found, refusals, unavailable,
  /// bad response) or run_stopped.
  static hashtag_listing look_up(service_client& client, const std::string& hashtag,
                                 std::size_t wanted = std::numeric_limits<std::size_t>::max());

  /// The hashtag as the service knows it.
  const std::string& tag() const { return tag_; }

  /// The next post, or nothing at the end of the listing. Throws run_error or run_stopped.
  std::optional<post_record> next();

 private:
  enum class shape { sections, graphql };
  hashtag_listing(service_client& client, std::string tag, shape kind, std::size_t wanted, listing_page&& first);
  void fetch_next_page();

  service_client* client_;
  std::string tag_;
  shape shape_;
  std::size_t wanted_;
  std::deque<post_record> pending_;
  std::set<std::string> seen_;
  bool more_ = false;
  std::string next_max_id_;
  std::string next_page_;
  std::string next_media_ids_;
};

}  // namespace tagharvest
