// The media files of a run, one download job per file: each gets its name in the folder, a
// partial file of the run's own, a transfer in the run's scheduler, and once complete goes to
// the finishing thread, which gives it its final name.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "collect/base/run_context.hpp"
#include "collect/files/collection_record.hpp"
#include "collect/files/file_finisher.hpp"
#include "collect/files/file_names.hpp"
#include "collect/service/post_record.hpp"
#include "collect/service/scheduler.hpp"

namespace tagharvest {

/// The files of a post as queued: the names that its rows list, in row order, how many files
/// it has, and how many of them are still to come (the others are in the folder already).
struct queued_post {
  std::vector<std::string> listed_names;
  std::size_t files = 0;
  std::size_t to_fetch = 0;
};

/// Usage, as a run does it, holding the folder's lock:
///
///     media_downloads downloads(requests, context, folder, record);
///     auto queued = downloads.add_post(post, index);    // for each post taken, from 0
///     for (std::size_t post : downloads.collect()) ...  // a file of post `post` is saved
///     while (downloads.busy()) downloads.wait(250ms);   // the rest
///
/// A post's files get their final names together, once every one of them has arrived: until
/// then a file that arrived waits under its partial name. So whatever ends the object early (a
/// failure, a stop) leaves each post's files all saved or none: it cancels the transfers and
/// removes the partial files of the posts not whole, and the files of the posts whole still get
/// their final names.
class media_downloads {
 public:
  /// Saves into `folder`, whose lock the caller holds, through `requests`, and names and
  /// records each file there with `record`. All three outlive the downloads.
  media_downloads(scheduler& requests, const run_context& context, std::filesystem::path folder,
                  collection_record& record);

  /// The bytes that a person's browser received for a media address, when a capture holds them:
  /// such a file is saved from them, without a request.
  using held_body_function = std::function<std::optional<std::string>(const std::string& url)>;
  void use_held_bodies(held_body_function held_body) { held_body_ = std::move(held_body); }

  /// For an import, whose addresses may have expired since the browser received them: a file
  /// whose address the content network refuses as expired drops its post, counted in
  /// expired_files(), instead of failing the run.
  void pass_over_expired() { pass_over_expired_ = true; }
  ~media_downloads();
  media_downloads(const media_downloads&) = delete;
  media_downloads& operator=(const media_downloads&) = delete;

  /// Queues the files of the post taken at `index` (from 0; files_of_post) into the folder, created when missing,
  /// each under the name that file_naming picks; a file there already complete as its own is
  /// kept, recorded and not fetched. Throws run_error.
  queued_post add_post(const post_record& post, std::size_t index);

  /// For a run that takes only new posts: when every file of `post` is in the folder already as
  /// its own, records those that the record does not hold yet and returns the names that the
  /// post's rows list, in row order; otherwise returns nothing and records nothing. Throws
  /// run_error.
  std::optional<std::vector<std::string>> already_saved(const post_record& post);

  /// Takes what has ended: a file that arrived goes to the finishing thread, and a file that got
  /// its final name is recorded. Returns the number of the post of each file that got its final
  /// name. Throws run_error for a file that could not be had or saved (the other files that
  /// ended with it are taken first).
  std::vector<std::size_t> collect();

  /// As collect(), at the end of a run that stops or fails for another reason: the files that
  /// arrived go to the finishing thread, and a file that could not be had is left out unsaid.
  std::vector<std::size_t> collect_arrived();

  /// Waits in the scheduler for the transfers for at most about `timeout`, then collect(); when
  /// no transfer is left, waits for the finishing thread instead, as finish_files(). Throws
  /// run_error or run_stopped.
  std::vector<std::size_t> wait(std::chrono::milliseconds timeout);

  /// Waits until every complete file has its final name; returns and throws as collect().
  std::vector<std::size_t> finish_files();

  /// Whether a file is still to come or to be given its final name.
  bool busy() const { return !jobs_.empty(); }

  /// How many files the content network refused because their addresses had expired; their
  /// posts were dropped whole, none of their files kept.
  std::size_t expired_files() const { return expired_files_; }
  /// How many files were saved from the bytes a capture held.
  std::size_t files_from_capture() const { return files_from_capture_; }

 private:
  /// A file on its way, arrived and waiting for the rest of its post, or with the finishing thread.
  enum class job_state { fetching, arrived, finishing };
  /// One file to save: its names and where it is, whose post it is, and how far it got.
  struct job {
    std::string name;
    file_slot slot;
    std::filesystem::path target;
    std::filesystem::path partial;
    std::optional<std::int64_t> taken_at;
    std::size_t post = 0;
    job_state state = job_state::fetching;
    std::uint64_t size = 0;  ///< once it arrived: its bytes and their SHA-256
    std::string sha256;
  };

  std::optional<run_error> take_reports();
  bool save_held_body(std::uint64_t key, const std::string& url);
  void drop_post(std::size_t post);
  void arrived(std::uint64_t key);
  std::vector<std::size_t> take_finished(const std::vector<std::uint64_t>& keys);
  run_error file_failed(const job& file, const std::error_code& cause) const;
  void report_saving();

  scheduler& requests_;
  const run_context& context_;
  std::filesystem::path folder_;
  collection_record& record_;
  file_naming naming_;
  std::string run_id_;                   ///< in the names of this run's partial files
  file_finisher finisher_;
  std::map<std::uint64_t, job> jobs_;    ///< by key, in the order queued: not saved yet
  /// Of each post with a file still on its way: its first file's key (a post's keys follow one
  /// another) and how many of its files have not arrived.
  struct files_to_come {
    std::uint64_t first_key = 0;
    std::size_t left = 0;
  };
  std::map<std::size_t, files_to_come> to_come_;
  std::uint64_t next_key_ = 1;
  std::string saving_;                   ///< what the last "saving" event said
  held_body_function held_body_;
  bool pass_over_expired_ = false;
  std::size_t expired_files_ = 0;
  std::size_t files_from_capture_ = 0;
};

}  // namespace tagharvest
