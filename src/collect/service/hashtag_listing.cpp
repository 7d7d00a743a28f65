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

hashtag_listing hashtag_listing::look_up(service_client& client, const std::string& hashtag, std::size_t wanted) {
  const std::string tag = without_leading_hashes(hashtag);
  if (tag.empty()) hashtag_not_found(tag);
  client.start_session(tag);

  std::optional<listing_page> first;
  auto kind = shape::sections;
  const std::set<std::string> none_taken;
  post_budget budget(wanted, none_taken);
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
  return hashtag_listing(client, tag, kind, wanted, std::move(*first));
}

hashtag_listing::hashtag_listing(service_client& client, std::string tag, shape kind, std::size_t wanted,
                                 listing_page&& first)
    : client_(&client), tag_(std::move(tag)), shape_(kind), wanted_(wanted) {
  more_ = first.more_available && !first.next_max_id.empty();
  next_max_id_ = std::move(first.next_max_id);
  next_page_ = std::move(first.next_page);
  next_media_ids_ = std::move(first.next_media_ids);
  for (auto& post : first.posts) pending_.push_back(std::move(post));
}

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

void hashtag_listing::fetch_next_page() {
  const std::string tag = url_encode(tag_);
  std::optional<nlohmann::json> answer;
  if (shape_ == shape::sections) {
    const std::string form = std::string(protocol::sections_form) + "&max_id=" + url_encode(next_max_id_) +
                             "&page=" + url_encode(next_page_) + "&next_media_ids=" + url_encode(next_media_ids_);
    const std::string path = std::string(protocol::sections_path_prefix) + tag + std::string(protocol::sections_path_suffix);
    answer = client_->api_request(path, form, tag_);
  } else {
    answer = client_->api_request(std::string(protocol::fallback_path) + tag + "&max_id=" + url_encode(next_max_id_),
                                  std::nullopt, tag_);
  }
  if (!answer) refuse(verdict::missing, tag_);

  // Only the posts that the run still needs are read: every post taken so far is in seen_.
  post_budget budget(wanted_ > seen_.size() ? wanted_ - seen_.size() : 0, seen_);
  listing_page page;
  if (shape_ == shape::sections) {
    page = read_answer(*client_, *answer, [&](const nlohmann::json& block) { return parse_sections_block(block, budget); });
  } else {
    auto parsed = read_answer(*client_, *answer, [&](const nlohmann::json& data) { return parse_graphql_page(data, budget); });
    if (!parsed) hashtag_not_found(tag_);
    page = std::move(*parsed);
  }
  // A page without a post that was not seen before would repeat forever: it ends the listing.
  const bool brings_new = std::any_of(page.posts.begin(), page.posts.end(),
                                      [&](const post_record& post) { return !seen_.contains(post.shortcode); });
  more_ = brings_new && page.more_available && !page.next_max_id.empty();
  if (!brings_new) return;
  next_max_id_ = std::move(page.next_max_id);
  next_page_ = std::move(page.next_page);
  next_media_ids_ = std::move(page.next_media_ids);
  for (auto& post : page.posts) pending_.push_back(std::move(post));
}

}  // namespace tagharvest
