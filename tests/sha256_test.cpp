// SHA-256 by the maintained library underneath: the standard's vectors, piece by piece, and a
// file read back.
#include "collect/base/sha256.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;

// The 56-byte message leaves no room in its 64-byte block for the padding and length, so it needs
// a second one. Pieces of 4,093 bytes are not a multiple of 64 and so end inside blocks.
TEST(sha256, gives_the_standards_digests_however_the_bytes_are_cut) {
  struct {
    std::string bytes;
    const char* digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, 20));
    sha256 whole;
    whole.add(c.bytes);
    EXPECT_EQ(whole.hex(), c.digest);
    sha256 pieces;
    for (std::size_t at = 0; at < c.bytes.size(); at += 4093) pieces.add(std::string_view(c.bytes).substr(at, 4093));
    EXPECT_EQ(pieces.hex(), c.digest);
    // Taking the digest resets the object, so a second hex() with nothing added gives the digest
    // of empty input, cases[0].
    EXPECT_EQ(pieces.hex(), cases[0].digest) << "it starts over after a digest";
  }
}

TEST(sha256, reads_a_file_whole_and_says_when_it_cannot) {
  temp_folder folder;
  // The unnamed stream closes at the end of this statement, so the bytes are on file before they
  // are read.
  std::ofstream(folder.path() / "abc.txt", std::ios::binary) << "abc";
  EXPECT_EQ(sha256_of_file(folder.path() / "abc.txt"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(sha256_of_file(folder.path() / "missing.txt"), std::nullopt);
}

// The hex digits are decoded to bytes first: 4d61 is two bytes and needs one "=", 4d616e is three
// and needs none.
TEST(base64_of_hex, writes_the_bytes_as_a_content_security_policy_wants_them) {
  EXPECT_EQ(base64_of_hex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"),
            "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
  EXPECT_EQ(base64_of_hex("4d61"), "TWE=");
  EXPECT_EQ(base64_of_hex("4d616e"), "TWFu");
}

}  // namespace
