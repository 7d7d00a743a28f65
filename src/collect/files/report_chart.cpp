// Posts per day as an SVG of bars, one per day from the first day to the last, and as a table of
// the days that have posts.
#include "collect/files/report_chart.hpp"

#include <algorithm>
#include <chrono>
#include <map>

#include "collect/base/text.hpp"
#include "collect/base/translation.hpp"
#include "collect/files/report_page.hpp"
#include "collect/files/report_template.hpp"

namespace tagharvest {
namespace {

// The drawing's own units: the browser scales it to the page's width.
constexpr int chart_width = 960;
constexpr int chart_height = 200;

std::string day_of(std::int64_t days_since_1970) {
  return iso_utc_time(days_since_1970 * 86400).substr(0, 10);
}

// A count as translated() takes it: no day nor collection holds two thousand million posts.
int count_of(std::size_t count) { return static_cast<int>(std::min<std::size_t>(count, 2'000'000'000)); }

using texts = std::span<const report_template::text>;

std::string bars(const std::map<std::int64_t, std::size_t>& per_day, std::size_t most, texts words) {
  const std::int64_t first = per_day.begin()->first;
  const std::int64_t days = per_day.rbegin()->first - first + 1;
  const double width = static_cast<double>(chart_width) / static_cast<double>(days);
  std::string svg;
  for (const auto& [day, count] : per_day) {
    const double height = static_cast<double>(chart_height - 20) * static_cast<double>(count) / static_cast<double>(most);
    char numbers[4][32];
    const double values[] = {width * static_cast<double>(day - first), chart_height - height, std::max(width * 0.85, 0.5), height};
    for (int i = 0; i < 4; ++i) std::snprintf(numbers[i], sizeof numbers[i], "%.2f", values[i]);
    const std::string title = filled(html_content(translated("report_chart", "%1: %Ln post(s)", nullptr, count_of(count))), {day_of(day)});
    report_template::fill(svg, "bar", words,
                          {{"x", numbers[0]}, {"y", numbers[1]}, {"width", numbers[2]}, {"height", numbers[3]},
                           {"day", day_of(day)}, {"count", std::to_string(count)}, {"title", title}});
  }
  return svg;
}

}  // namespace

std::string days_chart(const std::vector<collected_post>& posts) {
  std::map<std::int64_t, std::size_t> per_day;
  std::size_t without_time = 0;
  for (const auto& post : posts) {
    if (post.taken_at) {
      ++per_day[*post.taken_at / 86400];
    } else {
      ++without_time;
    }
  }
  // English says "has" of one and "have" of more, which "(s)" cannot: a sentence of its own for one.
  // The chart's own texts that its fragment names by their English.
  const report_template::text words[] = {
      {"The table beside the chart gives each day's number.",
       translated("report_chart", "The table beside the chart gives each day's number.")},
      {"Posts per day (UTC)", translated("report_chart", "Posts per day (UTC)")},
      {"Day", translated("report_chart", "Day")},
      {"Posts", translated("report_chart", "Posts")},
  };
  std::string apart;
  if (without_time == 1) {
    //: Said of exactly one post.
    apart = report_template::filled("paragraph", words, {{"text", html_content(translated("report_chart", "%Ln post has no time.", nullptr, 1))}});
  } else if (without_time > 1) {
    apart = report_template::filled(
        "paragraph", words, {{"text", html_content(translated("report_chart", "%Ln posts have no time.", nullptr, count_of(without_time)))}});
  }
  if (per_day.empty()) {
    return report_template::filled("none", words, {{"text", html_content(translated("report_chart", "No post has a time."))}}) + apart;
  }
  std::size_t most = 0;
  for (const auto& [day, count] : per_day) most = std::max(most, count);
  const std::string first = day_of(per_day.begin()->first);
  const std::string last = day_of(per_day.rbegin()->first);
  const std::string days_with_posts =
      per_day.size() == 1
          //: Said of exactly one day.
          ? translated("report_chart", "%Ln day has posts; the most on one day is %1.", nullptr, 1)
          : translated("report_chart", "%Ln days have posts; the most on one day is %1.", nullptr, count_of(per_day.size()));
  std::string rows;
  for (const auto& [day, count] : per_day) {
    report_template::fill(rows, "day", words, {{"day", day_of(day)}, {"count", number_text(static_cast<std::int64_t>(count))}});
  }
  return report_template::filled(
      "days", words,
      {{"chart_width", std::to_string(chart_width)},
       {"chart_height", std::to_string(chart_height)},
       {"title", filled(html_content(translated("report_chart", "Posts per day, %1 to %2")), {first, last})},
       {"description", filled(html_content(days_with_posts), {number_text(static_cast<std::int64_t>(most))})},
       {"bars", bars(per_day, most, words)},
       {"caption", filled(html_content(translated("report_chart", "%1 to %2, at most %Ln post(s) a day (UTC)", nullptr, count_of(most))),
                          {first, last})},
       {"rows", rows},
       {"apart", apart}});
}

}  // namespace tagharvest
