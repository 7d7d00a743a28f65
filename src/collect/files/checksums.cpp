// The checksum manifest, from the record's digests of the collection's files.
#include "collect/files/checksums.hpp"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "collect/base/utf8_path.hpp"
#include "collect/files/file_names.hpp"
#include "collect/files/output_folders.hpp"

namespace tagharvest {

// Groups the usable records by shortcode, then walks `posts`, so that the order of the posts
// decides the manifest's and records of other posts drop out. The map points into `recorded` and
// copies no file.
std::string checksums_text(const std::vector<collected_post>& posts, const std::vector<saved_file>& recorded) {
  // Views of the shortcodes in `recorded`, which outlives these.
  std::unordered_map<std::string_view, std::vector<const saved_file*>> by_post;
  std::size_t bytes = 0;
  for (const auto& file : recorded) {
    if (!file.sha256.empty() && is_plain_file_name(file.file_name)) {
      by_post[file.slot.shortcode].push_back(&file);
      // Three more for the two spaces and the newline: a 64-digit digest and a name of nine bytes
      // take 76.
      bytes += file.sha256.size() + file.file_name.size() + 3;
    }
  }
  std::string text;
  text.reserve(bytes);
  for (const auto& post : posts) {
    const auto found = by_post.find(post.shortcode);
    if (found == by_post.end()) continue;
    // A copy of the pointers, so that sorting leaves the map as it was.
    auto files = found->second;
    std::sort(files.begin(), files.end(), [](const saved_file* a, const saved_file* b) {
      // Parts compare as text, so within one item "media" comes before "video".
      return std::tie(a->slot.item, a->slot.part) < std::tie(b->slot.item, b->slot.part);
    });
    for (const saved_file* file : files) {
      text += file->sha256;
      text += "  ";
      text += file->file_name;
      text += '\n';
    }
  }
  return text;
}

void write_checksums(const std::filesystem::path& folder, const std::vector<collected_post>& posts,
                     const std::vector<saved_file>& recorded) {
  // The whole text is built in memory before the write begins.
  write_whole_file(folder / path_from_utf8(checksums_name), checksums_text(posts, recorded), "the checksum manifest");
}

void remove_checksums_leftovers(const std::filesystem::path& folder) {
  remove_write_leftovers(folder / path_from_utf8(checksums_name));
}

}  // namespace tagharvest
