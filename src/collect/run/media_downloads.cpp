// The files of a post, and their concurrent downloads: the queue, the transfers in flight, their
// partial files, retries, and the hand-over to the finishing thread.
#include "collect/run/media_downloads.hpp"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "collect/run/media_rows.hpp"
#include "collect/files/output_folders.hpp"
#include "collect/files/durable_files.hpp"
#include "collect/files/file_names.hpp"
#include "collect/base/run_error.hpp"
#include "collect/base/text.hpp"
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
  int item = is_multi_media(post) ? 1 : 0;
  for (const auto& media : media_items(post)) {
    const file_slot slot{post.shortcode, item, "media"};
    if (is_multi_media(post)) {
      files.push_back({media.file_name, media.media_url, slot});
      if (media.video_url) files.push_back({media.video_file_name, *media.video_url, {post.shortcode, item, "video"}, false});
      ++item;
    } else if (post.is_video) {
      if (!media.video_url) {
        throw run_error(error_kind::bad_response, "The service listed the video " + shown_value(post.shortcode) +
                                                      " without its video address, so it cannot be saved.");
      }
      files.push_back({media.file_name, *media.video_url, slot});
    } else {
      files.push_back({media.file_name, media.media_url, slot});
    }
  }
  return files;
}

std::string clash_name(std::string_view name, const file_slot& slot, int attempt) {
  // FNV-1a over the slot: the same digits for the same file of the same post in every run.
  std::uint32_t hash = 2166136261u;
  const std::string identity = slot.shortcode + "/" + std::to_string(slot.item) + "/" + slot.part;
  for (const char c : identity) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(hash));
  const std::size_t dot = name.rfind('.');
  const std::string_view stem = name.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
  std::string clash = std::string(stem) + "-" + digits;
  if (attempt > 1) clash += "-" + std::to_string(attempt);
  return clash + std::string(extension);
}

media_downloads::media_downloads(transport& http, download_settings settings, const run_context& context,
                                 fs::path folder, collection_record& record)
    : http_(http),
      settings_(std::move(settings)),
      context_(context),
      folder_(std::move(folder)),
      record_(record),
      run_tag_(new_run_tag()) {}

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

namespace {

// Whether the file at `target` is the one an earlier run saved for a post of time `taken_at`:
// a run gives each file its post's time, to the second.
bool bears_post_time(const fs::path& target, std::optional<std::int64_t> taken_at) {
  std::error_code error;
  if (!taken_at || !fs::is_regular_file(target, error)) return false;
  const auto written = fs::last_write_time(target, error);
  if (error) return false;
  const auto seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(written));
  return seconds.time_since_epoch().count() == *taken_at;
}

}  // namespace

media_downloads::chosen_name media_downloads::choose_name(const media_file& file,
                                                          std::optional<std::int64_t> taken_at) const {
  std::error_code error;
  if (auto recorded = record_.name_of(file.slot)) {
    // The record comes with the folder: a name in it that is not one plain file of the folder
    // ("../x.jpg", an absolute path) is no name of ours, and the item takes its own.
    if (is_plain_file_name(*recorded)) return {*recorded, fs::exists(folder_ / path_from_utf8(*recorded), error), true};
    context_.note("record: passed over the file name " + shown_value(*recorded) + " recorded for " +
                  shown_value(file.name) + ": it is not one plain file name");
  }
  for (int attempt = 1;; ++attempt) {
    std::string name = attempt == 1 ? file.name : clash_name(file.name, file.slot, attempt - 1);
    if (const auto it = names_.find(name_key(name)); it != names_.end() && it->second != file.slot) continue;
    if (const auto owner = record_.slot_of(name); owner && *owner != file.slot) continue;
    const fs::path target = folder_ / path_from_utf8(name);
    if (!fs::exists(target, error)) return {std::move(name), false, false};
    if (bears_post_time(target, taken_at)) return {std::move(name), true, false};
    // Someone else's file, or one whose item is not known: it stays as it is.
  }
}

queued_post media_downloads::add_post(const post_record& post) {
  create_hashtag_folder(folder_);
  const auto files = files_of_post(post);
  const std::size_t index = files_left_.size();
  files_left_.push_back(0);
  queued_post queued;
  queued.files = files.size();
  std::vector<saved_file> found;  // complete files that the record does not hold yet
  for (const auto& file : files) {
    chosen_name chosen = choose_name(file, post.taken_at);
    names_.emplace(name_key(chosen.name), file.slot);
    if (file.listed) queued.listed_names.push_back(chosen.name);
    if (chosen.complete) {
      if (!chosen.recorded) found.push_back({chosen.name, file.slot});
      continue;
    }
    ++files_left_[index];
    post_of_file_[chosen.name] = {index, file.slot};
    const fs::path target = folder_ / path_from_utf8(chosen.name);
    queue_.push_back({chosen.name, file.slot, file.url, target, partial_path(target, run_tag_), post.taken_at});
  }
  record_.add(found);
  if (files_left_[index] == 0) {
    ++posts_saved_;
    context_.report({progress_event::type::post_saved, {}, static_cast<std::int64_t>(posts_saved_), 0, {}});
  }
  start_due();
  return queued;
}

std::optional<std::vector<std::string>> media_downloads::already_saved(const post_record& post) {
  std::vector<std::string> listed;
  std::vector<saved_file> found;
  std::vector<chosen_name> chosen;
  const auto files = files_of_post(post);
  if (files.empty()) return std::nullopt;  // a post of no files is taken as any other
  for (const auto& file : files) {
    chosen.push_back(choose_name(file, post.taken_at));
    if (!chosen.back().complete) return std::nullopt;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    names_.emplace(name_key(chosen[i].name), files[i].slot);
    if (files[i].listed) listed.push_back(chosen[i].name);
    if (!chosen[i].recorded) found.push_back({chosen[i].name, files[i].slot});
  }
  record_.add(found);
  return listed;
}

bool media_downloads::busy() const { return !queue_.empty() || !retries_.empty() || !in_flight_.empty(); }

bool media_downloads::work_for(std::chrono::milliseconds budget) {
  if (!busy()) return false;
  pump(budget);
  return true;
}

void media_downloads::finish(const std::function<void()>& after_each_step) {
  while (busy()) {
    pump(download_slice);
    if (after_each_step) after_each_step();
  }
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
      throw run_error(error_kind::bad_response, "The service offered " + shown_value(item.name) +
                                                    " larger than any of its pictures or videos, so it was not saved.");
    }
    if (result.error->retryable() && item.tries < settings_.max_tries) return retry(std::move(item));
    remove_quietly(item.part);
    if (auto refusal = network_refusal(*result.error)) {
      context_.note("network: " + item.name + ": " + result.error->what());
      throw *refusal;
    }
    context_.note("network: " + item.name + ": " + result.error->what());
    throw run_error(error_kind::unavailable, "Could not download " + shown_value(item.name) + ": the connection failed.");
  }
  const long status = result.response.status;
  if (status >= 300 && status < 400 && !result.response.location.empty()) {
    if (++item.redirects > settings_.max_redirects) {
      remove_quietly(item.part);
      throw run_error(error_kind::unavailable, "Could not download " + shown_value(item.name) + ": too many redirects.");
    }
    item.url = result.response.location;
    queue_.push_front(std::move(item));
    return;
  }
  if ((status >= 500 || status == 429) && item.tries < settings_.max_tries) return retry(std::move(item));
  if (status < 200 || status >= 300) {
    remove_quietly(item.part);
    throw run_error(error_kind::unavailable,
                    "Could not download " + shown_value(item.name) + ": the service answered HTTP " + std::to_string(status) + ".");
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
  throw run_error(error_kind::bad_response, "The service gave a media address that Tagharvest does not fetch, for " + shown_value(item.name) + ".");
}

void media_downloads::take_finished() { mark_finished(finisher_.take_finished()); }

void media_downloads::mark_finished(const std::vector<std::string>& names) {
  std::vector<saved_file> saved;
  for (const auto& name : names) {
    const auto it = post_of_file_.find(name);
    if (it == post_of_file_.end()) continue;
    const auto& [post, slot] = it->second;
    saved.push_back({name, slot});
    if (--files_left_[post] == 0) {
      ++posts_saved_;
      context_.report({progress_event::type::post_saved, {}, static_cast<std::int64_t>(posts_saved_), 0, {}});
    }
    post_of_file_.erase(it);
  }
  record_.add(saved);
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
