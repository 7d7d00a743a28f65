// Runs over HTTPS against the fake service with a certificate authority of the test's own:
// trusted, it works, also where the certificate's revocation cannot be checked; untrusted, as
// behind a proxy that inspects secure connections, the run says what failed.
#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "collect/run/scrape.hpp"
#include "support/fake_service.hpp"
#include "support/run_error_of.hpp"
#include "support/temp_files.hpp"
#include "support/test_certificates.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

TEST(secure_connection, trusted_runs_and_untrusted_says_what_failed) {
  if (!fake_service::can_serve_tls()) GTEST_SKIP() << "this build's cpp-httplib has no TLS";
  temp_folder folder;
  const auto certificates = make_test_certificates(folder.path());
  fake_service service(certificates.server);
  ASSERT_EQ(service.url().rfind("https://", 0), 0u);
  service.set_look_up(look_up_answer({api_item(service, {.code = "A1"})}, ""));

  run_options options;
  options.output_root = folder.path();
  options.service_url = service.url();
  options.pause = 0ms;
  options.http.ca_file = certificates.authority.string();
  run_context context;
  context.sleep = [](std::chrono::milliseconds, std::stop_token) { return true; };
  // Trusted: the certificate names revocation servers that do not answer, and the run goes on.
  EXPECT_EQ(scrape_hashtag("sunset", "1", options, context).posts, 1);
  EXPECT_EQ(file_bytes(folder.path() / "images/#sunset/alice_A1.jpg"), fake_service::media_bytes("/media/A1.jpg"));

  // Untrusted: the system's authorities do not know the test's.
  options.http.ca_file.clear();
  const auto failure = run_error_of([&] { scrape_hashtag("sunset", "1", options, context); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->kind(), error_kind::unreachable);
  const std::string message = failure->what();
  EXPECT_EQ(message.rfind("The secure connection to the service failed (", 0), 0u) << message;
  EXPECT_NE(message.find("a proxy or firewall that inspects secure connections can cause this"), std::string::npos)
      << message;
}

}  // namespace
