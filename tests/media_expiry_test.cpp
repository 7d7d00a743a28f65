// The expiry a signed media address carries, and the content network's word for an expired one.
#include "collect/service/media_expiry.hpp"

#include <gtest/gtest.h>

namespace {

using namespace tagharvest;

TEST(media_expiry, reads_the_hex_unix_time_of_the_oe_field_and_nothing_else) {
  const struct {
    const char* url;
    std::optional<std::int64_t> expiry;
  } cases[] = {
      {"https://scontent.cdninstagram.com/v/t51/x.jpg?stp=dst&_nc_ht=a&oh=00_AY&oe=6760A1B2", 0x6760A1B2},
      {"https://scontent.cdninstagram.com/x.jpg?oe=6760a1b2&oh=1", 0x6760A1B2},  // either case of digits
      {"https://scontent.cdninstagram.com/x.jpg?noe=6760A1B2", std::nullopt},    // another field's name
      {"https://scontent.cdninstagram.com/x.jpg?oe=", std::nullopt},
      {"https://scontent.cdninstagram.com/x.jpg?oe=67G0", std::nullopt},         // not hexadecimal
      {"https://scontent.cdninstagram.com/x.jpg?oe=FFFFFFFFFFFFFFFFF", std::nullopt},  // 17 digits
      {"https://scontent.cdninstagram.com/x.jpg?oe=FFFFFFFFFFFF", std::nullopt},  // beyond the year 9999
      {"https://scontent.cdninstagram.com/x.jpg#oe=6760A1B2", std::nullopt},     // in the fragment
      {"https://scontent.cdninstagram.com/oe=6760A1B2/x.jpg", std::nullopt},     // in the path
      {"https://scontent.cdninstagram.com/x.jpg", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(media_address_expiry(c.url), c.expiry);
  }
}

TEST(media_expiry, an_address_expires_after_its_second_and_one_without_an_expiry_never_does) {
  const auto at = [](std::int64_t seconds) { return std::chrono::system_clock::time_point(std::chrono::seconds(seconds)); };
  const std::string url = "https://x.fbcdn.net/a.mp4?oe=64000000";
  EXPECT_FALSE(media_address_expired(url, at(0x64000000)));
  EXPECT_TRUE(media_address_expired(url, at(0x64000001)));
  EXPECT_FALSE(media_address_expired("https://x.fbcdn.net/a.mp4", at(0x7FFFFFFF)));
}

TEST(media_expiry, tells_the_content_networks_refusal_of_a_signature_from_other_refusals) {
  EXPECT_TRUE(says_signature_expired("URL signature expired"));
  EXPECT_TRUE(says_signature_expired("Bad URL hash"));
  EXPECT_FALSE(says_signature_expired("Forbidden"));
  EXPECT_FALSE(says_signature_expired(""));
  // A page that only mentions the words far down is no such refusal.
  EXPECT_FALSE(says_signature_expired(std::string(5000, ' ') + "URL signature expired"));
}

}  // namespace
