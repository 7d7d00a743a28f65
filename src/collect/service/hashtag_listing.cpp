// The listing of a hashtag: the look-up, then one page after another as posts are taken.
#include "collect/service/hashtag_listing.hpp"

#include <algorithm>

#include "collect/base/run_error.hpp"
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

}  // namespace

namespace {

// A position is a small JSON record of our own; one that is too long, too deep or not of this
// form (an edited record, another version's) is no position, and the listing starts at the top.
constexpr std::size_t max_position_bytes = 16 * 1024;

std::string position_text(std::string_view shape, const std::string& max_id, const std::string& page,
                          const std::string& media_ids) {
  return nlohmann::json{{"shape", shape}, {"max_id", max_id}, {"page", page}, {"media_ids", media_ids}}.dump();
}

struct read_position {
  std::string shape;
  std::string max_id;
  std::string page;
  std::string media_ids;
};

std::optional<read_position> position_from(const std::string& text) {
  if (text.empty() || text.size() > max_position_bytes || nested_deeper_than(text, 2)) return std::nullopt;
  const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  if (!record.is_object()) return std::nullopt;
  read_position position;
  for (auto [key, field] : {std::pair{"shape", &position.shape}, std::pair{"max_id", &position.max_id},
                            std::pair{"page", &position.page}, std::pair{"media_ids", &position.media_ids}}) {
    const auto value = record.find(key);
    if (value == record.end() || !value->is_string()) return std::nullopt;
    *field = value->get<std::string>();
  }
  if ((position.shape != "sections" && position.shape != "graphql") || position.max_id.empty()) return std::nullopt;
  return position;
}

}  // namespace

hashtag_listing hashtag_listing::look_up(service_client& client, const std::string& hashtag, std::size_t wanted) {
  listing_start start;
  start.wanted = wanted;
  return look_up(client, hashtag, std::move(start));
}

hashtag_listing hashtag_listing::look_up(service_client& client, const std::string& hashtag, listing_start start) {
  const std::string tag = without_leading_hashes(hashtag);
  if (tag.empty()) hashtag_not_found(tag);
  client.start_session(tag);

  const std::optional<read_position> resume = position_from(start.resume_from);
  if (resume) {
    hashtag_listing listing(client, tag, resume->shape == "graphql" ? shape::graphql : shape::sections, std::move(start));
    listing.next_ = {resume->max_id, resume->page, resume->media_ids};
    try {
      if (auto answer = listing.request_page(listing.next_)) {
        post_budget budget(listing.wanted_, listing.seen_, &listing.held_);
        listing_page page = listing.read_page(*answer, budget);
        listing.at_ = listing.next_;
        listing.resumed_ = true;
        listing.take_page(std::move(page), budget);
        return listing;
      }
    } catch (const run_error& refused) {
      // A position the service no longer takes reads as not understood; every other refusal
      // (slow down, login, no connection) would meet the look-up too.
      if (refused.kind() != error_kind::bad_response) throw;
    }
    start = {listing.wanted_, std::move(listing.held_), {}};
  }

  const bool position_refused = resume.has_value();
  std::optional<listing_page> first;
  auto kind = shape::sections;
  const std::set<std::string> none_taken;
  post_budget budget(start.wanted, none_taken, &start.held);
  if (auto answer = client.api_request(std::string(protocol::look_up_path) + url_encode(tag), std::nullopt, tag)) {
    first = read_answer(client, *answer, [&](const nlohmann::json& page) { return parse_look_up(page, budget); });
  } else {
    // The look-up interface answered 404: try the older logged-out one, once.
    auto fallback = client.api_request(std::string(protocol::fallback_path) + url_encode(tag), std::nullopt, tag);
    if (!fallback) refuse(verdict::missing, tag);
    first = read_answer(client, *fallback, [&](const nlohmann::json& page) { return parse_graphql_page(page, budget); });
    kind = shape::graphql;
  }
  if (!first) hashtag_not_found(tag);
  hashtag_listing listing(client, tag, kind, std::move(start));
  listing.position_refused_ = position_refused;
  listing.more_ = first->more_available && !first->next_max_id.empty();
  listing.page_cut_ = budget.ran_out();
  listing.next_ = {std::move(first->next_max_id), std::move(first->next_page), std::move(first->next_media_ids)};
  for (auto& post : first->posts) listing.pending_.push_back(std::move(post));
  return listing;
}

hashtag_listing::hashtag_listing(service_client& client, std::string tag, shape kind, listing_start start)
    : client_(&client), tag_(std::move(tag)), shape_(kind), wanted_(start.wanted), held_(std::move(start.held)) {}

std::optional<post_record> hashtag_listing::next() {
  for (;;) {
    while (!pending_.empty()) {
      post_record post = std::move(pending_.front());
      pending_.pop_front();
      // The listing repeats posts across pages; a post already taken does not count again.
      if (seen_.insert(post.shortcode).second) return post;
    }
    if (!more_) return std::nullopt;
    fetch_next_page();
  }
}

std::string hashtag_listing::position() const {
  const std::string_view kind = shape_ == shape::graphql ? "graphql" : "sections";
  if (pending_.empty() && !page_cut_) {
    return more_ ? position_text(kind, next_.max_id, next_.page, next_.media_ids) : std::string{};
  }
  // Posts of the current page are still to come: the next listing reads that page again.
  return page_position();
}

std::string hashtag_listing::page_position() const {
  if (!at_) return {};
  return position_text(shape_ == shape::graphql ? "graphql" : "sections", at_->max_id, at_->page, at_->media_ids);
}

std::optional<nlohmann::json> hashtag_listing::request_page(const cursor& at) {
  const std::string tag = url_encode(tag_);
  if (shape_ == shape::sections) {
    const std::string form = std::string(protocol::sections_form) + "&max_id=" + url_encode(at.max_id) +
                             "&page=" + url_encode(at.page) + "&next_media_ids=" + url_encode(at.media_ids);
    const std::string path = std::string(protocol::sections_path_prefix) + tag + std::string(protocol::sections_path_suffix);
    return client_->api_request(path, form, tag_);
  }
  return client_->api_request(std::string(protocol::fallback_path) + tag + "&max_id=" + url_encode(at.max_id),
                              std::nullopt, tag_);
}

listing_page hashtag_listing::read_page(const nlohmann::json& answer, post_budget& budget) {
  if (shape_ == shape::sections) {
    return read_answer(*client_, answer, [&](const nlohmann::json& block) { return parse_sections_block(block, budget); });
  }
  auto parsed = read_answer(*client_, answer, [&](const nlohmann::json& data) { return parse_graphql_page(data, budget); });
  if (!parsed) hashtag_not_found(tag_);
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
  const std::optional<nlohmann::json> answer = request_page(next_);
  if (!answer) refuse(verdict::missing, tag_);
  // Only the posts that the run still needs are read: every post taken so far is in seen_.
  post_budget budget(wanted_ > seen_.size() ? wanted_ - seen_.size() : 0, seen_, &held_);
  listing_page page = read_page(*answer, budget);
  at_ = next_;
  take_page(std::move(page), budget);
}

}  // namespace tagharvest
