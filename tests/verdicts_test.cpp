// What an answer of the service means, before any retry, and the repair of a lone surrogate.
#include "collect/service/service_answers.hpp"

#include <gtest/gtest.h>

#include "support/fake_service.hpp"

namespace {

using namespace tagharvest;
using tagharvest::testing::load_fixture;
using nlohmann::json;

http_response answer(long status, std::string body, std::string location = "") {
  http_response response;
  response.status = status;
  response.body = std::move(body);
  response.location = std::move(location);
  return response;
}

TEST(judge_answer, classifies_refusals_in_order) {
  const json errors = load_fixture("error-bodies.json")["cases"];
  auto recorded = [&](std::string_view kind) {
    for (const auto& c : errors) {
      if (c["kind"] == kind) return c["body"].dump();
    }
    ADD_FAILURE() << "no recorded body " << kind;
    return std::string{};
  };
  struct case_t {
    const char* name;
    http_response response;
    verdict expected;
  } cases[] = {
      {"ok json", answer(200, R"({"data":{}})"), verdict::ok},
      {"redirect to challenge", answer(302, "", "https://www.instagram.com/challenge/?next=/"), verdict::blocked},
      {"redirect to suspended", answer(302, "", "https://www.instagram.com/accounts/suspended/"), verdict::blocked},
      {"redirect to login", answer(302, "", "https://www.instagram.com/accounts/login/?next=/x"), verdict::login_required},
      {"redirect to home", answer(301, "", "https://www.instagram.com/"), verdict::login_required},
      {"redirect elsewhere", answer(302, "", "https://www.instagram.com/explore/"), verdict::bad_response},
      {"401 require_login", answer(401, recorded("gated_or_throttled_require_login")), verdict::login_required},
      {"401 localised", answer(401, recorded("gated_or_throttled_require_login_localized")), verdict::login_required},
      {"401 server error", answer(401, recorded("server_error_401")), verdict::login_required},
      {"403 login_required", answer(403, recorded("login_required")), verdict::login_required},
      {"403 html", answer(403, "<html>no</html>"), verdict::login_required},
      {"200 login_required", answer(200, recorded("login_required_mobile")), verdict::login_required},
      {"feedback_required", answer(400, recorded("feedback_required_spam")), verdict::blocked},
      {"checkpoint_url", answer(400, R"({"message":"x","checkpoint_url":"/challenge/1"})"), verdict::blocked},
      {"checkpoint before 403", answer(403, R"({"message":"checkpoint_required"})"), verdict::blocked},
      {"retired query", answer(200, recorded("graphql_query_invalid")), verdict::retired},
      {"429", answer(429, ""), verdict::rate_limited},
      {"404 html", answer(404, "<html>Page Not Found</html>"), verdict::not_found},
      {"560", answer(560, ""), verdict::transient},
      {"572", answer(572, "This page isn't working"), verdict::transient},
      {"500", answer(500, ""), verdict::transient},
      {"400 other", answer(400, R"({"message":"bad"})"), verdict::bad_response},
      {"html where json", answer(200, "\n<!DOCTYPE html><html></html>"), verdict::login_required},
      {"malformed json", answer(200, R"({"data": [)"), verdict::bad_response},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(judge_answer(c.response, true).meaning, c.expected);
  }
  EXPECT_EQ(judge_answer(answer(200, "<html>home</html>"), false).meaning, verdict::ok);
}

// A multi-media post whose list of items is broken fails only when a run takes it, with a
// sentence that names the post and what is missing.
TEST(judge_answer, an_answer_nested_past_the_bound_is_not_read) {
  struct {
    std::string body;
    int depth;
    bool deeper;
  } cases[] = {
      {"[[[]]]", 3, false},
      {"[[[]]]", 2, true},
      {R"({"a": "[[[[[[", "b": [1]})", 2, false},    // brackets inside text do not count
      {R"({"a": "\"[[[[", "b": {"c": {}}})", 3, false},  // nor after an escaped quote
      {R"({"a": {"b": {"c": {"d": 1}}}})", 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(nested_deeper_than(c.body, c.depth), c.deeper);
  }
  // 50,000 levels: refused as an answer we do not understand, without reading it.
  EXPECT_EQ(judge_answer(answer(200, std::string(50000, '[') + std::string(50000, ']')), true).meaning, verdict::bad_response);
  // The deepest recorded answer of the service is read as before.
  EXPECT_EQ(judge_answer(answer(200, load_fixture("tags-sections-2021.json").dump()), true).meaning, verdict::ok);
}

TEST(replace_lone_surrogates, puts_the_replacement_character_for_each_half_of_a_pair_alone) {
  struct {
    const char* json;
    const char* mended;
  } cases[] = {
      {R"("sunset \ud83d")", R"("sunset \ufffd")"},
      {R"("\ude05 x")", R"("\ufffd x")"},
      {R"("\ud83c\udf05")", R"("\ud83c\udf05")"},                 // a whole pair stays
      {R"("\ud83d\ud83c\udf05")", R"("\ufffd\ud83c\udf05")"},
      {R"("a \\ud83d b")", R"("a \\ud83d b")"},                  // an escaped backslash, then text
      {R"("\uD83D")", R"("\ufffd")"},
      {R"("\ud83")", R"("\ud83")"},                                // not four digits: left to the parser
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::string text = c.json;
    replace_lone_surrogates(text);
    EXPECT_EQ(text, c.mended);
  }
}

}  // namespace
