// The kind and date filters.
#include "collect/run/post_filters.hpp"

#include <algorithm>
#include <chrono>

#include "collect/base/run_error.hpp"
#include "collect/base/text.hpp"
#include "collect/base/translation.hpp"
#include "collect/service/post_record.hpp"

namespace tagharvest {
namespace {

// Seconds since 1970 at the start of `text`'s day in UTC, or nothing when `text` is not a real
// day written YYYY-MM-DD.
std::optional<std::int64_t> day_start(std::string_view text) {
  // The length is tested first, which keeps every index used below inside the text. It also
  // refuses days without leading zeros: "2026-1-31" has nine characters.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int parts[3] = {};
  // Start and length of the year, the month and the day within the text.
  const std::pair<std::size_t, std::size_t> spans[] = {{0, 4}, {5, 2}, {8, 2}};
  for (int i = 0; i < 3; ++i) {
    for (std::size_t at = spans[i].first; at < spans[i].first + spans[i].second; ++at) {
      if (text[at] < '0' || text[at] > '9') return std::nullopt;
      // Builds each number digit by digit, so "2026-01-31" gives 2026, 1 and 31. With at most four
      // digits the int cannot overflow.
      parts[i] = parts[i] * 10 + (text[at] - '0');
    }
  }
  const std::chrono::year_month_day day{std::chrono::year(parts[0]), std::chrono::month(static_cast<unsigned>(parts[1])),
                                        std::chrono::day(static_cast<unsigned>(parts[2]))};
  // Digits alone do not make a day: 2026-02-30 and month 00 get this far and are refused here.
  if (!day.ok()) return std::nullopt;
  // Dividing by one second turns the days into a plain count: 1970-01-02 gives 86400.
  return std::chrono::sys_days(day).time_since_epoch() / std::chrono::seconds(1);
}

enum class bound { from, until };

// White space around the day is ignored when reading it, while the error shows the text as it was
// given. A day before 1970 comes out negative and is refused; 1970-01-01 gives 0 and is accepted.
std::int64_t checked_day(std::string_view text, bound which) {
  const auto start = day_start(strip_white_space(text));
  if (!start) {
    const std::string sentence =
        which == bound::from
            ? translated("post_filters", "The from date \"%1\" is not a day written as YYYY-MM-DD, such as 2026-01-31.")
            : translated("post_filters", "The until date \"%1\" is not a day written as YYYY-MM-DD, such as 2026-01-31.");
    throw run_error(error_kind::bad_input, filled(sentence, {shown_value(text)}));
  }
  // Four digits end at 9999; a post's time begins in 1970.
  if (*start < 0) {
    const std::string sentence =
        which == bound::from
            ? translated("post_filters", "The from date \"%1\" is outside the days that posts have: give a day from %2 to %3.")
            : translated("post_filters", "The until date \"%1\" is outside the days that posts have: give a day from %2 to %3.");
    throw run_error(error_kind::bad_input, filled(sentence, {shown_value(text), first_day, last_day}));
  }
  return *start;
}

// A post without items is judged by its own is_video. This has to come first, because all_of is
// true for an empty list and such a post would count as both pictures and videos.
bool every_item(const post_record& post, bool video) {
  if (post.items.empty()) return post.is_video == video;
  return std::all_of(post.items.begin(), post.items.end(), [video](const post_item& item) { return item.is_video == video; });
}

}  // namespace

// Matches the exact lower-case words. "any" gives nothing too, so a caller cannot ask for
// media_kind::any by name.
std::optional<media_kind> media_kind_named(std::string_view name) {
  if (name == "pictures") return media_kind::pictures;
  if (name == "videos") return media_kind::videos;
  return std::nullopt;
}

std::string_view media_kind_name(media_kind kind) {
  switch (kind) {
    case media_kind::pictures: return "pictures";
    case media_kind::videos: return "videos";
    case media_kind::any: break;
  }
  return {};
}

// Texts of white space alone count as empty, as in post_filter's constructor. The days are not
// checked here.
std::string days_text(std::string_view since, std::string_view until) {
  const std::string from(strip_white_space(since));
  const std::string to(strip_white_space(until));
  //: An option of a run, shown in a list of the options set. %1 and %2 are days, such as 2026-01-31.
  if (!from.empty() && !to.empty()) return filled(translated("post_filters", "from %1 to %2"), {from, to});
  //: An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.
  if (!from.empty()) return filled(translated("post_filters", "from %1"), {from});
  //: An option of a run, shown in a list of the options set. %1 is a day, such as 2026-01-31.
  if (!to.empty()) return filled(translated("post_filters", "until %1"), {to});
  return {};
}

post_filter::post_filter(const filter_choices& choices) : choices_(choices) {
  if (!strip_white_space(choices.since).empty()) since_ = checked_day(choices.since, bound::from);
  // The bound is the last second of the day, its start plus 86399, so that the whole day is taken.
  // The same day given twice is therefore a valid range of one day.
  if (!strip_white_space(choices.until).empty()) until_ = checked_day(choices.until, bound::until) + 24 * 3600 - 1;
  if (since_ && until_ && *since_ > *until_) {
    //: %1 and %2 are days, such as 2026-01-31.
    throw run_error(error_kind::bad_input,
                    filled(translated("post_filters", "The date range begins after it ends: from %1 to %2. Swap the two dates."),
                           {strip_white_space(choices.since), strip_white_space(choices.until)}));
  }
}

bool post_filter::takes_kind(const post_record& post) const {
  switch (choices_.kind) {
    case media_kind::any: return true;
    case media_kind::pictures: return every_item(post, false);
    case media_kind::videos: return every_item(post, true);
  }
  return true;
}

// Without dates, a post lacking a time is still taken; the order of the first two tests decides
// that. A bound that is not set does not limit its side.
bool post_filter::takes_date(const post_record& post) const {
  if (!has_dates()) return true;
  if (!post.taken_at) return false;
  return (!since_ || *post.taken_at >= *since_) && (!until_ || *post.taken_at <= *until_);
}

// Days are stripped of white space, so " 2026-01-01" and "2026-01-01" give the same text. With no
// filters it reads "kind=any since= until=".
std::string post_filter::settings_text() const {
  const std::string_view kind = media_kind_name(choices_.kind);
  return "kind=" + std::string(kind.empty() ? "any" : kind) + " since=" + std::string(strip_white_space(choices_.since)) +
         " until=" + std::string(strip_white_space(choices_.until));
}

std::string post_filter::dates_text() const { return days_text(choices_.since, choices_.until); }

bool carries_hashtag(const post_record& post, std::string_view hashtag) {
  while (hashtag.starts_with('#')) hashtag.remove_prefix(1);
  // A hashtag of nothing but "#" signs is empty by now and matches no post.
  if (hashtag.empty()) return false;
  const std::string wanted = fold_case(hashtag);
  // The post's own list is preferred, and the caption is searched only when that list is absent. A
  // list that is present but empty means no hashtags, whatever the caption says.
  const std::vector<std::string> tags =
      post.caption_hashtags ? *post.caption_hashtags : caption_hashtags(post.caption.value_or(std::string{}));
  // Both sides go through fold_case; folding only one would miss tags that differ in letter case.
  return std::any_of(tags.begin(), tags.end(), [&wanted](const std::string& tag) { return fold_case(tag) == wanted; });
}

}  // namespace tagharvest
