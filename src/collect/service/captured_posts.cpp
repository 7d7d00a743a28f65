// The captures' posts merged into one source.
#include "collect/service/captured_posts.hpp"

#include <algorithm>
#include <map>

namespace tagharvest {
namespace {

// How much of a post a copy tells: its media first (a grid's copy may lack a carousel's items or
// a video's address), then the texts and the time.
int richness(const post_record& post) {
  int score = 0;
  if (!post.media_url.empty()) score += 8;
  if (post.video_url) score += 8;
  score += static_cast<int>(std::min<std::size_t>(post.items.size(), 100)) * 16;
  if (post.items_problem.empty() && post.type_name != "GraphSidecar") score += 1;
  if (post.owner_username) score += 4;
  if (post.caption) score += 2;
  if (post.taken_at) score += 2;
  if (!post.id.empty()) score += 1;
  return score;
}

}  // namespace

bool richer_post(const post_record& candidate, const post_record& kept) { return richness(candidate) > richness(kept); }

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
