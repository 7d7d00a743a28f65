// A collection run: the typed hashtag and limit in, media files and a spreadsheet out.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collect/files/data_exports.hpp"
#include "collect/run/post_filters.hpp"
#include "collect/files/output_folders.hpp"
#include "collect/base/run_context.hpp"
#include "collect/base/transfer_bounds.hpp"

namespace tagharvest {

/// The line that tells a person a run has succeeded; the front ends show it.
inline constexpr std::string_view success_message = "All images scraped and saved to images folder";

/// What the front ends may change about a run. The defaults are the real service.
struct run_options {
  /// The folder that holds "images": the front end's choice. Empty means the working
  /// directory, and the run's paths are then relative to it.
  std::filesystem::path output_root;
  std::string service_url;  ///< empty means the real service
  /// The pause between two API requests; empty means a random 3 to 6 seconds.
  std::optional<std::chrono::milliseconds> pause;
  transfer_bounds http;     ///< time-outs and bounds; the user agent and the proxy are the run's own
  /// Takes only posts that the folder's record does not hold, going on where the last such run
  /// ended early; the sheet then lists the whole collection. Otherwise the first posts are
  /// taken and the sheet lists this run's.
  bool only_new = false;
  filter_choices filters;   ///< the limit counts the posts that pass them
  export_choices exports;       ///< files written beside the sheet, with the same rows
  bool report = true;           ///< the report page beside the sheet
  /// Browser captures (HAR files) to import: the posts come from what the person's browser
  /// received, read from these, and not from the service's listing. Empty for a run.
  std::vector<std::filesystem::path> captures;
  /// An import takes the captures' posts whose captions do not carry the hashtag too.
  bool any_caption = false;
};

/// The options set, each as a person reads it: "only new posts", "only videos", "from
/// 2026-01-01 to 2026-01-31", "also CSV and JSON", "no report page", "any caption" (an import's
/// choice). Nothing when none is set.
std::vector<std::string> chosen_options(bool only_new, const filter_choices& filters, const export_choices& exports,
                                        bool report, bool any_caption = false);
/// As above, for `options` as a whole: an import's "any caption" too.
std::vector<std::string> chosen_options(const run_options& options);

/// What a finished run did.
struct run_result {
  std::string hashtag;              ///< the cleaned hashtag
  std::filesystem::path folder;     ///< images/#<hashtag>
  std::filesystem::path sheet;      ///< the spreadsheet written, or empty when none was
  std::filesystem::path report;     ///< the report page written, or empty when none was
  std::int64_t posts = 0;           ///< posts saved
  std::size_t rows = 0;             ///< rows in the spreadsheet
  std::size_t files = 0;            ///< media files saved or already there
  bool stopped = false;             ///< a stop request ended the run before its end
  bool gave_up_on_dates = false;    ///< the run stopped looking for posts of its date range
  std::size_t expired_files = 0;    ///< an import's files whose addresses had expired: not fetched
  /// Lines the person reads after the outcome's sentence, in both front ends: what an import
  /// passed over and why, and what to do with the captures.
  std::vector<std::string> notes;
};

/// The user's Documents\Tagharvest (Documents/Tagharvest), made when missing: the output root of
/// the window started from its Start menu shortcut, so that every user collects into a folder of
/// their own. Throws run_error (file system).
std::filesystem::path documents_output_root();

/// Runs a collection into `options.output_root`. Cleans both texts; creates "images" there;
/// looks the hashtag up; for each of the first `limit` posts that pass the filters (with
/// `only_new`, that the folder's record does not hold) builds its rows and downloads it into
/// images/#<hashtag>/, recording each post once its files are saved; writes the rows (with
/// `only_new`, the whole collection's) to images/#<hashtag>/instagram_data.xlsx and to the
/// files that `also` asks for. Throws run_error on any failure: the rows are dropped, saved
/// media stay recorded, no spreadsheet is written and an earlier one stays as it was.
/// After a stop request (`context.stop`) it returns early with `stopped` set: the spreadsheet
/// then holds the posts completed so far (none is written when no post was completed).
/// An only-new run that ends early keeps the listing's position in the record for the next.
/// It writes nothing to the standard streams: progress and diagnostics go to `context`, and
/// the front end tells the person how the run ended.
run_result scrape_hashtag(std::string_view hashtag_text, std::string_view limit_text,
                          const run_options& options = {}, const run_context& context = {});

}  // namespace tagharvest
