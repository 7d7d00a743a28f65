// The media files of a run: which files a post has, and their transfers, a few at once, shared
// by the items of a post and by the posts after it over the run's one HTTP client; each file
// streams to "<name>.part" and goes to the finishing thread once complete.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "collect/files/file_finisher.hpp"
#include "collect/net/transport.hpp"
#include "collect/service/post_record.hpp"
#include "collect/base/run_context.hpp"
#include "collect/net/url.hpp"

namespace tagharvest {

/// One file of a post: its final name and where to fetch it.
struct media_file {
  std::string name;
  std::string url;
};

/// The files to save for a post, in the order of its rows: each media item's file, and beside
/// the picture of a video in a multi-media post its video. Throws run_error (bad response) for
/// a video without its video address.
std::vector<media_file> files_of_post(const post_record& post);

struct download_settings {
  std::vector<std::string> headers;  ///< sent with every media request
  url_parts service;                 ///< plain http is fetched only from the service itself
  std::size_t max_parallel = 4;      ///< transfers at once
  int max_tries = 3;                 ///< retries of a file after a network fault or a 5xx/429
  std::vector<std::chrono::milliseconds> backoff;  ///< before retry 1, 2, ...
  int max_redirects = 5;
};

/// Usage, as a run does it:
///
///     media_downloads downloads(http, settings, context);
///     downloads.add_post(post, folder);      // for each post taken, in listing order
///     downloads.work_for(250ms);             // whenever the run has time to spare
///     downloads.finish();                    // every file saved and under its final name
///     for (std::size_t post : downloads.saved_posts()) ...
///
/// Whatever ends the object early (a failure, a stop) cancels the transfers in flight and
/// removes their ".part" files; files already complete still get their final names.
class media_downloads {
 public:
  /// `http` and `context` outlive the downloads.
  media_downloads(transport& http, download_settings settings, const run_context& context);
  ~media_downloads();
  media_downloads(const media_downloads&) = delete;
  media_downloads& operator=(const media_downloads&) = delete;

  /// Queues the files of the next post (files_of_post) into `folder`, created when missing;
  /// a file already there under its final name is complete and is kept. The files get the
  /// post's time as their modification time. Starts what the bound on transfers allows and
  /// returns the number of files. Throws run_error.
  std::size_t add_post(const post_record& post, const std::filesystem::path& folder);

  /// Moves the downloads forward for at most about `budget` and returns true, or returns false
  /// at once when nothing is left to download: the run's work while it waits for the service.
  /// Throws as pump().
  bool work_for(std::chrono::milliseconds budget);

  /// Downloads until every queued file is complete, then waits until each has its final name.
  /// Throws run_error or run_stopped.
  void finish();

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

  /// Queues `files` as the next post's, with `taken_at` (seconds since 1970) as their time.
  void add_files(const std::vector<media_file>& files, const std::filesystem::path& folder,
                 std::optional<std::int64_t> taken_at);
  void start_due();
  void handle(pending item, const transfer_result& result);
  void retry(pending item);
  void wait_for_retry();
  void check_address(const pending& item) const;
  void take_finished();
  void mark_finished(const std::vector<std::string>& names);
  void report_saving();

  transport& http_;
  download_settings settings_;
  const run_context& context_;
  file_finisher finisher_;
  std::deque<pending> queue_;                         ///< not started yet, in listing order
  std::vector<pending> retries_;                      ///< waiting until their `due`
  std::map<transport::transfer_id, pending> in_flight_;
  std::vector<std::size_t> files_left_;               ///< per post: files without their final name
  std::map<std::string, std::size_t> post_of_file_;   ///< final name -> post
  std::size_t posts_saved_ = 0;
  std::string saving_;                                ///< what the last "saving" event said
};

}  // namespace tagharvest
