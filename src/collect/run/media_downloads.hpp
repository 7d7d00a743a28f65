// The media files of a run: which files a post has, the names they are saved under, and their
// transfers, a few at once, shared by the items of a post and by the posts after it over the
// run's one HTTP client; each file streams to a partial file of the run's own and goes to the
// finishing thread once complete.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "collect/files/collection_record.hpp"
#include "collect/files/file_finisher.hpp"
#include "collect/net/transport.hpp"
#include "collect/service/post_record.hpp"
#include "collect/base/run_context.hpp"
#include "collect/net/url.hpp"

namespace tagharvest {

/// One file of a post: the name it is saved under unless another file has it, where to fetch
/// it, which file of the post it is, and whether a row lists it (the video beside a picture of
/// a multi-media post is saved but not listed).
struct media_file {
  std::string name;
  std::string url;
  file_slot slot;
  bool listed = true;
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

/// The files of a post as queued: the names that its rows list, in row order, and how many
/// files it has.
struct queued_post {
  std::vector<std::string> listed_names;
  std::size_t files = 0;
};

/// A clash form of `name` for `slot`, for when another file has the name: "alice_Cx9.jpg" ->
/// "alice_Cx9-1f0e3dad.jpg", the digits drawn from the slot, so the same file of the same post
/// gets the same form in every run; `attempt` 2 and later add "-2", "-3", ….
std::string clash_name(std::string_view name, const file_slot& slot, int attempt);

/// Usage, as a run does it, holding the folder's lock:
///
///     collection_record record(folder);
///     media_downloads downloads(http, settings, context, folder, record);
///     auto queued = downloads.add_post(post);  // for each post taken, in listing order
///     downloads.work_for(250ms);                // whenever the run has time to spare
///     downloads.finish();                       // every file saved and under its final name
///     for (std::size_t post : downloads.saved_posts()) ...
///
/// Whatever ends the object early (a failure, a stop) cancels the transfers in flight and
/// removes their partial files; files already complete still get their final names.
class media_downloads {
 public:
  /// Saves into `folder`, whose lock the caller holds, and names and records each file there
  /// with `record`. `http`, `context` and `record` outlive the downloads.
  media_downloads(transport& http, download_settings settings, const run_context& context,
                  std::filesystem::path folder, collection_record& record);
  ~media_downloads();
  media_downloads(const media_downloads&) = delete;
  media_downloads& operator=(const media_downloads&) = delete;

  /// Queues the files of the next post (files_of_post) into the folder, created when missing.
  /// Each file keeps the name the record holds for it; a new file takes its own name unless a
  /// file of this run, a file that the record holds for another item, or a file on disk that
  /// is not its own has it (compared as Windows and macOS compare names), and its clash form
  /// then. A file already there is complete and kept only when it is this item's: the record
  /// says so, or it bears the post's time as an earlier run left it. The files get the post's
  /// time as their modification time. Starts what the bound on transfers allows. Throws
  /// run_error.
  queued_post add_post(const post_record& post);

  /// For a run that takes only new posts: when every file of `post` is in the folder already
  /// as its item's (as add_post() judges it), records those that the record does not hold yet
  /// and returns the names that the post's rows list, in row order; otherwise returns nothing
  /// and records nothing. Throws run_error.
  std::optional<std::vector<std::string>> already_saved(const post_record& post);

  /// Moves the downloads forward for at most about `budget` and returns true, or returns false
  /// at once when nothing is left to download: the run's work while it waits for the service.
  /// Throws as pump().
  bool work_for(std::chrono::milliseconds budget);

  /// Downloads until every queued file is complete, then waits until each has its final name;
  /// calls `after_each_step` after each step of the downloads, when given. Throws run_error or
  /// run_stopped.
  void finish(const std::function<void()>& after_each_step = {});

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
    file_slot slot;
    std::string url;
    std::filesystem::path target;
    std::filesystem::path part;
    std::optional<std::int64_t> taken_at;
    int redirects = 0;
    int tries = 0;
    std::chrono::system_clock::time_point due{};  ///< a retry waits until then
  };

  /// The name `file` is saved under, whether the file there is already its own, and whether
  /// the record holds it so.
  struct chosen_name {
    std::string name;
    bool complete = false;
    bool recorded = false;
  };
  chosen_name choose_name(const media_file& file, std::optional<std::int64_t> taken_at) const;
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
  std::filesystem::path folder_;
  collection_record& record_;
  std::string run_tag_;                               ///< in the names of this run's partial files
  std::map<std::string, file_slot> names_;            ///< name_key -> slot, of this run's files
  file_finisher finisher_;
  std::deque<pending> queue_;                         ///< not started yet, in listing order
  std::vector<pending> retries_;                      ///< waiting until their `due`
  std::map<transport::transfer_id, pending> in_flight_;
  std::vector<std::size_t> files_left_;               ///< per post: files without their final name
  std::map<std::string, std::pair<std::size_t, file_slot>> post_of_file_;  ///< final name -> post
  std::size_t posts_saved_ = 0;
  std::string saving_;                                ///< what the last "saving" event said
};

}  // namespace tagharvest
