// The sentences of the service's and the network's refusals.
#include "collect/service/refusals.hpp"

#include <gtest/gtest.h>

#include "support/run_error_of.hpp"

namespace {

using namespace tagharvest;
using namespace std::chrono_literals;
using tagharvest::testing::run_error_of;

// not_found and retired share one kind and one opening, so a person reads the same refusal for
// both verdicts. Each other verdict in the table has a kind of its own.
TEST(refuse, each_refusal_has_its_kind_and_sentence) {
  struct {
    verdict meaning;
    error_kind kind;
    const char* begins;
  } cases[] = {
      {verdict::blocked, error_kind::blocked, "The service has flagged this network"},
      {verdict::login_required, error_kind::login_required, "The service shows #sunset only to signed-in users"},
      {verdict::not_found, error_kind::retired, "The service did not find the hashtag \"sunset\", or it has retired"},
      {verdict::retired, error_kind::retired, "The service did not find the hashtag \"sunset\", or it has retired"},
      {verdict::transient, error_kind::unreachable, "Cannot reach the service: it keeps failing."},
      {verdict::bad_response, error_kind::bad_response, "The service answered in a form Tagharvest does not understand."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(verdict_name(c.meaning));
    const auto error = run_error_of([&] { refuse(c.meaning, "sunset"); });
    // Ends the test here when no error came back, because the checks below dereference the result.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), c.kind);
    EXPECT_TRUE(std::string(error->what()).starts_with(c.begins)) << error->what();
    // Where the service will not list the hashtag to anonymous callers, the person's own browser
    // still can: the sentence points to the import.
    const bool points_to_import = std::string(error->what()).find("--from-capture") != std::string::npos;
    // Comparing two booleans catches both mistakes: a refusal that lacks the hint and one that has
    // it without cause. In the table, login_required, not_found and retired must have it; blocked,
    // transient and bad_response must not.
    EXPECT_EQ(points_to_import, c.kind == error_kind::login_required || c.kind == error_kind::retired) << error->what();
  }
}

TEST(rate_limited, says_the_wait_in_whole_minutes_or_hours) {
  struct {
    // The rows sit on the edges of the wording: 0ms still says 1 minute, 61s rounds up to 2, an
    // exact 15 minutes stays 15, and 121 minutes gives no number at all.
    std::chrono::milliseconds wait;
    const char* says;
  } cases[] = {
      {0ms, "The service asks us to slow down. Try again in about 1 minute."},
      {61s, "The service asks us to slow down. Try again in about 2 minutes."},
      {15min, "The service asks us to slow down. Try again in about 15 minutes."},
      {121min, "The service asks us to slow down. Try again later, in a few hours."},
  };
  for (const auto& c : cases) {
    const auto error = run_error_of([&] { rate_limited(c.wait); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), error_kind::rate_limited);
    EXPECT_STREQ(error->what(), c.says);
  }
}

TEST(hashtag_not_found, asks_for_a_hashtag_when_it_is_empty) {
  EXPECT_STREQ(run_error_of([] { hashtag_not_found(""); })->what(), "Type a hashtag to search for; it is empty.");
  EXPECT_STREQ(run_error_of([] { hashtag_not_found("sunset"); })->what(), "The service does not know the hashtag \"sunset\".");
}

TEST(network_refusal, names_what_the_network_refused_and_nothing_else) {
  using reason = transport_error::reason;
  // The second argument is the detail of the failure. The sentence for a failed secure connection
  // repeats it in parentheses, so "certificate" must appear in the text checked below.
  const auto tls = network_refusal(transport_error(reason::secure_connection_failed, "certificate"));
  ASSERT_TRUE(tls);
  EXPECT_EQ(tls->kind(), error_kind::unreachable);
  EXPECT_TRUE(std::string(tls->what()).starts_with("The secure connection to the service failed (certificate)"));
  const auto proxy = network_refusal(transport_error(reason::proxy_refused, "407"));
  ASSERT_TRUE(proxy);
  EXPECT_TRUE(std::string(proxy->what()).starts_with("The proxy server of this network refused"));
  // For these reasons the result must be empty rather than a general sentence, so a caller can
  // tell that network_refusal has nothing to say about the failure.
  for (const auto other : {reason::no_connection, reason::other, reason::timed_out, reason::interrupted, reason::too_large}) {
    EXPECT_FALSE(network_refusal(transport_error(other, "x")));
  }
}

}  // namespace
