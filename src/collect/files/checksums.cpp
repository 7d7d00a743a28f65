// The checksum manifest, from the record's digests of the collection's files.
#include "collect/files/checksums.hpp"

#include <algorithm>
#include <map>

#include "collect/base/utf8_path.hpp"
#include "collect/files/file_names.hpp"
#include "collect/files/output_folders.hpp"

namespace tagharvest {

std::string checksums_text(const std::vector<collected_post>& posts, const std::vector<saved_file>& recorded) {
  std::map<std::string, std::vector<const saved_file*>> by_post;
  for (const auto& file : recorded) {
    if (!file.sha256.empty() && is_plain_file_name(file.file_name)) by_post[file.slot.shortcode].push_back(&file);
  }
  std::string text;
  for (const auto& post : posts) {
    auto files = by_post[post.shortcode];
    std::sort(files.begin(), files.end(), [](const saved_file* a, const saved_file* b) {
      return std::tie(a->slot.item, a->slot.part) < std::tie(b->slot.item, b->slot.part);
    });
    for (const saved_file* file : files) text += file->sha256 + "  " + file->file_name + "\n";
  }
  return text;
}

void write_checksums(const std::filesystem::path& folder, const std::vector<collected_post>& posts,
                     const std::vector<saved_file>& recorded) {
  write_whole_file(folder / path_from_utf8(checksums_name), checksums_text(posts, recorded), "the checksum manifest");
}

void remove_checksums_leftovers(const std::filesystem::path& folder) {
  remove_write_leftovers(folder / path_from_utf8(checksums_name));
}

}  // namespace tagharvest
