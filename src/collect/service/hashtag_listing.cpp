// The listing of a hashtag: the look-up, then one page after another as posts are taken.
#include "collect/service/hashtag_listing.hpp"

#include <algorithm>

#include "collect/base/run_error.hpp"
#include "collect/service/api_request.hpp"
#include "collect/service/refusals.hpp"
#include "collect/service/service_answers.hpp"
#include "collect/service/service_protocol.hpp"
#include "collect/net/url.hpp"

namespace tagharvest {
namespace {

std::string without_leading_hashes(const std::string& hashtag) {
  const auto start = hashtag.find_first_not_of('#');
  return start == std::string::npos ? std::string{} : hashtag.substr(start);
}

// `parse(answer)`; the beginning of an answer that it cannot read goes to the log before the
// failure goes on.
template <typename Parse>
auto read_answer(const service_client& client, const nlohmann::json& answer, Parse parse) {
  try {
    return parse(answer);
  } catch (const run_error&) {
    client.log_unreadable_answer();
    throw;
  }
}

// Runs `call`; a refusal of the service that it meets ends the run with its sentence, which
// names `hashtag`.
template <typename Call>
auto naming_refusals(const std::string& hashtag, Call call) {
  try {
    return call();
  } catch (const service_refusal& refused) {
    refuse(refused.meaning, hashtag);
  }
}

}  // namespace

namespace {

// A position is a small JSON record of our own; one that is too long, too deep or not of this
// form (an edited record, another version's) is no position, and the listing starts at the top.
constexpr std::size_t max_position_bytes = 16 * 1024;

std::string position_text(std::string_view shape, const position_fields& at) {
  return nlohmann::json{{"shape", shape}, {"max_id", at.max_id}, {"page", at.page}, {"media_ids", at.media_ids}}.dump();
}

// A position read back: the listing's shape ("sections" or "graphql") and the page's fields.
struct parsed_position {
  std::string shape;
  position_fields at;
};

std::optional<parsed_position> parse_position(const std::string& text) {
  if (text.empty() || text.size() > max_position_bytes || nested_deeper_than(text, 2)) return std::nullopt;
  const nlohmann::json fields = nlohmann::json::parse(text, nullptr, false);
  if (!fields.is_object()) return std::nullopt;
  parsed_position position;
  for (auto [key, field] : {std::pair{"shape", &position.shape}, std::pair{"max_id", &position.at.max_id},
                            std::pair{"page", &position.at.page}, std::pair{"media_ids", &position.at.media_ids}}) {
    const auto value = fields.find(key);
    if (value == fields.end() || !value->is_string()) return std::nullopt;
    *field = value->get<std::string>();
  }
  if ((position.shape != "sections" && position.shape != "graphql") || position.at.max_id.empty()) return std::nullopt;
  return position;
}

}  // namespace

hashtag_listing hashtag_listing::look_up(service_client& client, const std::string& hashtag, std::size_t wanted) {
  listing_start start;
  start.wanted = wanted;
  return look_up(client, hashtag, std::move(start));
}

hashtag_listing hashtag_listing::look_up(service_client& client, const std::string& hashtag, listing_start start) {
  const std::string bare = without_leading_hashes(hashtag);
  if (bare.empty()) hashtag_not_found(bare);
  return naming_refusals(bare, [&] { return start_listing(client, bare, std::move(start)); });
}

hashtag_listing hashtag_listing::start_listing(service_client& client, const std::string& bare, listing_start start) {
  client.start_session();

  const std::optional<parsed_position> resume = parse_position(start.position);
  if (resume) {
    hashtag_listing listing(client, bare, resume->shape == "graphql" ? shape::graphql : shape::sections, std::move(start));
    listing.next_ = resume->at;
    try {
      post_budget budget(listing.wanted_, listing.seen_, &listing.held_, &listing.held_met_);
      if (auto page = listing.fetch_page(listing.next_, budget)) {
        listing.at_ = listing.next_;
        listing.resumed_ = true;
        listing.take_page(std::move(*page), budget);
        return listing;
      }
    } catch (const service_refusal& refused) {
      // A position the service no longer takes reads as not understood; every other refusal
      // (login, blocked) would meet the look-up too.
      if (refused.meaning != verdict::bad_response) throw;
    } catch (const run_error& unread) {
      if (unread.kind() != error_kind::bad_response) throw;  // slow down, no connection
    }
    start = {listing.wanted_, std::move(listing.held_), {}};
  }

  const bool position_refused = resume.has_value();
  std::optional<listing_page> first;
  auto kind = shape::sections;
  const std::set<std::string> none_taken;
  std::set<std::string> held_met;
  post_budget budget(start.wanted, none_taken, &start.held, &held_met);
  if (auto answer = api_request(client, std::string(protocol::look_up_path) + url_encode(bare), std::nullopt, bare)) {
    first = read_answer(client, *answer, [&](const nlohmann::json& page) { return parse_look_up(page, budget); });
  } else {
    // The look-up interface answered 404: try the older logged-out one, once.
    auto fallback = api_request(client, std::string(protocol::fallback_path) + url_encode(bare), std::nullopt, bare);
    if (!fallback) refuse(verdict::not_found, bare);
    first = read_answer(client, *fallback, [&](const nlohmann::json& page) { return parse_graphql_page(page, budget); });
    kind = shape::graphql;
  }
  if (!first) hashtag_not_found(bare);
  hashtag_listing listing(client, bare, kind, std::move(start));
  listing.held_met_ = std::move(held_met);
  listing.position_refused_ = position_refused;
  listing.more_ = first->more_available && !first->next_max_id.empty();
  listing.page_cut_ = budget.ran_out();
  listing.next_ = {std::move(first->next_max_id), std::move(first->next_page), std::move(first->next_media_ids)};
  for (auto& post : first->posts) listing.pending_.push_back(std::move(post));
  return listing;
}

hashtag_listing::hashtag_listing(service_client& client, std::string hashtag, shape kind, listing_start start)
    : client_(&client), hashtag_(std::move(hashtag)), shape_(kind), wanted_(start.wanted), held_(std::move(start.held)) {}

std::optional<post_record> hashtag_listing::next() {
  for (;;) {
    while (!pending_.empty()) {
      post_record post = std::move(pending_.front());
      pending_.pop_front();
      // The listing repeats posts across pages; a post already taken does not count again.
      if (seen_.insert(post.shortcode).second) return post;
    }
    if (!more_) return std::nullopt;
    naming_refusals(hashtag_, [&] { fetch_next_page(); });
  }
}

std::string hashtag_listing::position() const {
  const std::string_view kind = shape_ == shape::graphql ? "graphql" : "sections";
  if (pending_.empty() && !page_cut_) {
    return more_ ? position_text(kind, next_) : std::string{};
  }
  // Posts of the current page are still to come: the next listing reads that page again.
  return last_post_position();
}

std::string hashtag_listing::last_post_position() const {
  if (!at_) return {};
  return position_text(shape_ == shape::graphql ? "graphql" : "sections", *at_);
}

std::optional<listing_page> hashtag_listing::fetch_page(const position_fields& at, post_budget& budget) {
  const std::string encoded = url_encode(hashtag_);
  if (shape_ == shape::sections) {
    const std::string form = std::string(protocol::sections_form) + "&max_id=" + url_encode(at.max_id) +
                             "&page=" + url_encode(at.page) + "&next_media_ids=" + url_encode(at.media_ids);
    const std::string path = std::string(protocol::sections_path_prefix) + encoded + std::string(protocol::sections_path_suffix);
    const std::optional<nlohmann::json> answer = api_request(*client_, path, form, hashtag_);
    if (!answer) return std::nullopt;
    return read_answer(*client_, *answer, [&](const nlohmann::json& block) { return parse_sections_block(block, budget); });
  }
  const std::optional<nlohmann::json> answer = api_request(*client_, 
      std::string(protocol::fallback_path) + encoded + "&max_id=" + url_encode(at.max_id), std::nullopt, hashtag_);
  if (!answer) return std::nullopt;
  auto parsed = read_answer(*client_, *answer, [&](const nlohmann::json& data) { return parse_graphql_page(data, budget); });
  if (!parsed) hashtag_not_found(hashtag_);
  return std::move(*parsed);
}

void hashtag_listing::take_page(listing_page&& page, const post_budget& budget) {
  // A page without a post that this run had not met would repeat forever: it ends the listing.
  more_ = budget.brought_new() && page.more_available && !page.next_max_id.empty();
  page_cut_ = budget.ran_out();
  if (!budget.brought_new()) return;
  next_ = {std::move(page.next_max_id), std::move(page.next_page), std::move(page.next_media_ids)};
  for (auto& post : page.posts) pending_.push_back(std::move(post));
}

void hashtag_listing::fetch_next_page() {
  // Only the posts that the run still needs are read: every post taken so far is in seen_.
  post_budget budget(wanted_ > seen_.size() ? wanted_ - seen_.size() : 0, seen_, &held_, &held_met_);
  std::optional<listing_page> page = fetch_page(next_, budget);
  if (!page) refuse(verdict::not_found, hashtag_);
  at_ = next_;
  take_page(std::move(*page), budget);
}

}  // namespace tagharvest
