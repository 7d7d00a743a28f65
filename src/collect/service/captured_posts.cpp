// The captures' posts merged into one source.
#include "collect/service/captured_posts.hpp"

#include <algorithm>
#include <map>

namespace tagharvest {
// Merges the captures' posts up front into one list, which next() then hands out in order,
// stepping over held shortcodes. The map gives each shortcode's index in that list, so a richer
// copy met later replaces the record but keeps the first copy's place. Media look-ups don't use
// the list: they ask the captures in order, through the stored pointer, and the first that answers
// wins.
captured_posts::captured_posts(const std::vector<browser_capture>& captures, std::set<std::string> held)
    : captures_(&captures), held_(std::move(held)) {
  std::map<std::string, std::size_t, std::less<>> place;
  for (const browser_capture& capture : captures) {
    for (const post_record& post : capture.posts()) {
      const auto [at, added] = place.try_emplace(post.shortcode, posts_.size());
      if (added) {
        posts_.push_back(post);
      } else if (richer_post(post, posts_[at->second])) {
        posts_[at->second] = post;
      }
    }
  }
}

std::optional<post_record> captured_posts::next() {
  while (next_ < posts_.size()) {
    post_record& post = posts_[next_++];
    if (held_.contains(post.shortcode)) {
      ++passed_over_;
      continue;
    }
    // Moving leaves a spent record in its slot, so found() still counts it; next_ is already past
    // it.
    return std::move(post);
  }
  return std::nullopt;
}

bool captured_posts::holds_media_body(const std::string& url) const {
  for (const browser_capture& capture : *captures_) {
    if (capture.holds_media_body(url)) return true;
  }
  return false;
}

std::optional<std::string> captured_posts::media_body(const std::string& url) const {
  for (const browser_capture& capture : *captures_) {
    if (auto body = capture.media_body(url)) return body;
  }
  return std::nullopt;
}

}  // namespace tagharvest
