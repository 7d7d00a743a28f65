// The media files of a run in flight: a few transfers at once, shared by the items of a post
// and by the posts after it, over the run's one HTTP client; each file streams to "<name>.part"
// and goes to the finishing thread once complete.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "collect/file_finisher.hpp"
#include "collect/http_client.hpp"
#include "collect/progress.hpp"

namespace tagharvest {

/// One file of a post: its final name and where to fetch it.
struct media_file {
  std::string name;
  std::string url;
};

struct download_settings {
  std::vector<std::string> headers;  ///< sent with every media request
  url_origin service;                ///< plain http is fetched only from the service itself
  std::size_t max_parallel = 4;      ///< transfers at once
  int max_tries = 3;                 ///< retries of a file after a network fault or a 5xx/429
  std::vector<std::chrono::milliseconds> backoff;  ///< before retry 1, 2, ...
  int max_redirects = 5;
  /// Waits `duration`, saying why; throws run_stopped when a stop request ends it.
  std::function<void(std::chrono::milliseconds duration, const std::string& why)> wait;
  clock_function now;
  progress_function progress;  ///< may be empty
  std::ostream* log = nullptr;
  std::stop_token stop;
};

/// Usage, as a run does it:
///
///     media_downloads downloads(http, settings);
///     downloads.add_post(files, folder, taken_at);   // for each post taken, in listing order
///     downloads.pump(250ms);                         // whenever the run has time to spare
///     while (downloads.busy()) downloads.pump(250ms);
///     downloads.finish_files();
///     for (std::size_t post : downloads.saved_posts()) ...
///
/// Whatever ends the object early (a failure, a stop) cancels the transfers in flight and
/// removes their ".part" files; files already complete still get their final names.
class media_downloads {
 public:
  media_downloads(http_client& http, download_settings settings);
  ~media_downloads();
  media_downloads(const media_downloads&) = delete;
  media_downloads& operator=(const media_downloads&) = delete;

  /// Queues the files of the next post into `folder`; a file already there under its final
  /// name is complete and is kept. `taken_at` is the post's time in seconds since 1970, for
  /// the files' modification times. Starts what the bound on transfers allows.
  void add_post(const std::vector<media_file>& files, const std::filesystem::path& folder,
                std::optional<std::int64_t> taken_at);

  /// Moves the downloads forward for at most about `timeout`: takes the transfers that ended,
  /// retries and follows redirects, starts queued files. When nothing is in flight but a retry,
  /// waits for the retry instead. Throws run_error for a file that cannot be had, run_stopped
  /// on a stop request.
  void pump(std::chrono::milliseconds timeout);

  /// Whether a file is queued, in flight or waiting to be tried again.
  bool busy() const;

  /// Waits until every complete file has its final name. Throws run_error (file system) when
  /// one could not be flushed or renamed.
  void finish_files();

  /// The posts, numbered from 0 in the order they were added, whose files all have their final
  /// names, in that order.
  std::vector<std::size_t> saved_posts() const;

 private:
  struct pending {
    std::string name;
    std::string url;
    std::filesystem::path target;
    std::filesystem::path part;
    std::optional<std::int64_t> taken_at;
    int redirects = 0;
    int tries = 0;
    std::chrono::system_clock::time_point due{};  ///< a retry waits until then
  };

  void start_due();
  void handle(pending item, const transfer_result& result);
  void retry(pending item);
  void wait_for_retry();
  void check_address(const pending& item) const;
  void take_finished();
  void mark_finished(const std::vector<std::string>& names);
  void report_saving();
  void report(progress_event event) const;

  http_client& http_;
  download_settings settings_;
  file_finisher finisher_;
  std::deque<pending> queue_;                         ///< not started yet, in listing order
  std::vector<pending> retries_;                      ///< waiting until their `due`
  std::map<http_client::transfer_id, pending> in_flight_;
  std::vector<std::size_t> files_left_;               ///< per post: files without their final name
  std::map<std::string, std::size_t> post_of_file_;   ///< final name -> post
  std::size_t posts_saved_ = 0;
  std::string saving_;                                ///< what the last "saving" event said
};

}  // namespace tagharvest
