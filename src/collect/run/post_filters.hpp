// Which posts a run takes: all of them, or only pictures or videos, or only those of a span
// of days.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tagharvest {

// The filters read posts as the service layer gives them; the front ends only make and check
// the filters, and so are not handed the service's record of a post.
struct post_record;

enum class media_kind { any, pictures, videos };

/// How many posts in a row a run with a date range looks at outside the range before it gives
/// up: the listing runs roughly from new to old, but not strictly, so one post outside says
/// little and a long run of them says the range is behind or far ahead.
inline constexpr int max_posts_outside_dates = 300;

/// The first and the last day that a date filter takes: posts have times from 1970 on, and a
/// year is written with four digits.
inline constexpr std::string_view first_day = "1970-01-01";
inline constexpr std::string_view last_day = "9999-12-31";

/// The filters as a front end takes them from the person: texts, checked by post_filter.
struct filter_choices {
  media_kind kind = media_kind::any;
  std::string since;  ///< "YYYY-MM-DD" or empty
  std::string until;  ///< "YYYY-MM-DD" or empty
  bool operator==(const filter_choices&) const = default;
};

/// The kind that "pictures" or "videos" names, or nothing for any other text.
std::optional<media_kind> media_kind_named(std::string_view name);

/// "pictures" or "videos"; an empty text for any kind.
std::string_view media_kind_name(media_kind kind);

/// The days as a person reads them, from two days written YYYY-MM-DD (either may be empty):
/// "from 2026-01-01 to 2026-01-31", "from 2026-01-01", "until 2026-01-31", or an empty text.
std::string days_text(std::string_view since, std::string_view until);

/// Whether `post`'s caption carries `hashtag` (as a run cleans it; a leading "#" aside), letter
/// case aside as the service sets it aside.
bool carries_hashtag(const post_record& post, std::string_view hashtag);

/// The filters of a run.
///
///     post_filter filter({media_kind::videos, "2026-01-01", ""});
///     if (filter.takes_date(post) && filter.takes_kind(post)) ...
class post_filter {
 public:
  /// Throws run_error (bad input) for a date that is not a real day written YYYY-MM-DD, a day
  /// outside first_day to last_day, or a "since" after the "until".
  explicit post_filter(const filter_choices& choices);

  /// Whether `post`'s kind is the one asked for. A multi-media post is pictures when every item
  /// is a picture and videos when every item is a video: one that mixes both is neither.
  bool takes_kind(const post_record& post) const;
  /// Whether `post` was posted on one of the days asked for (UTC, both ends included), when
  /// days are asked for. A post without a time is outside every date range.
  bool takes_date(const post_record& post) const;

  bool has_dates() const { return since_ || until_; }
  bool any() const { return choices_.kind != media_kind::any || has_dates(); }

  /// The filters in one text that tells two sets of filters apart ("kind=videos since=2026-01-01
  /// until="), to keep beside what a run with them leaves for the next.
  std::string settings_text() const;

  /// The days asked for, as days_text() says them.
  std::string dates_text() const;

 private:
  filter_choices choices_;
  std::optional<std::int64_t> since_;  ///< the first second taken
  std::optional<std::int64_t> until_;  ///< the last second taken
};

}  // namespace tagharvest
