// A collection run: the typed hashtag and limit in, media files and a spreadsheet out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "collect/http_client.hpp"
#include "collect/progress.hpp"

namespace tagharvest {

/// The top output folder, relative to the working directory.
inline constexpr std::string_view main_folder = "images";
/// The spreadsheet's file name inside the hashtag's folder.
inline constexpr std::string_view sheet_name = "instagram_data.xlsx";
/// The line a successful run writes to standard output.
inline constexpr std::string_view success_message = "All images scraped and saved to images folder";

/// What the front ends may change about a run. The defaults are the real service and the
/// program's console.
struct scrape_options {
  std::string service_url;  ///< empty means the real service
  /// The pause between two API requests; empty means a random 3 to 6 seconds.
  std::optional<std::chrono::milliseconds> pause;
  progress_function progress;    ///< may be empty; called on the run's thread
  std::stop_token stop;          ///< a stop request ends the run early (see scrape_result)
  wait_function wait;            ///< empty means a real, interruptible wait
  clock_function now;            ///< empty means the system clock
  std::ostream* out = nullptr;   ///< the success line; null means standard output
  std::ostream* log = nullptr;   ///< diagnostics; null means standard error
  http_options http;             ///< time-outs and bounds
};

/// What a finished run did.
struct scrape_result {
  std::string hashtag;              ///< the cleaned hashtag
  std::filesystem::path folder;     ///< images/#<hashtag>
  std::filesystem::path sheet;      ///< the spreadsheet written, or empty when none was
  std::int64_t posts = 0;           ///< posts saved
  std::size_t rows = 0;             ///< rows in the spreadsheet
  std::size_t files = 0;            ///< media files saved or already there
  bool stopped = false;             ///< a stop request ended the run before its end
};

/// Runs a collection in the working directory. Cleans both texts; creates "images"; looks the
/// hashtag up; for each of the first `limit` posts builds its rows and downloads it into
/// images/#<hashtag>/; writes the rows to images/#<hashtag>/instagram_data.xlsx; writes the
/// success line. Throws run_error on any failure: the rows are dropped, saved media stay, no
/// spreadsheet is written and an earlier one stays as it was.
/// After a stop request it returns early with `stopped` set: the spreadsheet then holds the
/// posts completed so far (none is written when no post was completed), and no line is written.
scrape_result scrape_hashtag(std::string_view hashtag_text, std::string_view limit_text,
                             const scrape_options& options = {});

}  // namespace tagharvest
