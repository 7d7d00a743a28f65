// The options of a run in words, as the options dialog and the run's log show them.
#include "collect/run/scrape.hpp"

#include <string>
#include <vector>

#include "collect/base/translation.hpp"
#include "collect/run/post_filters.hpp"

namespace tagharvest {

std::vector<std::string> chosen_options(const run_options& options) {
  return chosen_options(options.only_new, options.filters, options.exports, options.report,
                        !options.captures.empty() && options.any_caption);
}

std::vector<std::string> chosen_options(bool only_new, const filter_choices& filters, const export_choices& exports,
                                        bool report, bool any_caption) {
  // Each an option of a run, in a list of the options set: "only new posts, only videos".
  std::vector<std::string> chosen;
  if (only_new) chosen.push_back(translated("scrape", "only new posts"));
  if (filters.kind == media_kind::pictures) chosen.push_back(translated("scrape", "only pictures"));
  if (filters.kind == media_kind::videos) chosen.push_back(translated("scrape", "only videos"));
  if (const std::string days = days_text(filters.since, filters.until); !days.empty()) chosen.push_back(days);
  if (exports.csv && exports.json) {
    chosen.push_back(translated("scrape", "also CSV and JSON"));
  } else if (exports.csv) {
    chosen.push_back(translated("scrape", "also CSV"));
  } else if (exports.json) {
    chosen.push_back(translated("scrape", "also JSON"));
  }
  if (!report) chosen.push_back(translated("scrape", "no report page"));
  if (any_caption) chosen.push_back(translated("scrape", "any caption"));
  return chosen;
}

}  // namespace tagharvest
