// The bookkeeping of the posts a run took: their files left, and what the record holds.
#include "collect/run/taken_posts.hpp"

#include <algorithm>

namespace tagharvest {

std::size_t taken_posts::add(collected_post post, std::size_t files, std::size_t files_to_fetch, std::string position,
                             std::size_t place) {
  posts_.push_back({std::move(post), files, files_to_fetch, std::move(position), place, false});
  // No file_saved call will bring such a post to zero, so it is reported here, after the push that
  // lets saved_posts() count it.
  if (files_to_fetch == 0) {
    context_.send_progress({.what = progress_event::type::post_saved, .saved_posts = static_cast<std::int64_t>(saved_posts())});
  }
  return posts_.size() - 1;
}

void taken_posts::file_saved(std::size_t number) {
  taken& post = posts_.at(number);
  // The count is unsigned: one more decrement at 0 would wrap it to a huge number and make a saved
  // post look unfinished.
  if (post.files_left == 0) return;
  if (--post.files_left == 0) {
    context_.send_progress({.what = progress_event::type::post_saved, .saved_posts = static_cast<std::int64_t>(saved_posts())});
  }
}

void taken_posts::record_saved(collection_record& record) {
  std::vector<saved_post> batch;
  for (auto& post : posts_) {
    if (post.files_left > 0 || post.recorded) continue;
    post.recorded = true;
    // The post is copied, not moved, because saved() still hands it out afterwards.
    batch.push_back({post.place, post.post});
  }
  record.add_posts(batch);
}

std::vector<collected_post> taken_posts::saved() const {
  std::vector<collected_post> saved;
  for (const auto& post : posts_) {
    if (post.files_left == 0) saved.push_back(post.post);
  }
  return saved;
}

std::size_t taken_posts::saved_posts() const {
  return static_cast<std::size_t>(
      std::count_if(posts_.begin(), posts_.end(), [](const taken& post) { return post.files_left == 0; }));
}

std::size_t taken_posts::saved_files() const {
  std::size_t files = 0;
  for (const auto& post : posts_) {
    // Adds the post's full number of files, including those that did not need fetching.
    if (post.files_left == 0) files += post.files;
  }
  return files;
}

std::string taken_posts::position_to_go_on(const std::string& listing_position) const {
  for (const auto& post : posts_) {
    // With posts 0 and 2 saved but 1 not, this gives post 1's position, even though a later
    // listing then meets post 2 again.
    if (post.files_left > 0) return post.position;
  }
  return listing_position;
}

}  // namespace tagharvest
