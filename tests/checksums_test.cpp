// The checksum manifest: the record's digests of the collection's files, as sha256sum -c reads
// them.
#include "collect/files/checksums.hpp"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "collect/base/sha256.hpp"
#include "collect/base/utf8_path.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

std::string digest_of(std::string_view bytes) {
  sha256 digest;
  digest.add(bytes);
  return digest.hex();
}

TEST(checksums_text, lists_each_files_digest_post_by_post_and_leaves_out_what_it_cannot_name) {
  const std::vector<collected_post> posts = {{"B", "2", std::nullopt, {}}, {"A", "1", std::nullopt, {}}};
  const std::vector<saved_file> recorded = {
      {"a.jpg", {"A", 0, "media"}, 1, digest_of("a")},
      {"b_2.jpg", {"B", 2, "media"}, 1, digest_of("b2")},
      {"b_1.mp4", {"B", 1, "video"}, 1, digest_of("b1v")},
      {"b_1.jpg", {"B", 1, "media"}, 1, digest_of("b1")},
      {"unknown.jpg", {"B", 3, "media"}, std::nullopt, ""},     // found whole: no digest
      {"../x.jpg", {"B", 4, "media"}, 1, digest_of("x")},       // no plain name
      {"other.jpg", {"C", 0, "media"}, 1, digest_of("other")},  // a post the sheet does not list
  };
  EXPECT_EQ(checksums_text(posts, recorded), digest_of("b1") + "  b_1.jpg\n" + digest_of("b1v") + "  b_1.mp4\n" +
                                                 digest_of("b2") + "  b_2.jpg\n" + digest_of("a") + "  a.jpg\n");
}

#ifndef _WIN32
TEST(write_checksums, gives_a_manifest_that_sha256sum_checks) {
  temp_folder folder;
  std::vector<saved_file> recorded;
  const std::string names[] = {"alice_Cx9.jpg", "caf\xC3\xA9 \xE6\x97\xA5.jpg", "bob_B2.mp4"};
  for (const auto& name : names) {
    std::ofstream(folder.path() / path_from_utf8(name), std::ios::binary) << "bytes of " << name;
    recorded.push_back({name, {name.substr(0, 3), 0, "media"}, 1, digest_of("bytes of " + name)});
  }
  std::vector<collected_post> posts;
  for (const auto& name : names) posts.push_back({name.substr(0, 3), "1", std::nullopt, {}});
  write_checksums(folder.path(), posts, recorded);
  const std::string check = "cd '" + folder.path().string() + "' && sha256sum --quiet -c tagharvest-sha256.txt";
  EXPECT_EQ(std::system(check.c_str()), 0);
  std::ofstream(folder.path() / "bob_B2.mp4", std::ios::binary | std::ios::app) << "x";
  EXPECT_NE(std::system((check + " 2>/dev/null >/dev/null").c_str()), 0) << "a changed file is caught";
}
#endif

}  // namespace
