// Posts per day as an SVG of bars, one per day from the first day to the last, and as a table of
// the days that have posts.
#include "collect/files/report_chart.hpp"

#include <algorithm>
#include <chrono>
#include <map>

#include "collect/base/text.hpp"

namespace tagharvest {
namespace {

// The drawing's own units: the browser scales it to the page's width.
constexpr int chart_width = 960;
constexpr int chart_height = 200;

std::string day_of(std::int64_t days_since_1970) {
  return iso_utc_time(days_since_1970 * 86400).substr(0, 10);
}

std::string plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string bars(const std::map<std::int64_t, std::size_t>& per_day, std::size_t most) {
  const std::int64_t first = per_day.begin()->first;
  const std::int64_t days = per_day.rbegin()->first - first + 1;
  const double width = static_cast<double>(chart_width) / static_cast<double>(days);
  std::string svg;
  for (const auto& [day, count] : per_day) {
    const double height = static_cast<double>(chart_height - 20) * static_cast<double>(count) / static_cast<double>(most);
    char rect[160];
    std::snprintf(rect, sizeof rect, "<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" data-day=\"",
                  width * static_cast<double>(day - first), chart_height - height, std::max(width * 0.85, 0.5), height);
    svg += rect + day_of(day) + "\" data-count=\"" + std::to_string(count) + "\"><title>" + day_of(day) + ": " +
           plural(count, "post", "posts") + "</title></rect>";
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
  const std::string apart = without_time ? "<p>" + plural(without_time, "post has", "posts have") + " no time.</p>" : "";
  if (per_day.empty()) return "<p class=\"none\">No post has a time.</p>" + apart;
  std::size_t most = 0;
  for (const auto& [day, count] : per_day) most = std::max(most, count);
  const std::string first = day_of(per_day.begin()->first);
  const std::string last = day_of(per_day.rbegin()->first);
  std::string html = "<div class=\"days\"><figure><svg id=\"days-chart\" role=\"img\" aria-labelledby=\"days-chart-title "
                     "days-chart-desc\" viewBox=\"0 0 " + std::to_string(chart_width) + " " + std::to_string(chart_height) +
                     "\" preserveAspectRatio=\"none\"><title id=\"days-chart-title\">Posts per day, " + first + " to " +
                     last + "</title><desc id=\"days-chart-desc\">" + plural(per_day.size(), "day has", "days have") +
                     " posts; the most on one day is " + std::to_string(most) + ". The table beside the chart gives "
                     "each day's number.</desc>" + bars(per_day, most) + "</svg><figcaption>" + first + " to " + last +
                     ", at most " + plural(most, "post", "posts") + " a day (UTC)</figcaption></figure>";
  html += "<div class=\"day-table\"><table id=\"days-table\"><caption>Posts per day (UTC)</caption><thead><tr>"
          "<th scope=\"col\">Day</th><th scope=\"col\">Posts</th></tr></thead><tbody>";
  for (const auto& [day, count] : per_day) {
    html += "<tr><td>" + day_of(day) + "</td><td>" + std::to_string(count) + "</td></tr>";
  }
  return html + "</tbody></table></div></div>" + apart;
}

}  // namespace tagharvest
