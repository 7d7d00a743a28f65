// The anonymous service client: requests with pacing and retries, the lazy listing, and the
// hand-over of each post's media to the run's downloads.
#include "collect/service_client.hpp"

#include <array>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <random>

#include <curl/curl.h>

#include "collect/media_rows.hpp"
#include "collect/run_error.hpp"
#include "collect/service_protocol.hpp"
#include "collect/utf8_path.hpp"

namespace tagharvest {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The number of retries is also the length of the table below, so change both together. With too
// few values listed, the missing ones would be waits of zero.
constexpr int max_transient_retries = 3;
constexpr std::array<std::chrono::milliseconds, max_transient_retries> transient_backoff = {5s, 10s, 20s};
// Two waits are granted, so the third 429 within one request ends it with an error.
constexpr int max_rate_limit_retries = 2;
constexpr auto default_retry_after = 60s;
constexpr int max_media_redirects = 5;
constexpr std::size_t max_parallel_media = 4;  // media transfers at once, across posts
// A run whose first request cannot find or connect to the service tries once more, soon.
constexpr auto offline_retry = 2s;
// How long the downloads run at a time while the client waits for a pause to end.
constexpr auto download_slice = 250ms;

// One engine per thread, seeded at its first use and shared by random_token and the random pause
// in pace.
std::mt19937& random_engine() {
  thread_local std::mt19937 engine{std::random_device{}()};
  return engine;
}

std::string random_token(std::size_t length) {
  static constexpr std::string_view alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // Both bounds of the distribution are inclusive, hence the size minus one; the size itself would
  // index past the end.
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string token;
  for (std::size_t i = 0; i < length; ++i) token += alphabet[pick(random_engine())];
  return token;
}

// Only the leading signs go: "##sun#set" becomes "sun#set". A text of nothing but signs becomes
// empty, which look_up refuses before it sends anything.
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
    // Keeping nine digits bounds the wait at 999,999,999 seconds, so stoll cannot overflow and
    // throw on a long run of digits. "120" gives 120 seconds.
    return std::chrono::seconds(std::stoll(value.substr(0, 9)));
  }
  // curl_getdate returns -1 for a text it cannot read as a date.
  const time_t when = curl_getdate(value.c_str(), nullptr);
  if (when < 0) return default_retry_after;
  const auto wait = std::chrono::system_clock::from_time_t(when) - now;
  // A date already past gives no wait instead of a negative one. Rounding up keeps the wait from
  // ending before the given time: 1.2 ms left becomes 2 ms.
  return std::max(std::chrono::milliseconds(0), std::chrono::ceil<std::chrono::milliseconds>(wait));
}

// Turns a verdict into the error the user reads, and does not return. Verdicts without a case of
// their own are reported as an answer that was not understood.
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

// The empty tag gets its own message, because in that case the service was not asked at all.
[[noreturn]] void not_found(const std::string& tag) {
  if (tag.empty()) throw run_error(error_kind::not_found, "Type a hashtag to search for; it is empty.");
  throw run_error(error_kind::not_found, "The service does not know the hashtag \"" + tag + "\".");
}

[[noreturn]] void rate_limited(std::chrono::milliseconds last_wait) {
  // Rounded up to whole minutes and never below one: 61 seconds reads as 2 minutes, and a wait of
  // zero as 1 minute.
  const auto minutes = std::max<long long>(1, std::chrono::ceil<std::chrono::minutes>(last_wait).count());
  throw run_error(error_kind::rate_limited,
                  "The service asks us to slow down. Try again in about " + std::to_string(minutes) +
                      (minutes == 1 ? " minute." : " minutes."));
}

[[noreturn]] void unreachable(const std::string& detail, std::ostream* log) {
  // The technical detail goes to the log only; the error carries a plain message.
  if (log) *log << "network: " << detail << '\n';
  throw run_error(error_kind::unavailable, "Cannot reach the service. Check the connection and try again.");
}


// Called while the client is being constructed, so an address that does not parse stops the
// construction and no request is made with it.
url_origin origin_of(const std::string& service_url) {
  const auto origin = parse_url(service_url);
  if (!origin) throw run_error(error_kind::bad_input, "The service address \"" + service_url + "\" is not an http or https address.");
  return *origin;
}

// The options with the real wait and clock where a test has put none.
client_options with_defaults(client_options options) {
  // The rest of the client calls `wait` and `now` without testing them, so both must be filled in
  // here.
  if (!options.wait) options.wait = wait_interruptibly;
  if (!options.now) options.now = [] { return std::chrono::system_clock::now(); };
  return options;
}

}  // namespace

bool wait_interruptibly(std::chrono::milliseconds duration, std::stop_token stop) {
  std::mutex mutex;
  std::condition_variable_any woken;
  std::unique_lock lock(mutex);
  // The predicate is always false, so a spurious wake-up does not shorten the wait: only the end
  // of the duration or a stop request ends it. The stop token is registered with the wait, so a
  // request to stop takes effect at once.
  woken.wait_for(lock, stop, duration, [] { return false; });
  return !stop.stop_requested();
}

// ---- Listing ----------------------------------------------------------------

hashtag_listing::hashtag_listing(service_client& client, std::string tag, shape kind, listing_page first)
    : client_(&client), tag_(std::move(tag)), shape_(kind) {
  // A page that promises more but gives no cursor cannot be continued, so it counts as the last.
  // The test has to run before the next line moves the cursor away.
  more_ = first.more_available && !first.next_max_id.empty();
  next_max_id_ = std::move(first.next_max_id);
  next_page_ = std::move(first.next_page);
  next_media_ids_ = std::move(first.next_media_ids);
  for (auto& post : first.posts) pending_.push_back(std::move(post));
}

std::optional<post_record> hashtag_listing::next() {
  // The loop ends because fetch_next_page either queues at least one post that was not seen before
  // or clears more_.
  for (;;) {
    while (!pending_.empty()) {
      post_record post = std::move(pending_.front());
      // The post is taken off the queue before it is checked, so a repeat is dropped for good.
      pending_.pop_front();
      // The listing repeats posts across pages; a post already taken does not count again.
      if (seen_.insert(post.shortcode).second) return post;
    }
    if (!more_) return std::nullopt;
    fetch_next_page();
  }
}

// Called by next() once pending_ is empty, so seen_ holds the shortcode of each post queued so far
// and is enough to tell whether the new page brings anything.
void hashtag_listing::fetch_next_page() {
  const std::string tag = url_encode(tag_);
  std::optional<nlohmann::json> answer;
  if (shape_ == shape::sections) {
    // dump() would put quotation marks around a string, so a string is sent as its bare text and
    // any other JSON value in its JSON form.
    const std::string page = next_page_.is_string() ? next_page_.get<std::string>() : next_page_.dump();
    // The cursor, the page and the list of ids are encoded one by one, since characters such as
    // "&", "=" or "[" in them would otherwise break up the form.
    const std::string form = std::string(protocol::sections_form) + "&max_id=" + url_encode(next_max_id_) +
                             "&page=" + url_encode(page) +
                             "&next_media_ids=" + url_encode(next_media_ids_.is_array() ? next_media_ids_.dump() : "[]");
    const std::string path = std::string(protocol::sections_path_prefix) + tag + std::string(protocol::sections_path_suffix);
    answer = client_->api_request(path, form, tag_);
  } else {
    // The GraphQL listing goes on from the address that gave its first page, with the cursor
    // added, and has no form.
    answer = client_->api_request(std::string(protocol::fallback_path) + tag + "&max_id=" + url_encode(next_max_id_),
                                  std::nullopt, tag_);
  }
  // A 404 for a later page is an error, not the end of the listing, so the caller does not take a
  // broken-off listing for a complete one.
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
  // Returns before the cursors are replaced; more_ is already false, so next() then reports the
  // end.
  if (!brings_new) return;
  next_max_id_ = std::move(page.next_max_id);
  next_page_ = std::move(page.next_page);
  next_media_ids_ = std::move(page.next_media_ids);
  // Posts seen before are queued along with the new ones, because next() filters them out by
  // shortcode.
  for (auto& post : page.posts) pending_.push_back(std::move(post));
}

// ---- Client -----------------------------------------------------------------

service_client::service_client(client_options options)
    : options_(with_defaults(std::move(options))),
      http_([&] {
        // Works on a copy of the caller's options, in which the protocol's user agent replaces
        // whatever was set there.
        http_options http = options_.http;
        http.user_agent = std::string(protocol::user_agent);
        return http;
      }()),
      service_origin_(origin_of(options_.service_url)),
      downloads_(http_, download_settings_of()) {}

// Runs while downloads_ is being constructed and reads options_ and service_origin_, so both must
// be declared before downloads_ in the class. The wait function it stores captures `this`, so the
// client must stay at its address as long as the downloads use it.
download_settings service_client::download_settings_of() {
  download_settings settings;
  settings.headers = {"Referer: " + options_.service_url + "/",
                      "Accept-Language: " + std::string(protocol::accept_language)};
  settings.service = service_origin_;
  settings.max_parallel = max_parallel_media;
  settings.max_tries = max_transient_retries;
  settings.backoff.assign(transient_backoff.begin(), transient_backoff.end());
  settings.max_redirects = max_media_redirects;
  // Waits of the downloads go through the client's own wait, so they too are reported as progress
  // and end in run_stopped when the run is stopped.
  settings.wait = [this](std::chrono::milliseconds duration, const std::string& why) { wait(duration, why); };
  settings.now = options_.now;
  settings.progress = options_.progress;
  settings.log = options_.log;
  settings.stop = options_.stop;
  return settings;
}

service_client::~service_client() = default;

// Cleans the tag, opens the session and fetches the first page; later pages are fetched when the
// listing's next() needs them. The listing keeps a pointer to this client, which must therefore
// outlive it.
hashtag_listing service_client::look_up(const std::string& hashtag) {
  const std::string tag = without_leading_hashes(hashtag);
  if (tag.empty()) not_found(tag);
  start_session(tag);

  std::optional<listing_page> first;
  auto shape = hashtag_listing::shape::sections;
  // Only a 404 gives an empty optional here; the other refusals throw from api_request, so a
  // blocked or rate-limited run does not go on to the fallback.
  if (auto answer = api_request(std::string(protocol::look_up_path) + url_encode(tag), std::nullopt, tag)) {
    first = read_answer(*answer, parse_look_up);
  } else {
    // The look-up interface answered 404: try the older logged-out one, once.
    auto fallback = api_request(std::string(protocol::fallback_path) + url_encode(tag), std::nullopt, tag);
    if (!fallback) refuse(verdict::missing, tag);
    first = read_answer(*fallback, parse_graphql_page);
    // The listing has to remember which interface answered, since the shape decides both the
    // request and the parser of each further page.
    shape = hashtag_listing::shape::graphql;
  }
  // Here the service did answer but its JSON names no such hashtag, which is a clearer result than
  // two 404 answers.
  if (!first) not_found(tag);
  if (options_.progress) options_.progress({progress_event::type::looked_up, tag, 0, 0, {}});
  return hashtag_listing(*this, tag, shape, std::move(*first));
}

void service_client::start_session(const std::string& tag) {
  // Has no effect on a new client, but a second look_up on the same client keeps its distance from
  // the last request.
  pace();
  send_with_retries(options_.service_url + "/", {"Accept-Language: " + std::string(protocol::accept_language)},
                    std::nullopt, false, tag);
  last_request_end_ = options_.now();
  // Checked after the home page has answered, so a token set by the service is kept. A made-up one
  // is stored for the service's host, and api_headers sends it as X-CSRFToken.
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
  // Recorded after the whole exchange, retries included, so pace counts from the last answer and
  // not from the first attempt.
  last_request_end_ = options_.now();
  // The missing verdict becomes an empty optional, which look_up uses to try the fallback and
  // fetch_next_page treats as an error.
  if (answer.meaning == verdict::missing) return std::nullopt;
  return std::move(answer.json);
}

// Read afresh for each API request, so the latest cookie and claim are used. The retries inside
// send_with_retries reuse the headers they were given.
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

// Sends until there is an answer to return or a reason to throw. Connection failures and 5xx
// answers share one count of retries, while rate limits and the offline case have their own. A
// dropped connection followed by a 503 therefore waits 5 and then 10 seconds. Only the verdicts ok
// and missing are returned; everything else leaves as an exception.
judged_answer service_client::send_with_retries(const std::string& url, const std::vector<std::string>& headers,
                                                const std::optional<std::string>& form, bool expect_json,
                                                const std::string& tag) {
  int transient_tries = 0;
  int rate_tries = 0;
  int offline_tries = 0;
  for (;;) {
    http_response response;
    try {
      response = http_.send(url, headers, form, options_.stop);
    } catch (const transport_error& error) {
      // Tested first, so a stop asked for by the user is not reported as a network failure or
      // tried again.
      if (error.why() == transport_error::reason::stopped) throw run_stopped{};
      if (error.why() == transport_error::reason::too_large) {
        if (options_.log) *options_.log << "service: an answer passed " << options_.http.max_body_bytes << " bytes\n";
        refuse(verdict::bad_response, tag);
      }
      if (error.why() == transport_error::reason::no_connection && !reached_service_) {
        // Not a single answer yet: most likely offline, so the verdict comes quickly.
        if (offline_tries++ == 0) {
          wait(offline_retry, "Cannot reach the service; trying again");
          continue;
        }
        unreachable(error.what(), options_.log);
      }
      if (error.retryable() && transient_tries < max_transient_retries) {
        // The index is the count before it is raised, so the waits are 5, 10 and 20 seconds. The
        // fourth failure no longer passes the test above, which also keeps the index inside the
        // table.
        wait(transient_backoff[static_cast<std::size_t>(transient_tries++)], "The connection failed; trying again");
        continue;
      }
      unreachable(error.what(), options_.log);
    }
    // Any answer counts, even a refusal. From here on a failed connection is treated as a passing
    // fault with the longer waits.
    reached_service_ = true;
    // Stored before the answer is judged, so a claim that comes with a refusal is kept as well. An
    // empty one does not overwrite the last.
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
        // Computed before the retries are counted, because the final error also tells the user how
        // long the service asked to wait.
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
        // Logged before refuse throws, as the body is lost after that.
        log_unreadable(response.body);
        refuse(answer.meaning, tag);
      default:
        refuse(answer.meaning, tag);
    }
  }
}

// At least the pause between two requests to the service, counted from the end of the last
// one; the downloads go on meanwhile, and only what is left of the pause is waited out.
void service_client::pace() {
  // No request has been completed yet, so there is nothing to keep a distance from.
  if (!last_request_end_) return;
  std::chrono::milliseconds pause;
  if (options_.pause) {
    pause = *options_.pause;
  } else {
    // Without a configured pause, each one is drawn anew between 3 and 6 seconds, both included.
    std::uniform_int_distribution<long> millis(3000, 6000);
    pause = std::chrono::milliseconds(millis(random_engine()));
  }
  const auto due = *last_request_end_ + pause;
  // Computed from the clock at each call, so time spent on downloads counts towards the pause. If
  // 4 seconds are due and the downloads take 2.5, only 1.5 are waited out. Rounding up keeps a
  // rest of less than a millisecond from reading as zero.
  auto left = [&] { return std::chrono::ceil<std::chrono::milliseconds>(due - options_.now()); };
  while (downloads_.busy() && left().count() > 0) downloads_.pump(std::min(left(), std::chrono::milliseconds(download_slice)));
  // Reached when the downloads are done or the pause is over; in the second case nothing is left
  // and no wait is announced.
  if (left().count() > 0) wait(left(), "Pausing between requests, as a person would");
}

// Announces the wait before it begins, so the user sees the reason while it lasts. A false result
// means a stop was asked for, and the exception then unwinds the whole operation.
void service_client::wait(std::chrono::milliseconds duration, const std::string& why) {
  if (options_.progress) options_.progress({progress_event::type::waiting, why, 0, 0, duration});
  if (!options_.wait(duration, options_.stop)) throw run_stopped{};
}

void service_client::log_unreadable(std::string_view body) const {
  // At most the first 300 bytes are written, to keep a large page from flooding the log.
  if (options_.log) *options_.log << "service: unreadable answer: " << body.substr(0, 300) << '\n';
}

// ---- Downloads --------------------------------------------------------------

std::size_t service_client::queue_download(const post_record& post, const fs::path& folder) {
  // With an error code the call does not throw, and a folder that already exists is no error. The
  // directory test after it makes sure that files can be placed under this path.
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder)) {
    throw run_error(error_kind::file_system, "Could not create the folder " + utf8_from_path(folder) + ": " + error.message() + ".");
  }
  std::vector<media_file> files;
  for (const auto& item : media_items(post)) {
    // An item with a node is one child of a post with several media; its picture is queued even
    // when the child is a video.
    if (item.node) {
      files.push_back({item.file_name, item.media_url});
      // The picture of a video child names the row; the video itself is saved beside it.
      const auto video = item.node->find("video_url");
      // Both fields must be there with the right type before they are read. A child marked as a
      // video but without an address still has its picture saved, unlike a single video post,
      // which throws below.
      const auto is_video = item.node->find("is_video");
      if (is_video != item.node->end() && is_video->is_boolean() && is_video->get<bool>() &&
          video != item.node->end() && video->is_string()) {
        // Exactly four characters are cut, so the name must end in a dot and three letters:
        // "a_2.jpg" gives "a_2.mp4".
        files.push_back({item.file_name.substr(0, item.file_name.size() - 4) + ".mp4", video->get<std::string>()});
      }
    } else if (post.is_video) {
      // For a single video only the video is queued, under the item's own name. Without its
      // address there would be nothing to save, so this is an error.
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
  // A missing or non-integer time is passed on as no time, and the post is downloaded all the
  // same.
  const auto taken = post.raw.find("taken_at_timestamp");
  const std::optional<std::int64_t> taken_at =
      taken != post.raw.end() && taken->is_number_integer() ? std::optional(taken->get<std::int64_t>()) : std::nullopt;
  // The files are handed over together, after all the checks, so a post that throws above leaves
  // nothing in the queue.
  downloads_.add_post(files, folder, taken_at);
  // Counts files, not items: a post of three items, one of them a video child with an address,
  // gives 4.
  return files.size();
}

// Pumps in slices of 250 ms until no transfer is left, and only then finishes the files.
void service_client::finish_downloads() {
  while (downloads_.busy()) downloads_.pump(download_slice);
  finish_files();
}

void service_client::finish_files() { downloads_.finish_files(); }

void service_client::remove_partial_downloads(const fs::path& folder) {
  std::error_code error;
  // Looks at the folder itself, not at its subfolders. A folder that cannot be opened sets the
  // error, and the loop body does not run.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".part") {
      // A separate error code, so that one file that cannot be removed does not end the loop,
      // which stops on `error`.
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

}  // namespace tagharvest
