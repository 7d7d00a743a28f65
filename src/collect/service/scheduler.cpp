// The scheduler: the service's requests, paced and retried, and the media transfers, a few at a
// time from the allowed hosts, over one transport.
#include "collect/service/scheduler.hpp"

#include <algorithm>
#include <random>

#include "collect/base/text.hpp"
#include "collect/base/translation.hpp"
#include "collect/net/http_client.hpp"
#include "collect/service/media_expiry.hpp"
#include "collect/service/refusals.hpp"
#include "collect/service/service_answers.hpp"
#include "collect/service/service_protocol.hpp"

namespace tagharvest {
namespace {

using namespace std::chrono_literals;

constexpr int max_rate_limit_retries = 2;
constexpr auto default_retry_after = 60s;
// A run whose first request cannot find or connect to the service tries once more, soon.
constexpr auto offline_retry = 2s;
// How much of an answer that cannot be read goes to the log.
constexpr std::size_t unreadable_logged_bytes = 300;
// How long the transfers run at a time while a pause goes on.
constexpr auto waiting_slice = 250ms;

std::mt19937& random_engine() {
  thread_local std::mt19937 engine{std::random_device{}()};
  return engine;
}

// Retry-After holds seconds or an HTTP date; anything else means the default minute. Counted in
// seconds and held to a day at most before any conversion, so no value can overflow; past
// max_retry_after the run does not wait at all.
std::chrono::milliseconds retry_after(const http_response& response, std::chrono::system_clock::time_point now) {
  constexpr std::int64_t a_day = 24 * 60 * 60;
  const auto it = response.headers.find("retry-after");
  if (it == response.headers.end()) return default_retry_after;
  const std::string& value = it->second;
  std::int64_t seconds = 0;
  if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos) {
    seconds = value.size() > 9 ? a_day : std::stoll(value);
  } else {
    const auto when = parse_http_date(value);
    if (!when) return default_retry_after;
    seconds = (*when - std::chrono::floor<std::chrono::seconds>(now)).count();
  }
  return std::chrono::seconds(std::clamp<std::int64_t>(seconds, 0, a_day));
}

url_parts address_of(const std::string& service_url) {
  // Never repeated in a message: the address would carry its secret into the log and the sheet.
  if (holds_credentials(service_url)) {
    throw run_error(error_kind::bad_input,
                    translated("scheduler", "The service address holds a user name or password; Tagharvest never "
                                            "signs in, so give the address without them."));
  }
  const auto address = parse_url(service_url);
  if (!address) {
    //: %1 is the address that was given.
    throw run_error(error_kind::bad_input,
                    filled(translated("scheduler", "The service address \"%1\" is not an http or https address."), {service_url}));
  }
  return *address;
}

}  // namespace

scheduler::scheduler(transport& http, scheduler_settings settings, const run_context& context)
    : http_(http),
      settings_(std::move(settings)),
      context_(context),
      service_address_(address_of(settings_.service_url)),
      media_headers_(protocol::media_headers(settings_.service_url)) {}

scheduler::~scheduler() { cancel_transfers(); }

// ---- The service's origin -----------------------------------------------------------------

service_answer scheduler::send(const service_request& request) {
  pace();
  poll_transfers();  // the files go on coming while the request is on its way
  service_answer answer = send_once_with_retries(request);
  last_request_end_ = context_.now();
  poll_transfers();
  return answer;
}

// Tries `request` until its answer is ok or not found, or a refusal ends the run.
service_answer scheduler::send_once_with_retries(const service_request& request) {
  tries_so_far tries;
  for (;;) {
    http_response response;
    try {
      response = exchange(request);
    } catch (const transport_error& error) {
      wait_after_failure(error, tries);
      continue;
    }
    reached_service_ = true;
    last_answer_start_ = response.body.substr(0, unreadable_logged_bytes + 4);
    judged_answer judged = judge_answer(response, request.expect_json);
    context_.log_detail("request " + request.url + ": HTTP " + std::to_string(response.status) + " (" +
                        std::string(verdict_name(judged.meaning)) + ")");
    if (judged.meaning == verdict::ok || judged.meaning == verdict::not_found) {
      return {std::move(response), std::move(judged)};
    }
    wait_after_refusal(judged.meaning, response, tries);
  }
}

// Sends `request` once and waits for its answer. The media transfers go on meanwhile, and those
// that end are taken and replaced at once, so that no connection idles while the service takes
// its time to answer. Throws the transport's failure, or run_stopped.
http_response scheduler::exchange(const service_request& request) {
  const auto id = http_.start({request.url, request.headers, request.form, {}, true}, context_.stop);
  std::optional<transfer_result> answer;
  try {
    while (!answer) answer = take_ended(waiting_slice, id);
  } catch (...) {
    http_.cancel(id);  // a stop came while it was on its way
    throw;
  }
  if (answer->error) throw *answer->error;
  return std::move(answer->response);
}

// A failure below HTTP: waits before the next try when one may cure it, else ends the run.
void scheduler::wait_after_failure(const transport_error& error, tries_so_far& tries) {
  if (error.why() == transport_error::reason::stopped) throw run_stopped{};
  if (auto refusal = network_refusal(error)) {
    context_.log_line("network: " + std::string(error.what()));
    throw *refusal;
  }
  if (error.why() == transport_error::reason::too_large) {
    context_.log_line("service: " + std::string(error.what()));
    throw service_refusal{verdict::bad_response};
  }
  if (error.why() == transport_error::reason::no_connection && !reached_service_) {
    // Not a single answer yet: most likely offline, so the verdict comes quickly.
    if (tries.offline++ == 0) return context_.wait_or_stop(offline_retry, offline_retry_notice());
    context_.log_line("network: " + std::string(error.what()));
    service_unreachable();
  }
  if (error.retryable() && tries.transient < max_transient_retries) {
    return context_.wait_or_stop(transient_backoff[static_cast<std::size_t>(tries.transient++)],
                                 connection_retry_notice());
  }
  context_.log_line("network: " + std::string(error.what()));
  service_unreachable();
}

// An answer that is neither ok nor not found: waits before the next try when the service asks
// us to slow down or is having trouble, else ends the run with the refusal's sentence.
void scheduler::wait_after_refusal(verdict meaning, const http_response& response, tries_so_far& tries) {
  switch (meaning) {
    case verdict::rate_limited: {
      const auto pause = retry_after(response, context_.now());
      if (pause > max_retry_after) rate_limited(pause);  // nobody waits that long in a run
      if (tries.rate++ < max_rate_limit_retries) return context_.wait_or_stop(pause, slow_down_notice());
      rate_limited(pause);
    }
    case verdict::transient:
      if (tries.transient < max_transient_retries) {
        return context_.wait_or_stop(transient_backoff[static_cast<std::size_t>(tries.transient++)],
                                     trouble_retry_notice());
      }
      throw service_refusal{meaning};
    case verdict::bad_response:
      log_unreadable_answer();
      throw service_refusal{meaning};
    case verdict::ok:  // send() returns ok and not found: neither reaches here
    case verdict::not_found:
    case verdict::blocked:
    case verdict::login_required:
    case verdict::retired:
      throw service_refusal{meaning};
  }
}

// At least the pause between two requests to the service, counted from the end of the last
// one; the transfers go on meanwhile, and only what is left of the pause once none is left to
// move forward is waited out.
void scheduler::pace() {
  if (!last_request_end_) return;
  std::chrono::milliseconds pause;
  if (settings_.pause) {
    pause = *settings_.pause;
  } else {
    std::uniform_int_distribution<long> millis(3000, 6000);
    pause = std::chrono::milliseconds(millis(random_engine()));
  }
  const auto due = *last_request_end_ + pause;
  auto left = [&] { return std::chrono::ceil<std::chrono::milliseconds>(due - context_.now()); };
  while (left().count() > 0 && has_transfers()) wait_for_transfers(std::min(left(), std::chrono::milliseconds(waiting_slice)));
  if (left().count() > 0) context_.wait_or_stop(left(), translated("scheduler", "Pausing between requests, as a person would"));
}

void scheduler::log_unreadable_answer() const {
  context_.log_line("service: unreadable answer: " + shown_value(last_answer_start_, unreadable_logged_bytes));
}

// ---- The media hosts ----------------------------------------------------------------------

void scheduler::add_transfer(media_transfer request) {
  std::string url = request.url;
  transfers_.push_back({std::move(request), std::move(url)});
  start_due();
}

std::vector<transfer_report> scheduler::take_reports() { return std::exchange(reports_, {}); }

void scheduler::cancel_transfers() {
  for (const auto& item : transfers_) {
    if (item.state == transfer_state::in_flight) http_.cancel(item.id);
  }
  transfers_.clear();
  in_flight_ = 0;
}

void scheduler::cancel_transfers(const std::vector<std::uint64_t>& keys) {
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    if (std::find(keys.begin(), keys.end(), it->request.key) == keys.end()) {
      ++it;
      continue;
    }
    if (it->state == transfer_state::in_flight) {
      http_.cancel(it->id);
      --in_flight_;
    }
    it = transfers_.erase(it);
  }
  std::erase_if(reports_, [&keys](const transfer_report& report) {
    return std::find(keys.begin(), keys.end(), report.key) != keys.end();
  });
  start_due();
}

std::vector<std::uint64_t> scheduler::keys_in_flight() const {
  std::vector<std::uint64_t> keys;
  for (auto it = transfers_.begin(); it != transfers_.end() && keys.size() < in_flight_; ++it) {
    if (it->state == transfer_state::in_flight) keys.push_back(it->request.key);
  }
  return keys;
}

void scheduler::wait_for_transfers(std::chrono::milliseconds timeout) {
  if (context_.stop_requested()) throw run_stopped{};
  start_due();
  if (in_flight_ == 0) {
    if (has_transfers()) wait_for_retry();
    return;
  }
  take_ended(timeout);
}

void scheduler::poll_transfers() {
  if (context_.stop_requested()) throw run_stopped{};
  if (in_flight_ > 0) take_ended(std::chrono::milliseconds(0));
  start_due();
}

// Moves the transfers in flight for at most `timeout` and handles those that ended. Every one
// that ended is taken, even after one was stopped, so that the files that arrived whole beside
// it are reported. Returns the answer to the request to the service `service_request`, if
// that one has ended.
std::optional<transfer_result> scheduler::take_ended(std::chrono::milliseconds timeout,
                                                     std::optional<transport::transfer_id> service_request) {
  bool stopped = false;
  std::optional<transfer_result> answer;
  for (auto& [id, result] : http_.pump_transfers(timeout)) {
    if (id == service_request) {
      answer = std::move(result);
      continue;
    }
    const auto it = std::find_if(transfers_.begin(), transfers_.end(), [id = id](const transfer& item) {
      return item.state == transfer_state::in_flight && item.id == id;
    });
    if (it == transfers_.end()) continue;
    --in_flight_;
    it->state = transfer_state::queued;  // until handle() says what comes next
    if (result.error && result.error->why() == transport_error::reason::stopped) {
      transfers_.erase(it);
      stopped = true;
      continue;
    }
    handle(it, result);
  }
  if (stopped) throw run_stopped{};
  start_due();
  return answer;
}

// Starts what is due, in the order the transfers were added: a retry whose wait is over, a
// redirect, then the files not tried yet, as the bound on transfers at once allows.
void scheduler::start_due() {
  if (in_flight_ >= settings_.max_transfers) return;
  const auto now = context_.now();
  for (auto it = transfers_.begin(); it != transfers_.end() && in_flight_ < settings_.max_transfers;) {
    const auto current = it++;
    if (current->state == transfer_state::waiting && current->due <= now) current->state = transfer_state::queued;
    if (current->state != transfer_state::queued) continue;
    if (!allowed(current->url)) {
      context_.log_line("service: refused media address for " + current->request.name + ": " + current->url.substr(0, 300));
      fail(current, media_address_refused(shown_value(current->request.name)), {});
      continue;
    }
    current->id = http_.start({current->url, media_headers_, std::nullopt, current->request.file}, context_.stop);
    current->state = transfer_state::in_flight;
    ++in_flight_;
  }
}

// Only the service's content network over https, or the configured service itself (what a
// test's fake is): never another host, an address of this machine or of the local network,
// also when a redirect leads there.
bool scheduler::allowed(const std::string& url) const {
  const auto target = parse_url(url);
  return target && (target->same_origin(service_address_) ||
                    (target->scheme == "https" && protocol::is_media_host(target->host)));
}

void scheduler::handle(std::list<transfer>::iterator it, const transfer_result& result) {
  const std::string& name = it->request.name;
  if (result.error) {
    const auto why = result.error->why();
    if (why == transport_error::reason::file_failed) {
      reports_.push_back({it->request.key, 0, {}, std::nullopt, result.error->file_error(), false});
      transfers_.erase(it);
      return;
    }
    if (why == transport_error::reason::too_large) {
      return fail(it, media_too_large(shown_value(name)), result.error->what());
    }
    if (result.error->retryable() && it->tries < max_transient_retries) return retry(it);
    if (auto refusal = network_refusal(*result.error)) return fail(it, *refusal, result.error->what());
    return fail(it, media_connection_failed(shown_value(name)), result.error->what());
  }
  const long status = result.response.status;
  if (status >= 300 && status < 400 && !result.response.location.empty()) {
    if (++it->redirects > settings_.max_redirects) {
      return fail(it, media_too_many_redirects(shown_value(name)), {});
    }
    it->url = result.response.location;
    it->state = transfer_state::queued;
    return;
  }
  if ((status >= 500 || status == 429) && it->tries < max_transient_retries) return retry(it);
  if (status < 200 || status >= 300) {
    const bool expired = status == 403 && says_signature_expired(result.response.body);
    if (expired) context_.log_detail("download " + shown_value(name) + ": HTTP 403, its address has expired");
    return fail(it, media_refused(shown_value(name), status), {}, expired);
  }
  context_.log_detail("downloaded " + name + ": HTTP " + std::to_string(status) + ", " +
                      std::to_string(result.response.bytes_saved) + " bytes");
  reports_.push_back({it->request.key, result.response.bytes_saved, result.response.sha256, std::nullopt, std::nullopt, false});
  transfers_.erase(it);
}

void scheduler::retry(std::list<transfer>::iterator it) {
  const auto backoff = transient_backoff[std::min<std::size_t>(static_cast<std::size_t>(it->tries), transient_backoff.size() - 1)];
  ++it->tries;
  it->due = context_.now() + backoff;
  it->state = transfer_state::waiting;
}

void scheduler::fail(std::list<transfer>::iterator it, run_error failure, const std::string& detail, bool expired) {
  if (!detail.empty()) context_.log_line("network: " + it->request.name + ": " + detail);
  reports_.push_back({it->request.key, 0, {}, std::move(failure), std::nullopt, expired});
  transfers_.erase(it);
}

// Nothing is in flight and every transfer left waits to be tried again: wait for the first.
// The wait counts as time passed, so the transfers due by its end start whatever the clock says.
void scheduler::wait_for_retry() {
  auto first = std::chrono::system_clock::time_point::max();
  for (const auto& item : transfers_) {
    if (item.state == transfer_state::waiting) first = std::min(first, item.due);
  }
  if (first == std::chrono::system_clock::time_point::max()) return;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(first - context_.now());
  if (left.count() > 0) {
    context_.wait_or_stop(left, download_retry_notice());
    for (auto& item : transfers_) item.due -= left;
  }
  start_due();
}

}  // namespace tagharvest
