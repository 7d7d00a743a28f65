// Proxy lists and bypass lists as Windows keeps them, and the run's choice per origin.
#include "collect/net/proxy.hpp"

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace tagharvest;

TEST(proxy_for_scheme, reads_every_form_that_internet_options_writes) {
  struct {
    const char* list;
    const char* scheme;
    const char* proxy;
  } cases[] = {
      {"proxy.corp.example:8080", "https", "http://proxy.corp.example:8080"},
      {"proxy.corp.example:8080", "http", "http://proxy.corp.example:8080"},
      {"http=web.corp:80;https=secure.corp:443", "https", "http://secure.corp:443"},
      {"http=web.corp:80;https=secure.corp:443", "http", "http://web.corp:80"},
      {"HTTPS=Secure.corp:443", "https", "http://Secure.corp:443"},
      {"http=web.corp:80", "https", ""},  // none named for https: direct
      {"ftp=files.corp:21;socks=socks.corp:1080", "https", "socks4://socks.corp:1080"},
      {"first.corp:3128; second.corp:3128", "https", "http://first.corp:3128"},  // a script's list: the first
      {"http://explicit.corp:8080", "https", "http://explicit.corp:8080"},
      {"https=", "https", ""},
      {"", "https", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " for " + c.scheme);
    EXPECT_EQ(proxy_for_scheme(c.list, c.scheme), c.proxy);
  }
}

TEST(bypassed, local_names_wildcards_addresses_and_ports) {
  const char* list = "<local>;*.corp.example; 10.*,intranet.example:8080;https://vpn.example";
  struct {
    const char* host;
    bool bypassed;
  } cases[] = {
      {"fileserver", true},  // <local>: no dot
      {"wiki.corp.example", true},
      {"WIKI.Corp.Example", true},
      {"corp.example", false},  // "*." wants something before the dot
      {"10.1.2.3", true},
      {"110.1.2.3", false},
      {"intranet.example", true},
      {"vpn.example", true},
      {"www.instagram.com", false},
      {"127.0.0.1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(bypassed(c.host, list), c.bypassed) << c.host;
  EXPECT_FALSE(bypassed("fileserver", ""));
  EXPECT_TRUE(bypassed("anything.at.all", "*"));
}

TEST(without_credentials, keeps_the_address_only) {
  EXPECT_EQ(without_credentials("http://user:secret@proxy.corp:8080"), "http://proxy.corp:8080");
  EXPECT_EQ(without_credentials("proxy.corp:8080"), "proxy.corp:8080");
  EXPECT_EQ(without_credentials("user:secret@proxy.corp:8080"), "proxy.corp:8080");
}

// Sets or clears an environment variable for the test's process.
void set_environment(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value ? value : "");
#else
  if (value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
#endif
}

class proxy_resolver_test : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
      set_environment(name, nullptr);
    }
  }
  void TearDown() override {
    set_environment("https_proxy", nullptr);
    for (const auto& [name, value] : saved_) set_environment(name.c_str(), value.c_str());
  }

  std::vector<std::string> asked;
  std::vector<std::string> log;
  system_proxy_function system = [this](const std::string& url) -> std::optional<proxy_choice> {
    asked.push_back(url);
    if (url.find("bypassed.example") != std::string::npos) return proxy_choice{"", "system settings: bypassed"};
    return proxy_choice{"http://user:secret@proxy.corp:8080", "system settings"};
  };
  std::function<void(const std::string&)> note = [this](const std::string& line) { log.push_back(line); };

 private:
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(proxy_resolver_test, asks_the_system_once_per_origin_and_logs_no_credential) {
  proxy_resolver proxies(system, note);
  EXPECT_EQ(proxies.proxy_for("https://www.example.com/api/v1/tags/"), "http://user:secret@proxy.corp:8080");
  EXPECT_EQ(proxies.proxy_for("https://www.example.com/explore/"), "http://user:secret@proxy.corp:8080");
  EXPECT_EQ(proxies.proxy_for("https://bypassed.example/a.jpg"), "");
  EXPECT_EQ(asked.size(), 2u);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "proxy for https://www.example.com:443: http://proxy.corp:8080 (system settings)");
  EXPECT_EQ(log[1], "proxy for https://bypassed.example:443: direct (system settings: bypassed)");
}

TEST_F(proxy_resolver_test, the_environment_wins_and_a_system_without_settings_leaves_it_to_curl) {
  set_environment("https_proxy", "http://env.proxy:3128");
  proxy_resolver from_environment(system, note);
  EXPECT_EQ(from_environment.proxy_for("https://www.example.com/"), std::nullopt);
  EXPECT_TRUE(asked.empty());
  set_environment("https_proxy", nullptr);

  proxy_resolver no_settings([](const std::string&) { return std::optional<proxy_choice>{}; }, note);
  EXPECT_EQ(no_settings.proxy_for("https://www.example.com/"), std::nullopt);
}

}  // namespace
