// Rows of a post: file names, links, caption and joined hashtags.
#include "collect/run/media_rows.hpp"

#include "collect/base/run_error.hpp"
#include "collect/base/text.hpp"
#include "collect/base/translation.hpp"
#include "collect/files/file_names.hpp"
#include "collect/service/service_protocol.hpp"

namespace tagharvest {
namespace {

// Folds an empty text into an absent one, so that rows_of_post hands its rows one form of "no user
// name" and one of "no caption".
std::optional<std::string> present_unless_empty(const std::optional<std::string>& value) {
  if (!value || value->empty()) return std::nullopt;
  return value;
}

// A missing list and an empty one both give nothing rather than an empty text. The tags "sun" and
// "sea" become "sun, sea".
std::optional<std::string> joined_hashtags(const post_record& post) {
  if (!post.caption_hashtags || post.caption_hashtags->empty()) return std::nullopt;
  std::string joined;
  for (const auto& tag : *post.caption_hashtags) {
    if (!joined.empty()) joined += ", ";
    joined += tag;
  }
  return joined;
}

// A list that could not be read throws before any item is made, so a post is not taken with only
// some of its files.
std::vector<media_item> sidecar_items(const post_record& post, const std::string& stem) {
  if (!post.items_problem.empty()) throw run_error(error_kind::bad_response, post.items_problem);
  std::vector<media_item> items;
  for (const auto& item : post.items) {
    // The number comes from the items made so far, so the first gets "_1". files_of_post counts
    // its slots from 1 as well, and the two must stay in step.
    const std::string item_stem = stem + "_" + std::to_string(items.size() + 1);
    // A video address counts only on an item marked as a video. A video item without one is kept
    // as its picture alone, with an empty video_file_name, and does not throw.
    const auto& video_url = item.is_video ? item.video_url : std::nullopt;
    items.push_back({safe_file_name(item_stem + ".jpg"), item.display_url, video_url,
                     video_url ? safe_file_name(item_stem + ".mp4") : std::string{}});
  }
  return items;
}

}  // namespace

std::string safe_file_name(std::string name) { return is_device_name(name) ? "_" + name : name; }

bool is_multi_media(const post_record& post) { return post.type_name == protocol::sidecar_type; }

std::string file_name_user(const post_record& post) {
  return post.owner_username.value_or(std::string{});
}

// The user "ann" and the code "Cx9" give the stem "ann_Cx9"; without a user name it is "_Cx9". A
// single video is returned even when its address is missing: files_of_post is what refuses it, so
// rows can still be made.
std::vector<media_item> media_items(const post_record& post) {
  const std::string stem = file_name_user(post) + "_" + post.shortcode;
  if (is_multi_media(post)) return sidecar_items(post, stem);
  if (!post.is_video) return {{safe_file_name(stem + ".jpg"), post.media_url, std::nullopt, {}}};
  return {{safe_file_name(stem + ".mp4"), post.media_url, post.video_url, {}}};
}

std::vector<media_file> files_of_post(const post_record& post) {
  std::vector<media_file> files;
  // Slot numbers are 0 for a single-media post and run from 1 for a multi-media one.
  int item = is_multi_media(post) ? 1 : 0;
  for (const auto& media : media_items(post)) {
    const file_slot slot{post.shortcode, item, "media"};
    if (is_multi_media(post)) {
      files.push_back({media.file_name, media.media_url, slot});
      // The video shares its picture's item number and differs by "video" in the slot, so the
      // number moves on only after both. The final false keeps it out of the rows.
      if (media.video_url) files.push_back({media.video_file_name, *media.video_url, {post.shortcode, item, "video"}, false});
      ++item;
    } else if (post.is_video) {
      if (!media.video_url) {
        //: %1 is a post's code.
        throw run_error(error_kind::bad_response,
                        filled(translated("media_rows", "The service listed the video %1 without its video address, so "
                                                        "it cannot be saved."),
                               {shown_value(post.shortcode)}));
      }
      files.push_back({media.file_name, *media.video_url, slot});
    } else {
      files.push_back({media.file_name, media.media_url, slot});
    }
  }
  return files;
}

std::vector<media_row> rows_of_post(const post_record& post, std::string_view service_url) {
  const auto username = present_unless_empty(post.owner_username);
  // Kept once for all the rows of the post.
  const shared_text caption = present_unless_empty(post.caption);
  const shared_text description = joined_hashtags(post);
  const std::string profile_url = protocol::profile_url(service_url, username.value_or(std::string{}));
  const auto items = media_items(post);
  const std::string embed_url = protocol::embed_url(service_url, post.shortcode);

  std::vector<media_row> rows;
  rows.reserve(items.size());
  for (const auto& item : items) {
    // For a single video the row names the ".mp4" file but carries media_url, the display address,
    // not the video's own.
    rows.push_back({item.file_name, username, profile_url, item.media_url, embed_url, caption,
                    description});
  }
  return rows;
}

collected_post collected_post_of(const post_record& post, std::string_view service_url, std::vector<std::string> names) {
  std::vector<media_row> rows = rows_of_post(post, service_url);
  // Replaces the names that media_items made with those given, by position. Stopping at the
  // shorter list keeps the indexes in range: with three rows and two names, the third row keeps
  // its made name.
  for (std::size_t row = 0; row < rows.size() && row < names.size(); ++row) rows[row].file_name = std::move(names[row]);
  return {post.shortcode, post.id, post.taken_at, std::move(rows)};
}

}  // namespace tagharvest
