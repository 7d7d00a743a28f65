// Web addresses: what an address is made of, whether it carries a password, and encoding.
#include "collect/net/url.hpp"

#include <gtest/gtest.h>

namespace {

using namespace tagharvest;

TEST(parse_url, reads_http_and_https_addresses_alone_with_their_origin_in_lower_case) {
  struct {
    const char* address;
    std::optional<url_parts> parts;
  } cases[] = {
      {"https://Www.Instagram.COM/p/Cx9/?x=1", url_parts{"https", "www.instagram.com", 443, "/p/Cx9/"}},
      {"HTTP://127.0.0.1:8080", url_parts{"http", "127.0.0.1", 8080, "/"}},
      {"https://[::1]/a", url_parts{"https", "[::1]", 443, "/a"}},
      {"file:///etc/passwd", std::nullopt},
      {"ftp://host/x", std::nullopt},
      {"/relative/path", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    const auto parts = parse_url(c.address);
    ASSERT_EQ(parts.has_value(), c.parts.has_value());
    if (!parts) continue;
    EXPECT_EQ(parts->scheme, c.parts->scheme);
    EXPECT_EQ(parts->host, c.parts->host);
    EXPECT_EQ(parts->port, c.parts->port);
    EXPECT_EQ(parts->path, c.parts->path);
  }
  EXPECT_TRUE(parse_url("https://a.test/x")->same_origin(*parse_url("https://A.test:443/y")));
  EXPECT_FALSE(parse_url("https://a.test/")->same_origin(*parse_url("http://a.test/")));
  EXPECT_FALSE(parse_url("https://a.test/")->same_origin(*parse_url("https://a.test:8443/")));
}

TEST(holds_credentials, finds_a_user_name_or_password_before_the_host_only) {
  EXPECT_TRUE(holds_credentials("https://user:secret@service.test/"));
  EXPECT_TRUE(holds_credentials("http://user@service.test"));
  EXPECT_FALSE(holds_credentials("https://service.test/@alice"));
  EXPECT_FALSE(holds_credentials("https://service.test/?mail=a@b.test"));
}

TEST(url_encode, keeps_the_unreserved_and_encodes_the_rest_as_utf8) {
  EXPECT_EQ(url_encode("sunset"), "sunset");
  EXPECT_EQ(url_encode("a b&c=d/e"), "a%20b%26c%3Dd%2Fe");
  EXPECT_EQ(url_encode("\xE6\x97\xA5"), "%E6%97%A5");
  EXPECT_EQ(url_encode("-._~"), "-._~");
}

}  // namespace
