// The report page's chart of posts per day: an SVG drawn here, readable by a screen reader, with
// its numbers in a table beside it.
#pragma once

#include <string>
#include <vector>

#include "collect/files/collection_record.hpp"

namespace tagharvest {

/// The chart and the table of how many of `posts` were posted on each day (UTC), from the first
/// day to the last; posts without a time are counted apart.
std::string days_chart(const std::vector<collected_post>& posts);

}  // namespace tagharvest
