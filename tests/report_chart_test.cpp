// The chart of posts per day: a bar for each day with posts, placed over the days from the first
// to the last, the hooks that the page's script reads, and the same numbers in words and in a table
// for a screen reader. How it looks in a browser is report_browser_test's.
#include "collect/files/report_chart.hpp"

#include <gtest/gtest.h>

#include "support/page_text.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;

constexpr std::int64_t first_of_2026 = 1767225600;  // 2026-01-01 00:00 UTC

std::vector<collected_post> posts_at(const std::vector<std::optional<std::int64_t>>& times) {
  std::vector<collected_post> posts;
  for (const auto& at : times) posts.push_back({"P" + std::to_string(posts.size()), "1", at, {}});
  return posts;
}

// The bar of `day` as drawn: its x, y, width and height, and its count.
std::string bar_of(const std::string& html, const std::string& day) {
  const std::size_t hook = html.find("data-day=\"" + day + "\"");
  if (hook == std::string::npos) return "";
  const std::size_t start = html.rfind("<rect", hook);
  return html.substr(start, html.find('>', hook) + 1 - start);
}

TEST(days_chart, draws_a_bar_for_each_day_with_posts_across_the_days_from_the_first_to_the_last) {
  // Two posts on the 1st (one just before midnight), none on the 2nd, one on the 3rd, one without a time.
  const std::string html = days_chart(posts_at({first_of_2026 + 10, first_of_2026 + 86399, first_of_2026 + 2 * 86400 + 5,
                                               std::nullopt}));
  // Three days, each a third of the 960 units; the day with most is the full 180 high.
  EXPECT_EQ(bar_of(html, "2026-01-01"),
            "<rect x=\"0.00\" y=\"20.00\" width=\"272.00\" height=\"180.00\" data-day=\"2026-01-01\" data-count=\"2\">");
  EXPECT_EQ(bar_of(html, "2026-01-02"), "") << "a day without posts has no bar";
  EXPECT_EQ(bar_of(html, "2026-01-03"),
            "<rect x=\"640.00\" y=\"110.00\" width=\"272.00\" height=\"90.00\" data-day=\"2026-01-03\" data-count=\"1\">");
  EXPECT_EQ(text_of(html, "days-chart-title"), "Posts per day, 2026-01-01 to 2026-01-03");
  EXPECT_EQ(text_of(html, "days-chart-desc"),
            "2 days have posts; the most on one day is 2. The table beside the chart gives each day's number.");
  EXPECT_EQ(texts_in(html, "days-table", "tr"),
            (std::vector<std::string>{"Day | Posts", "2026-01-01 | 2", "2026-01-03 | 1"}));
  EXPECT_NE(text_without_markup(html).find("1 post has no time."), std::string::npos) << html;
}

TEST(days_chart, says_which_posts_have_no_time_and_draws_nothing_when_none_has_one) {
  const struct {
    const char* name;
    std::vector<std::optional<std::int64_t>> times;
    std::vector<std::string> says;
    bool chart;
  } cases[] = {
      {"no post", {}, {"No post has a time."}, false},
      {"one post without a time", {std::nullopt}, {"No post has a time.", "1 post has no time."}, false},
      {"one day, two posts without a time", {first_of_2026, std::nullopt, std::nullopt},
       {"1 day has posts; the most on one day is 1.", "2 posts have no time."}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string html = days_chart(posts_at(c.times));
    EXPECT_EQ(text_of(html, "days-chart").has_value(), c.chart) << html;
    EXPECT_EQ(texts_in(html, "days-table", "tr").size(), c.chart ? 2u : 0u) << "the heading and the one day";
    for (const std::string& sentence : c.says) {
      EXPECT_NE(text_without_markup(html).find(sentence), std::string::npos) << sentence << " in " << html;
    }
  }
}

}  // namespace
