// The files of a post, and their concurrent downloads: the queue, the transfers in flight, their
// partial files, retries, and the hand-over to the finishing thread.
#include "collect/run/media_downloads.hpp"

#include <algorithm>
#include <exception>

#include "collect/run/media_rows.hpp"
#include "collect/files/output_folders.hpp"
#include "collect/files/durable_files.hpp"
#include "collect/base/run_error.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/service/refusals.hpp"
#include "collect/service/service_protocol.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

void remove_quietly(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
}

// How long the downloads run at a time while nothing else is left to do.
constexpr auto download_slice = std::chrono::milliseconds(250);

}  // namespace

std::vector<media_file> files_of_post(const post_record& post) {
  std::vector<media_file> files;
  for (const auto& item : media_items(post)) {
    if (is_multi_media(post)) {
      files.push_back({item.file_name, item.media_url});
      if (item.video_url) files.push_back({item.video_file_name, *item.video_url});
    } else if (post.is_video) {
      if (!item.video_url) {
        throw run_error(error_kind::bad_response, "The service listed the video " + post.shortcode +
                                                      " without its video address, so it cannot be saved.");
      }
      files.push_back({item.file_name, *item.video_url});
    } else {
      files.push_back({item.file_name, item.media_url});
    }
  }
  return files;
}

media_downloads::media_downloads(transport& http, download_settings settings, const run_context& context)
    : http_(http), settings_(std::move(settings)), context_(context) {}

media_downloads::~media_downloads() {
  // The run ends early: what is in flight is cancelled and its partial file removed. Files
  // already handed over still get their final names (the finisher's own destructor).
  for (const auto& [id, item] : in_flight_) {
    http_.cancel(id);
    remove_quietly(item.part);
  }
  for (const auto& item : retries_) remove_quietly(item.part);
  for (const auto& item : queue_) remove_quietly(item.part);  // a redirected file has one
}

std::size_t media_downloads::add_post(const post_record& post, const fs::path& folder) {
  create_hashtag_folder(folder);
  const auto files = files_of_post(post);
  add_files(files, folder, post.taken_at);
  return files.size();
}

void media_downloads::add_files(const std::vector<media_file>& files, const fs::path& folder,
                                std::optional<std::int64_t> taken_at) {
  const std::size_t post = files_left_.size();
  files_left_.push_back(0);
  for (const auto& file : files) {
    const fs::path target = folder / path_from_utf8(file.name);
    if (fs::exists(target)) continue;  // saved whole by an earlier run
    ++files_left_[post];
    post_of_file_[file.name] = post;
    queue_.push_back({file.name, file.url, target, partial_path(target), taken_at});
  }
  if (files_left_[post] == 0) {
    ++posts_saved_;
    context_.report({progress_event::type::post_saved, {}, static_cast<std::int64_t>(posts_saved_), 0, {}});
  }
  start_due();
}

bool media_downloads::busy() const { return !queue_.empty() || !retries_.empty() || !in_flight_.empty(); }

bool media_downloads::work_for(std::chrono::milliseconds budget) {
  if (!busy()) return false;
  pump(budget);
  return true;
}

void media_downloads::finish() {
  while (busy()) pump(download_slice);
  finish_files();
}

void media_downloads::pump(std::chrono::milliseconds timeout) {
  if (context_.stop_requested()) throw run_stopped{};
  take_finished();
  start_due();
  if (in_flight_.empty()) {
    if (!retries_.empty()) wait_for_retry();
    return;
  }
  // Every transfer that ended is taken, even after one has failed or stopped the run, so that
  // the files that arrived complete beside it still get their final names.
  std::exception_ptr first_failure;
  for (auto& [id, result] : http_.pump_transfers(timeout)) {
    const auto it = in_flight_.find(id);
    if (it == in_flight_.end()) continue;
    pending item = std::move(it->second);
    in_flight_.erase(it);
    try {
      handle(std::move(item), result);
    } catch (...) {
      if (!first_failure) first_failure = std::current_exception();
    }
  }
  if (first_failure) std::rethrow_exception(first_failure);
  take_finished();
  start_due();
  report_saving();
}

void media_downloads::start_due() {
  const auto now = context_.now();
  // A retry that is due goes before the files not tried yet.
  for (auto it = retries_.begin(); it != retries_.end();) {
    if (it->due <= now) {
      queue_.push_front(std::move(*it));
      it = retries_.erase(it);
    } else {
      ++it;
    }
  }
  bool started = false;
  while (!queue_.empty() && in_flight_.size() < settings_.max_parallel) {
    check_address(queue_.front());
    pending item = std::move(queue_.front());
    queue_.pop_front();
    const auto id = http_.start({item.url, settings_.headers, std::nullopt, item.part}, context_.stop);
    in_flight_.emplace(id, std::move(item));
    started = true;
  }
  if (started) report_saving();
}

void media_downloads::handle(pending item, const transfer_result& result) {
  if (result.error) {
    const auto why = result.error->why();
    if (why == transport_error::reason::stopped) {
      remove_quietly(item.part);
      throw run_stopped{};
    }
    if (why == transport_error::reason::file_failed) {
      remove_quietly(item.part);
      // The stream may not have kept the system's word for it; the folder then tells.
      auto cause = result.error->file_error();
      if (!cause) cause = check_takes_files(item.part.parent_path());
      file_step_failed("write", item.part, cause);
    }
    if (why == transport_error::reason::too_large) {
      remove_quietly(item.part);
      context_.note("network: " + item.name + ": " + result.error->what());
      throw run_error(error_kind::bad_response, "The service offered " + item.name +
                                                    " larger than any of its pictures or videos, so it was not saved.");
    }
    if (result.error->retryable() && item.tries < settings_.max_tries) return retry(std::move(item));
    remove_quietly(item.part);
    if (auto refusal = network_refusal(*result.error)) {
      context_.note("network: " + item.name + ": " + result.error->what());
      throw *refusal;
    }
    context_.note("network: " + item.name + ": " + result.error->what());
    throw run_error(error_kind::unavailable, "Could not download " + item.name + ": the connection failed.");
  }
  const long status = result.response.status;
  if (status >= 300 && status < 400 && !result.response.location.empty()) {
    if (++item.redirects > settings_.max_redirects) {
      remove_quietly(item.part);
      throw run_error(error_kind::unavailable, "Could not download " + item.name + ": too many redirects.");
    }
    item.url = result.response.location;
    queue_.push_front(std::move(item));
    return;
  }
  if ((status >= 500 || status == 429) && item.tries < settings_.max_tries) return retry(std::move(item));
  if (status < 200 || status >= 300) {
    remove_quietly(item.part);
    throw run_error(error_kind::unavailable,
                    "Could not download " + item.name + ": the service answered HTTP " + std::to_string(status) + ".");
  }
  context_.record("downloaded " + item.name + ": HTTP " + std::to_string(status) + ", " +
                std::to_string(result.response.bytes_saved) + " bytes");
  finisher_.add(item.part, item.target, item.taken_at, item.name);
}

void media_downloads::retry(pending item) {
  const auto backoff = settings_.backoff[std::min<std::size_t>(static_cast<std::size_t>(item.tries), settings_.backoff.size() - 1)];
  ++item.tries;
  item.due = context_.now() + backoff;
  retries_.push_back(std::move(item));
}

// Nothing is in flight and every file left waits for a retry: wait for the first one. The wait
// counts as time passed, so the files due by its end are started whatever the clock says.
void media_downloads::wait_for_retry() {
  const auto first = std::min_element(retries_.begin(), retries_.end(),
                                      [](const pending& a, const pending& b) { return a.due < b.due; })->due;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(first - context_.now());
  if (left.count() > 0) {
    context_.wait_or_stop(left, "A download failed; trying again");
    for (auto& item : retries_) item.due -= left;
  }
  start_due();
}

void media_downloads::check_address(const pending& item) const {
  // Only the service's content network over https, or the configured service itself (what a
  // test's fake is): never another host, an address of this machine or of the local network,
  // also when a redirect leads there.
  const auto target = parse_url(item.url);
  if (target && (target->same_origin(settings_.service) ||
                 (target->scheme == "https" && protocol::is_media_host(target->host)))) {
    return;
  }
  context_.note("service: refused media address for " + item.name + ": " + item.url.substr(0, 300));
  throw run_error(error_kind::bad_response, "The service gave a media address that Tagharvest does not fetch, for " + item.name + ".");
}

void media_downloads::take_finished() { mark_finished(finisher_.take_finished()); }

void media_downloads::mark_finished(const std::vector<std::string>& names) {
  for (const auto& name : names) {
    const auto it = post_of_file_.find(name);
    if (it == post_of_file_.end()) continue;
    if (--files_left_[it->second] == 0) {
      ++posts_saved_;
      context_.report({progress_event::type::post_saved, {}, static_cast<std::int64_t>(posts_saved_), 0, {}});
    }
    post_of_file_.erase(it);
  }
}

void media_downloads::finish_files() { mark_finished(finisher_.finish_all()); }

std::vector<std::size_t> media_downloads::saved_posts() const {
  std::vector<std::size_t> saved;
  for (std::size_t post = 0; post < files_left_.size(); ++post) {
    if (files_left_[post] == 0) saved.push_back(post);
  }
  return saved;
}

// "alice_Cx9.jpg", or "3 files: alice_Cx9_2.jpg …" while several are in flight.
void media_downloads::report_saving() {
  if (in_flight_.empty()) return;
  const auto first = std::min_element(in_flight_.begin(), in_flight_.end(),
                                      [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text = first->second.name;
  if (in_flight_.size() > 1) text = std::to_string(in_flight_.size()) + " files: " + text + " \u2026";
  if (text == saving_) return;
  saving_ = text;
  context_.report({progress_event::type::saving, text, 0, 0, {}});
}

}  // namespace tagharvest
