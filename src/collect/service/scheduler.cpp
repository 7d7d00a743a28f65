// The scheduler's requests to the service: paced and tried again, their refusals judged. (The
// media transfers, its other policy over the same transport, are in scheduler_transfers.cpp.)
#include "collect/service/scheduler.hpp"

#include <algorithm>
#include <random>

#include "collect/base/text.hpp"
#include "collect/base/translation.hpp"
#include "collect/net/http_client.hpp"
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

}  // namespace tagharvest
