// The download jobs: a post's files named and queued, their transfers' reports taken, complete
// files handed to the finishing thread and recorded once they have their final names.
#include "collect/run/media_downloads.hpp"

#include <algorithm>
#include <fstream>

#include "collect/base/run_error.hpp"
#include "collect/base/sha256.hpp"
#include "collect/base/text.hpp"
#include "collect/base/translation.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/durable_files.hpp"
#include "collect/files/output_folders.hpp"
#include "collect/run/media_rows.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

void remove_quietly(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
}

}  // namespace

media_downloads::media_downloads(scheduler& requests, const run_context& context, fs::path folder,
                                 collection_record& record)
    : requests_(requests),
      context_(context),
      folder_(std::move(folder)),
      record_(record),
      naming_(folder_, record, context),
      run_id_(new_run_id()) {}

media_downloads::~media_downloads() {
  // The run ends early: what is still to come is cancelled, and the partial files of the posts
  // not whole are removed, those that arrived with them too. The files of whole posts, already
  // handed over, still get their final names (the finisher's own destructor).
  requests_.cancel_transfers();
  for (const auto& [key, file] : jobs_) {
    if (file.state != job_state::finishing) remove_quietly(file.partial);
  }
}

queued_post media_downloads::add_post(const post_record& post, std::size_t index) {
  create_hashtag_folder(folder_);
  const auto files = files_of_post(post);
  queued_post queued;
  queued.files = files.size();
  std::vector<saved_file> found;  // complete files that the record does not hold yet
  std::vector<std::pair<std::uint64_t, std::string>> to_fetch;  // keys and addresses
  for (const auto& file : files) {
    const chosen_name chosen = naming_.pick(file.name, file.slot, post.taken_at);
    naming_.reserve(chosen.name, file.slot);
    if (file.listed) queued.listed_names.push_back(chosen.name);
    if (chosen.complete) {
      if (!chosen.recorded) found.push_back({chosen.name, file.slot, std::nullopt, {}});
      continue;
    }
    const std::uint64_t key = next_key_++;
    if (queued.to_fetch++ == 0) to_come_[index] = {key, 0};
    ++to_come_[index].left;
    const fs::path target = folder_ / path_from_utf8(chosen.name);
    jobs_[key] = {chosen.name, file.slot, target, partial_path(target, run_id_), post.taken_at, index,
                  job_state::fetching, 0, {}};
    to_fetch.emplace_back(key, file.url);
  }
  // Only once the post's files are all counted: a file saved from a capture's bytes arrives at
  // once, and the last of a post's files to arrive hands them all over. Counted one by one, a
  // carousel whose first picture the browser had loaded would hand that one over alone and
  // leave the post's other files waiting for ever.
  for (const auto& [key, url] : to_fetch) {
    const job& added = jobs_.at(key);
    if (!save_held_body(key, url)) requests_.add_transfer({key, url, added.partial, added.name});
  }
  record_.add(found);
  report_saving();
  return queued;
}

std::optional<std::vector<std::string>> media_downloads::already_saved(const post_record& post) {
  const auto files = files_of_post(post);
  if (files.empty()) return std::nullopt;  // a post of no files is taken as any other
  std::vector<chosen_name> chosen;
  for (const auto& file : files) {
    chosen.push_back(naming_.pick(file.name, file.slot, post.taken_at));
    if (!chosen.back().complete) return std::nullopt;
  }
  std::vector<std::string> listed;
  std::vector<saved_file> found;
  for (std::size_t i = 0; i < files.size(); ++i) {
    naming_.reserve(chosen[i].name, files[i].slot);
    if (files[i].listed) listed.push_back(chosen[i].name);
    if (!chosen[i].recorded) found.push_back({chosen[i].name, files[i].slot, std::nullopt, {}});
  }
  record_.add(found);
  return listed;
}

std::vector<std::size_t> media_downloads::collect() {
  requests_.poll_transfers();
  const std::optional<run_error> failure = take_reports();
  std::vector<std::size_t> saved = take_finished(finisher_.take_finished());
  report_saving();
  if (failure) throw *failure;
  return saved;
}

std::vector<std::size_t> media_downloads::collect_arrived() {
  take_reports();
  return take_finished(finisher_.take_finished());
}

// Every report is taken, even after a failure, so that the files that arrived whole beside it
// still get their final names; returns the first failure, for the caller to tell.
std::optional<run_error> media_downloads::take_reports() {
  std::optional<run_error> first_failure;
  for (auto& report : requests_.take_reports()) {
    const auto it = jobs_.find(report.key);
    if (it == jobs_.end()) continue;
    job& file = it->second;
    if (report.arrived()) {
      file.state = job_state::arrived;
      file.size = report.bytes;
      file.sha256 = std::move(report.sha256);
      arrived(report.key);
      continue;
    }
    if (report.expired && pass_over_expired_) {
      drop_post(file.post);
      continue;
    }
    remove_quietly(file.partial);
    run_error failure = report.failure ? *report.failure : file_failed(file, *report.file_failure);
    jobs_.erase(it);
    if (!first_failure) first_failure = std::move(failure);
  }
  return first_failure;
}

// A file whose bytes a capture holds is written from them into its partial file and has arrived,
// as if a transfer had brought it. Returns false when no capture holds it.
bool media_downloads::save_held_body(std::uint64_t key, const std::string& url) {
  if (!held_body_) return false;
  std::optional<std::string> bytes = held_body_(url);
  if (!bytes) return false;
  job& file = jobs_.at(key);
  {
    std::ofstream out(file.partial, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    out.close();
    if (!out) throw file_failed(file, check_takes_files(folder_));
  }
  sha256 digest;
  digest.add(*bytes);
  file.state = job_state::arrived;
  file.size = bytes->size();
  file.sha256 = digest.hex();
  ++files_from_capture_;
  context_.log_detail("saved " + shown_value(file.name) + " from the capture's bytes, without a request");
  arrived(key);
  return true;
}

// A post one of whose files can no longer be had goes whole: its other files are cancelled or
// removed, so that a later import with a fresh address takes it as new.
void media_downloads::drop_post(std::size_t post) {
  std::vector<std::uint64_t> keys;
  for (const auto& [key, file] : jobs_) {
    if (file.post == post) keys.push_back(key);
  }
  requests_.cancel_transfers(keys);
  for (const std::uint64_t key : keys) {
    remove_quietly(jobs_.at(key).partial);
    jobs_.erase(key);
    ++expired_files_;
  }
  to_come_.erase(post);
}

// A stop or a failure can land between two files of a post: were the first given its final
// name at once, it would stay in the folder and in the record while the sheet, which lists only
// whole posts, leaves it out. So the files of a post go to the finishing thread together, once
// the last of them has arrived.
void media_downloads::arrived(std::uint64_t key) {
  const std::size_t post = jobs_.at(key).post;
  const auto post_files = to_come_.find(post);
  if (post_files == to_come_.end() || --post_files->second.left > 0) return;
  for (auto it = jobs_.lower_bound(post_files->second.first_key); it != jobs_.end() && it->second.post == post; ++it) {
    if (it->second.state != job_state::arrived) continue;
    it->second.state = job_state::finishing;
    finisher_.add(it->second.partial, it->second.target, it->second.taken_at, it->first);
  }
  to_come_.erase(post_files);
}

std::vector<std::size_t> media_downloads::wait(std::chrono::milliseconds timeout) {
  if (requests_.has_transfers()) {
    requests_.wait_for_transfers(timeout);
    return collect();
  }
  // No transfer is left: what ended is taken, then the rest is the finishing thread's.
  std::vector<std::size_t> saved = collect();
  for (const std::size_t post : finish_files()) saved.push_back(post);
  return saved;
}

std::vector<std::size_t> media_downloads::finish_files() { return take_finished(finisher_.finish_all()); }

// The files that got their final names: recorded in one change, and their jobs done.
std::vector<std::size_t> media_downloads::take_finished(const std::vector<std::uint64_t>& keys) {
  std::vector<saved_file> saved;
  std::vector<std::size_t> posts;
  for (const std::uint64_t key : keys) {
    const auto it = jobs_.find(key);
    if (it == jobs_.end()) continue;
    saved.push_back({it->second.name, it->second.slot, it->second.size, it->second.sha256});
    posts.push_back(it->second.post);
    jobs_.erase(it);
  }
  record_.add(saved);
  return posts;
}

// The stream may not have kept the system's word for it; the folder then tells.
run_error media_downloads::file_failed(const job& file, const std::error_code& cause) const {
  const std::error_code said = cause ? cause : check_takes_files(folder_);
  return run_error(error_kind::file_system, file_failure_message("write", file.partial, said), file.partial);
}

// "alice_Cx9.jpg", or "3 files: alice_Cx9_2.jpg …" while several are in flight.
void media_downloads::report_saving() {
  const auto in_flight = requests_.keys_in_flight();
  if (in_flight.empty()) return;
  const auto first = jobs_.find(*std::min_element(in_flight.begin(), in_flight.end()));
  if (first == jobs_.end()) return;
  std::string text = first->second.name;
  if (in_flight.size() > 1) {
    const int files = static_cast<int>(in_flight.size());
    //: A progress line: %n files being saved at once; %1 is the first one's name.
    text = filled(translated("media_downloads", "%n file(s): %1 \u2026", nullptr, files), {text});
  }
  if (text == saving_) return;
  saving_ = text;
  context_.send_progress({progress_event::type::saving, text});
}

}  // namespace tagharvest
