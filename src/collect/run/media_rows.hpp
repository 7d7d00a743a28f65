// Turns a post into its spreadsheet rows, one per saved media file, and into the files to save.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collect/files/collection_record.hpp"
#include "collect/files/media_row.hpp"
#include "collect/service/post_record.hpp"

namespace tagharvest {

/// One media item of a post: the file that its row names, and the addresses to fetch it from.
struct media_item {
  std::string file_name;  ///< in the hashtag's folder, as the row lists it
  std::string media_url;  ///< the display address: a picture, or a video's preview picture
  /// The video's address, when the item is a video and the service gave one.
  std::optional<std::string> video_url;
  /// Where the video of a multi-media post's item is saved beside its picture ("<name>.mp4");
  /// empty for a single-media post, whose one file is the video itself.
  std::string video_file_name;
};

/// True when the post holds several media items (type name exactly "GraphSidecar").
bool is_multi_media(const post_record& post);

/// The user name as it stands in file names and profile links: an absent name is empty, so a
/// post without a readable owner never names some other account.
std::string file_name_user(const post_record& post);

/// `name` as a file name that opens the same file on every system: a name whose part before the
/// first dot is a device name that Windows reserves (is_device_name) gets "_" in front:
/// "con.artist_Cx9.jpg" -> "_con.artist_Cx9.jpg".
std::string safe_file_name(std::string name);

/// The post's media items in order. A single photo is "<user>_<code>.jpg", a video
/// "<user>_<code>.mp4"; a multi-media post's items are "<user>_<code>_<i>.jpg" from i = 1, and
/// a video among them has its video saved as "<user>_<code>_<i>.mp4"; each name as
/// safe_file_name() makes it.
/// Throws run_error (bad response), with the post's items_problem, when the service's list of a
/// multi-media post's items could not be read.
std::vector<media_item> media_items(const post_record& post);

/// One file of a post: its own name, where to fetch it, which file of the post it is, and whether
/// a row lists it (the video beside a picture of a multi-media post is saved but not listed).
struct media_file {
  std::string name;
  std::string url;
  file_slot slot;
  bool listed = true;
};

/// The files to save for a post, in the order of its rows: each media item's file, and beside
/// the picture of a video in a multi-media post its video. Throws run_error (bad response) for
/// a video without its video address.
std::vector<media_file> files_of_post(const post_record& post);

/// The rows of one post, one per media item, sharing the post's user, links, caption and
/// hashtags. `service_url` is the site address without a trailing slash.
std::vector<media_row> rows_of_post(const post_record& post, std::string_view service_url);

/// The post as the record keeps it: its rows, each naming its file by `names`, in order.
collected_post collected_post_of(const post_record& post, std::string_view service_url, std::vector<std::string> names);

}  // namespace tagharvest
