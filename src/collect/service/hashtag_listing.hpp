// The posts of a hashtag in the service's order, fetched page by page only when asked for more.
#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "collect/service/post_record.hpp"
#include "collect/service/post_source.hpp"
#include "collect/service/service_client.hpp"

namespace tagharvest {

struct listing_page;
class post_budget;

/// Where a listing begins and what it passes over.
struct listing_start {
  /// How many posts the run takes; of each page only as many are read as make up this number
  /// with those taken before.
  std::size_t wanted = std::numeric_limits<std::size_t>::max();
  /// Posts collected by earlier runs: passed over, neither read nor counted.
  std::set<std::string> held;
  /// A position that position() gave in an earlier run: the listing starts there instead of
  /// at the top when the service still accepts it.
  std::string position;
};

/// The fields of the service's that name a page of a listing.
struct position_fields {
  std::string max_id;
  std::string page;
  std::string media_ids = "[]";
};

/// A hashtag's listing, each shortcode once:
///
///     hashtag_listing listing = hashtag_listing::look_up(client, "sunset");
///     while (auto post = listing.next()) take(*post);
class hashtag_listing : public post_source {
 public:
  /// Starts a session and looks the hashtag up through `client`, which outlives the listing; a
  /// leading "#" is dropped for the service. Of each page only as many posts are read as make
  /// up `wanted` with those taken before. Throws run_error (not found, refusals, unavailable,
  /// bad response) or run_stopped.
  static hashtag_listing look_up(service_client& client, const std::string& hashtag,
                                 std::size_t wanted = std::numeric_limits<std::size_t>::max());

  /// As look_up(), from `start`. With a position to resume from, the look-up is left out and
  /// the listing goes on at that position; when the service no longer accepts it (it answers
  /// 404 or something unreadable), the listing starts at the top. resumed() says which.
  static hashtag_listing look_up(service_client& client, const std::string& hashtag, listing_start start);

  /// The hashtag as the service knows it: without a leading "#".
  const std::string& hashtag() const { return hashtag_; }

  /// The next post, or nothing at the end of the listing. Throws run_error or run_stopped.
  std::optional<post_record> next() override;

  post_origin origin() const override { return post_origin::listing; }

  /// Where a later listing can go on so that it misses no post that this one did not yield:
  /// the page after the last one when that was used up, else the page that is being used. An
  /// empty text means the top.
  std::string position() const override;

  /// The position of the page that the last post next() gave came from; an empty text means
  /// the top. A later listing from there yields that post again.
  std::string last_post_position() const override;

  /// How many posts that the run holds already the listing has passed over so far.
  std::size_t passed_over() const override { return held_met_.size(); }

  /// Whether the listing went on at the position it was given.
  bool resumed() const { return resumed_; }
  /// Whether the service refused the position it was given, so that the listing began at the
  /// top. A position that is not one of ours is not offered to the service at all.
  bool position_refused() const { return position_refused_; }

 private:
  enum class shape { sections, graphql };
  hashtag_listing(service_client& client, std::string hashtag, shape kind, listing_start start);
  static hashtag_listing start_listing(service_client& client, const std::string& bare, listing_start start);
  void take_page(listing_page&& page, const post_budget& budget);
  /// The page at `at`, its posts as `budget` admits them, or nothing when the service answered
  /// 404. The answer's JSON stays inside: the run includes this header.
  std::optional<listing_page> fetch_page(const position_fields& at, post_budget& budget);
  void fetch_next_page();

  service_client* client_;
  std::string hashtag_;
  shape shape_;
  std::size_t wanted_;
  std::set<std::string> held_;
  std::set<std::string> held_met_;  ///< of held_, those met in the pages read
  std::deque<post_record> pending_;
  std::set<std::string> seen_;
  bool more_ = false;
  bool resumed_ = false;
  bool position_refused_ = false;
  bool page_cut_ = false;      ///< the budget left posts of the current page unread
  std::optional<position_fields> at_;  ///< the current page's; none for the first page
  position_fields next_;
};

}  // namespace tagharvest
