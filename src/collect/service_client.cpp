// The anonymous service client: requests with pacing and retries, the lazy listing, downloads.
#include "collect/service_client.hpp"

#include <array>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <random>
#include <set>

#include <curl/curl.h>

#include "collect/media_rows.hpp"
#include "collect/run_error.hpp"
#include "collect/service_protocol.hpp"
#include "collect/utf8_path.hpp"

namespace tagharvest {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int max_transient_retries = 3;
constexpr std::array<std::chrono::milliseconds, max_transient_retries> transient_backoff = {5s, 10s, 20s};
constexpr int max_rate_limit_retries = 2;
constexpr auto default_retry_after = 60s;
constexpr int max_media_redirects = 5;
constexpr std::size_t max_parallel_media = 4;  // items of one post fetched at once

std::mt19937& random_engine() {
  thread_local std::mt19937 engine{std::random_device{}()};
  return engine;
}

std::string random_token(std::size_t length) {
  static constexpr std::string_view alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string token;
  for (std::size_t i = 0; i < length; ++i) token += alphabet[pick(random_engine())];
  return token;
}

std::string without_leading_hashes(const std::string& hashtag) {
  const auto start = hashtag.find_first_not_of('#');
  return start == std::string::npos ? std::string{} : hashtag.substr(start);
}

// Retry-After holds seconds or an HTTP date; anything else means the default minute.
std::chrono::milliseconds retry_after(const http_response& response, std::chrono::system_clock::time_point now) {
  const auto it = response.headers.find("retry-after");
  if (it == response.headers.end()) return default_retry_after;
  const std::string& value = it->second;
  if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos) {
    return std::chrono::seconds(std::stoll(value.substr(0, 9)));
  }
  const time_t when = curl_getdate(value.c_str(), nullptr);
  if (when < 0) return default_retry_after;
  const auto wait = std::chrono::system_clock::from_time_t(when) - now;
  return std::max(std::chrono::milliseconds(0), std::chrono::ceil<std::chrono::milliseconds>(wait));
}

[[noreturn]] void refuse(verdict meaning, const std::string& tag) {
  switch (meaning) {
    case verdict::blocked:
      throw run_error(error_kind::blocked,
                      "The service has flagged this network and refuses its requests for now. "
                      "Try again much later, for instance tomorrow.");
    case verdict::login_required:
      throw run_error(error_kind::login_required,
                      "The service shows #" + tag + " only to signed-in users right now. "
                      "Tagharvest works without an account, so it cannot collect this hashtag at the moment.");
    case verdict::retired:
    case verdict::missing:
      throw run_error(error_kind::retired,
                      "The service did not find the hashtag \"" + tag + "\", or it has retired the "
                      "interface that Tagharvest uses; the two cannot be told apart.");
    case verdict::transient:
      throw run_error(error_kind::unavailable,
                      "Cannot reach the service: it keeps failing. Check the connection and try again later.");
    default:
      throw run_error(error_kind::bad_response,
                      "The service answered in a form Tagharvest does not understand.");
  }
}

[[noreturn]] void not_found(const std::string& tag) {
  if (tag.empty()) throw run_error(error_kind::not_found, "Type a hashtag to search for; it is empty.");
  throw run_error(error_kind::not_found, "The service does not know the hashtag \"" + tag + "\".");
}

[[noreturn]] void rate_limited(std::chrono::milliseconds last_wait) {
  const auto minutes = std::max<long long>(1, std::chrono::ceil<std::chrono::minutes>(last_wait).count());
  throw run_error(error_kind::rate_limited,
                  "The service asks us to slow down. Try again in about " + std::to_string(minutes) +
                      (minutes == 1 ? " minute." : " minutes."));
}

[[noreturn]] void unreachable(const std::string& detail, std::ostream* log) {
  if (log) *log << "network: " << detail << '\n';
  throw run_error(error_kind::unavailable, "Cannot reach the service. Check the connection and try again.");
}


// The ".part" files of downloads in progress: whatever ends the download removes those not
// handed over to the finisher.
class part_files {
 public:
  part_files() = default;
  ~part_files() {
    for (const auto& part : parts_) {
      std::error_code ignored;
      fs::remove(part, ignored);
    }
  }
  part_files(const part_files&) = delete;
  part_files& operator=(const part_files&) = delete;
  void add(const fs::path& part) { parts_.insert(part); }
  void hand_over(const fs::path& part) { parts_.erase(part); }

 private:
  std::set<fs::path> parts_;
};

}  // namespace

bool wait_interruptibly(std::chrono::milliseconds duration, std::stop_token stop) {
  std::mutex mutex;
  std::condition_variable_any woken;
  std::unique_lock lock(mutex);
  woken.wait_for(lock, stop, duration, [] { return false; });
  return !stop.stop_requested();
}

// ---- Listing ----------------------------------------------------------------

hashtag_listing::hashtag_listing(service_client& client, std::string tag, shape kind, listing_page first)
    : client_(&client), tag_(std::move(tag)), shape_(kind) {
  more_ = first.more_available && !first.next_max_id.empty();
  next_max_id_ = std::move(first.next_max_id);
  next_page_ = std::move(first.next_page);
  next_media_ids_ = std::move(first.next_media_ids);
  for (auto& post : first.posts) pending_.push_back(std::move(post));
}

std::optional<post_record> hashtag_listing::next() {
  for (;;) {
    while (!pending_.empty()) {
      post_record post = std::move(pending_.front());
      pending_.pop_front();
      // The listing repeats posts across pages; a post already taken does not count again.
      if (seen_.insert(post.shortcode).second) return post;
    }
    if (!more_) return std::nullopt;
    fetch_next_page();
  }
}

void hashtag_listing::fetch_next_page() {
  const std::string tag = url_encode(tag_);
  std::optional<nlohmann::json> answer;
  if (shape_ == shape::sections) {
    const std::string page = next_page_.is_string() ? next_page_.get<std::string>() : next_page_.dump();
    const std::string form = std::string(protocol::sections_form) + "&max_id=" + url_encode(next_max_id_) +
                             "&page=" + url_encode(page) +
                             "&next_media_ids=" + url_encode(next_media_ids_.is_array() ? next_media_ids_.dump() : "[]");
    const std::string path = std::string(protocol::sections_path_prefix) + tag + std::string(protocol::sections_path_suffix);
    answer = client_->api_request(path, form, tag_);
  } else {
    answer = client_->api_request(std::string(protocol::fallback_path) + tag + "&max_id=" + url_encode(next_max_id_),
                                  std::nullopt, tag_);
  }
  if (!answer) refuse(verdict::missing, tag_);

  listing_page page;
  if (shape_ == shape::sections) {
    page = client_->read_answer(*answer, parse_sections_block);
  } else {
    auto parsed = client_->read_answer(*answer, parse_graphql_page);
    if (!parsed) not_found(tag_);
    page = std::move(*parsed);
  }
  // A page without a post that was not seen before would repeat forever: it ends the listing.
  const bool brings_new = std::any_of(page.posts.begin(), page.posts.end(),
                                      [&](const post_record& post) { return !seen_.contains(post.shortcode); });
  more_ = brings_new && page.more_available && !page.next_max_id.empty();
  if (!brings_new) return;
  next_max_id_ = std::move(page.next_max_id);
  next_page_ = std::move(page.next_page);
  next_media_ids_ = std::move(page.next_media_ids);
  for (auto& post : page.posts) pending_.push_back(std::move(post));
}

// ---- Client -----------------------------------------------------------------

service_client::service_client(client_options options)
    : options_(std::move(options)), http_([&] {
        http_options http = options_.http;
        http.user_agent = std::string(protocol::user_agent);
        return http;
      }()) {
  if (!options_.wait) options_.wait = wait_interruptibly;
  if (!options_.now) options_.now = [] { return std::chrono::system_clock::now(); };
  const auto origin = parse_url(options_.service_url);
  if (!origin) throw run_error(error_kind::bad_input, "The service address \"" + options_.service_url + "\" is not an http or https address.");
  service_origin_ = *origin;
}

service_client::~service_client() = default;

hashtag_listing service_client::look_up(const std::string& hashtag) {
  const std::string tag = without_leading_hashes(hashtag);
  if (tag.empty()) not_found(tag);
  start_session(tag);

  std::optional<listing_page> first;
  auto shape = hashtag_listing::shape::sections;
  if (auto answer = api_request(std::string(protocol::look_up_path) + url_encode(tag), std::nullopt, tag)) {
    first = read_answer(*answer, parse_look_up);
  } else {
    // The look-up interface answered 404: try the older logged-out one, once.
    auto fallback = api_request(std::string(protocol::fallback_path) + url_encode(tag), std::nullopt, tag);
    if (!fallback) refuse(verdict::missing, tag);
    first = read_answer(*fallback, parse_graphql_page);
    shape = hashtag_listing::shape::graphql;
  }
  if (!first) not_found(tag);
  if (options_.progress) options_.progress({progress_event::type::looked_up, tag, 0, 0, {}});
  return hashtag_listing(*this, tag, shape, std::move(*first));
}

void service_client::start_session(const std::string& tag) {
  pace();
  send_with_retries(options_.service_url + "/", {"Accept-Language: " + std::string(protocol::accept_language)},
                    std::nullopt, false, tag);
  if (!http_.cookie(protocol::csrf_cookie)) {
    http_.set_cookie(service_origin_.host, protocol::csrf_cookie, random_token(32));
  }
}

std::optional<nlohmann::json> service_client::api_request(const std::string& path_and_query,
                                                          const std::optional<std::string>& form,
                                                          const std::string& tag) {
  pace();
  auto headers = api_headers(tag);
  if (form) headers.push_back("Content-Type: application/x-www-form-urlencoded");
  auto answer = send_with_retries(options_.service_url + path_and_query, headers, form, true, tag);
  if (answer.meaning == verdict::missing) return std::nullopt;
  return std::move(answer.json);
}

std::vector<std::string> service_client::api_headers(const std::string& tag) const {
  const std::string referer = options_.service_url + std::string(protocol::explore_path_prefix) + url_encode(tag) + "/";
  return {
      "Accept: */*",
      "Accept-Language: " + std::string(protocol::accept_language),
      "X-IG-App-ID: " + std::string(protocol::app_id),
      "X-ASBD-ID: " + std::string(protocol::asbd_id),
      "X-CSRFToken: " + http_.cookie(protocol::csrf_cookie).value_or(""),
      "X-IG-WWW-Claim: " + www_claim_,
      "X-Requested-With: XMLHttpRequest",
      "Referer: " + referer,
      "Sec-Fetch-Dest: empty",
      "Sec-Fetch-Mode: cors",
      "Sec-Fetch-Site: same-origin",
  };
}

judged_answer service_client::send_with_retries(const std::string& url, const std::vector<std::string>& headers,
                                                const std::optional<std::string>& form, bool expect_json,
                                                const std::string& tag) {
  int transient_tries = 0;
  int rate_tries = 0;
  for (;;) {
    http_response response;
    try {
      response = http_.send(url, headers, form, options_.stop);
    } catch (const transport_error& error) {
      if (error.why() == transport_error::reason::stopped) throw run_stopped{};
      if (error.why() == transport_error::reason::too_large) {
        if (options_.log) *options_.log << "service: an answer passed " << options_.http.max_body_bytes << " bytes\n";
        refuse(verdict::bad_response, tag);
      }
      if (error.retryable() && transient_tries < max_transient_retries) {
        wait(transient_backoff[static_cast<std::size_t>(transient_tries++)], "The connection failed; trying again");
        continue;
      }
      unreachable(error.what(), options_.log);
    }
    if (const auto claim = response.headers.find(std::string(protocol::www_claim_response_header));
        claim != response.headers.end() && !claim->second.empty()) {
      www_claim_ = claim->second;
    }

    judged_answer answer = judge_answer(response, expect_json);
    switch (answer.meaning) {
      case verdict::ok:
      case verdict::missing:
        return answer;
      case verdict::rate_limited: {
        const auto pause = retry_after(response, options_.now());
        if (rate_tries++ < max_rate_limit_retries) {
          wait(pause, "The service asks us to slow down");
          continue;
        }
        rate_limited(pause);
      }
      case verdict::transient:
        if (transient_tries < max_transient_retries) {
          wait(transient_backoff[static_cast<std::size_t>(transient_tries++)], "The service is having trouble; trying again");
          continue;
        }
        refuse(answer.meaning, tag);
      case verdict::bad_response:
        log_unreadable(response.body);
        refuse(answer.meaning, tag);
      default:
        refuse(answer.meaning, tag);
    }
  }
}

void service_client::pace() {
  if (any_api_request_) {
    std::chrono::milliseconds pause;
    if (options_.pause) {
      pause = *options_.pause;
    } else {
      std::uniform_int_distribution<long> millis(3000, 6000);
      pause = std::chrono::milliseconds(millis(random_engine()));
    }
    if (pause > 0ms) wait(pause, "Pausing between requests, as a person would");
  }
  any_api_request_ = true;
}

void service_client::wait(std::chrono::milliseconds duration, const std::string& why) {
  if (options_.progress) options_.progress({progress_event::type::waiting, why, 0, 0, duration});
  if (!options_.wait(duration, options_.stop)) throw run_stopped{};
}

void service_client::log_unreadable(std::string_view body) const {
  if (options_.log) *options_.log << "service: unreadable answer: " << body.substr(0, 300) << '\n';
}

// ---- Downloads --------------------------------------------------------------

void service_client::report_saved(const std::vector<std::string>& names) const {
  if (!options_.progress) return;
  for (const auto& name : names) options_.progress({progress_event::type::file_saved, name, 0, 0, {}});
}

void service_client::finish_files() { report_saved(finisher_.finish_all()); }

std::size_t service_client::download(const post_record& post, const fs::path& folder) {
  report_saved(finisher_.take_finished());
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder)) {
    throw run_error(error_kind::file_system, "Could not create the folder " + utf8_from_path(folder) + ": " + error.message() + ".");
  }
  std::vector<media_file> files;
  for (const auto& item : media_items(post)) {
    if (item.node) {
      files.push_back({item.file_name, item.media_url});
      // The picture of a video child names the row; the video itself is saved beside it.
      const auto video = item.node->find("video_url");
      const auto is_video = item.node->find("is_video");
      if (is_video != item.node->end() && is_video->is_boolean() && is_video->get<bool>() &&
          video != item.node->end() && video->is_string()) {
        files.push_back({item.file_name.substr(0, item.file_name.size() - 4) + ".mp4", video->get<std::string>()});
      }
    } else if (post.is_video) {
      const auto video = post.raw.find("video_url");
      if (video == post.raw.end() || !video->is_string()) {
        throw run_error(error_kind::bad_response, "The service listed the video " + post.shortcode +
                                                      " without its video address, so it cannot be saved.");
      }
      files.push_back({item.file_name, video->get<std::string>()});
    } else {
      files.push_back({item.file_name, item.media_url});
    }
  }
  fetch_media(files, folder, post.raw);
  return files.size();
}

void service_client::remove_partial_downloads(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".part") {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

void service_client::check_media_address(const std::string& url, const std::string& file_name) const {
  const auto target = parse_url(url);
  if (target && (target->scheme == "https" || target->same_origin(service_origin_))) return;
  if (options_.log) *options_.log << "service: refused media address for " << file_name << ": " << url.substr(0, 300) << '\n';
  throw run_error(error_kind::bad_response, "The service gave a media address that Tagharvest does not fetch, for " + file_name + ".");
}

void service_client::fetch_media(const std::vector<media_file>& files, const fs::path& folder,
                                 const nlohmann::json& raw) {
  // A file reaches its final name only when it is complete and on the disk; until then it is
  // "<name>.part". Complete files go to the finisher, which flushes and renames them while the
  // next transfer runs.
  struct pending {
    std::string name;
    std::string url;
    fs::path target;
    fs::path part;
    int redirects = 0;
    int tries = 0;
  };
  std::vector<pending> queue;
  part_files parts;
  for (const auto& file : files) {
    const fs::path target = folder / path_from_utf8(file.name);
    if (fs::exists(target)) {  // saved whole by an earlier run
      if (options_.progress) options_.progress({progress_event::type::file_saved, file.name, 0, 0, {}});
      continue;
    }
    fs::path part = target;
    part += ".part";
    parts.add(part);
    queue.push_back({file.name, file.url, target, part});
  }
  const std::vector<std::string> headers = {"Referer: " + options_.service_url + "/",
                                            "Accept-Language: " + std::string(protocol::accept_language)};
  const auto taken = raw.find("taken_at_timestamp");
  const std::optional<std::int64_t> taken_at =
      taken != raw.end() && taken->is_number_integer() ? std::optional(taken->get<std::int64_t>()) : std::nullopt;

  while (!queue.empty()) {
    std::vector<transfer_request> batch;
    for (const auto& item : queue) {
      check_media_address(item.url, item.name);
      batch.push_back({item.url, headers, std::nullopt, item.part});
    }
    const auto results = http_.run_all(batch, options_.stop, max_parallel_media);

    std::vector<pending> again;
    std::chrono::milliseconds backoff{0};
    auto retry = [&](pending& item) {
      if (item.tries >= max_transient_retries) return false;
      backoff = std::max(backoff, transient_backoff[static_cast<std::size_t>(item.tries++)]);
      again.push_back(item);
      return true;
    };
    for (std::size_t i = 0; i < queue.size(); ++i) {
      pending& item = queue[i];
      const transfer_result& result = results[i];
      if (result.error) {
        const auto why = result.error->why();
        if (why == transport_error::reason::stopped) throw run_stopped{};
        if (why == transport_error::reason::file_failed) {
          throw run_error(error_kind::file_system, "Could not write " + utf8_from_path(item.part) + "; check the free disk space.");
        }
        if (result.error->retryable() && retry(item)) continue;
        if (options_.log) *options_.log << "network: " << item.name << ": " << result.error->what() << '\n';
        throw run_error(error_kind::unavailable, "Could not download " + item.name + ": the connection failed.");
      }
      const long status = result.response.status;
      if (status >= 300 && status < 400 && !result.response.location.empty()) {
        if (++item.redirects > max_media_redirects) {
          throw run_error(error_kind::unavailable, "Could not download " + item.name + ": too many redirects.");
        }
        item.url = result.response.location;
        again.push_back(item);
        continue;
      }
      if ((status >= 500 || status == 429) && retry(item)) continue;
      if (status < 200 || status >= 300) {
        throw run_error(error_kind::unavailable, "Could not download " + item.name + ": the service answered HTTP " +
                                                     std::to_string(status) + ".");
      }
      parts.hand_over(item.part);
      finisher_.add(item.part, item.target, taken_at, item.name);
    }
    if (backoff.count() > 0) wait(backoff, "A download failed; trying again");
    queue = std::move(again);
  }
}

}  // namespace tagharvest
