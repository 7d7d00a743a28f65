// The anonymous service client: sessions, API requests, pacing, retries and refusals.
#include "collect/service/service_client.hpp"

#include "collect/service/service_answers.hpp"

#include <algorithm>
#include <random>

#include "collect/base/text.hpp"
#include "collect/net/http_client.hpp"
#include "collect/service/refusals.hpp"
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

// The first `bytes` of `text` for one line of a log or a console: control characters as \xHH,
// never a character cut in half.
std::string printable_start(std::string_view text, std::size_t bytes) {
  std::string line;
  for (const char c : utf8_prefix(text, bytes)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      static constexpr char hex[] = "0123456789abcdef";
      line += {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
    } else {
      line += c;
    }
  }
  return line;
}

// How long the other work runs at a time while the client waits for a pause to end.
constexpr auto waiting_slice = 250ms;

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
    throw run_error(error_kind::bad_input, "The service address holds a user name or password; Tagharvest never signs in, so give the address without them.");
  }
  const auto address = parse_url(service_url);
  if (!address) throw run_error(error_kind::bad_input, "The service address \"" + service_url + "\" is not an http or https address.");
  return *address;
}

}  // namespace

service_client::service_client(transport& http, service_settings settings, const run_context& context)
    : http_(http),
      settings_(std::move(settings)),
      context_(context),
      service_address_(address_of(settings_.service_url)) {}

std::vector<std::string> service_client::media_headers() const {
  return {"Referer: " + settings_.service_url + "/", "Accept-Language: " + std::string(protocol::accept_language)};
}

void service_client::start_session(const std::string& tag) {
  pace();
  send_with_retries(settings_.service_url + "/", {"Accept-Language: " + std::string(protocol::accept_language)},
                    std::nullopt, false, tag);
  last_request_end_ = context_.now();
  if (!http_.cookie(protocol::csrf_cookie)) {
    http_.set_cookie(service_address_.host, protocol::csrf_cookie, random_token(32));
  }
}

std::optional<nlohmann::json> service_client::api_request(const std::string& path_and_query,
                                                          const std::optional<std::string>& form,
                                                          const std::string& tag) {
  pace();
  auto headers = api_headers(tag);
  if (form) headers.push_back("Content-Type: application/x-www-form-urlencoded");
  auto answer = send_with_retries(settings_.service_url + path_and_query, headers, form, true, tag);
  last_request_end_ = context_.now();
  if (answer.meaning == verdict::missing) return std::nullopt;
  return std::move(answer.json);
}

std::vector<std::string> service_client::api_headers(const std::string& tag) const {
  const std::string referer = settings_.service_url + std::string(protocol::explore_path_prefix) + url_encode(tag) + "/";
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
  int offline_tries = 0;
  for (;;) {
    http_response response;
    try {
      response = http_.send(url, headers, form, context_.stop);
    } catch (const transport_error& error) {
      if (error.why() == transport_error::reason::stopped) throw run_stopped{};
      if (auto refusal = network_refusal(error)) {
        context_.note("network: " + std::string(error.what()));
        throw *refusal;
      }
      if (error.why() == transport_error::reason::too_large) {
        context_.note("service: " + std::string(error.what()));
        refuse(verdict::bad_response, tag);
      }
      if (error.why() == transport_error::reason::no_connection && !reached_service_) {
        // Not a single answer yet: most likely offline, so the verdict comes quickly.
        if (offline_tries++ == 0) {
          context_.wait_or_stop(offline_retry, "Cannot reach the service; trying again");
          continue;
        }
        context_.note("network: " + std::string(error.what()));
        service_unreachable();
      }
      if (error.retryable() && transient_tries < max_transient_retries) {
        context_.wait_or_stop(transient_backoff[static_cast<std::size_t>(transient_tries++)], "The connection failed; trying again");
        continue;
      }
      context_.note("network: " + std::string(error.what()));
      service_unreachable();
    }
    reached_service_ = true;
    if (const auto claim = response.headers.find(std::string(protocol::www_claim_response_header));
        claim != response.headers.end() && !claim->second.empty()) {
      www_claim_ = claim->second;
    }

    last_answer_start_ = response.body.substr(0, unreadable_logged_bytes + 4);
    judged_answer answer = judge_answer(response, expect_json);
    context_.record("request " + url + ": HTTP " + std::to_string(response.status) + " (" +
                  std::string(verdict_name(answer.meaning)) + ")");
    switch (answer.meaning) {
      case verdict::ok:
      case verdict::missing:
        return answer;
      case verdict::rate_limited: {
        const auto pause = retry_after(response, context_.now());
        if (pause > max_retry_after) rate_limited(pause);  // nobody waits that long in a run
        if (rate_tries++ < max_rate_limit_retries) {
          context_.wait_or_stop(pause, "The service asks us to slow down");
          continue;
        }
        rate_limited(pause);
      }
      case verdict::transient:
        if (transient_tries < max_transient_retries) {
          context_.wait_or_stop(transient_backoff[static_cast<std::size_t>(transient_tries++)], "The service is having trouble; trying again");
          continue;
        }
        refuse(answer.meaning, tag);
      case verdict::bad_response:
        log_unreadable_answer();
        refuse(answer.meaning, tag);
      default:
        refuse(answer.meaning, tag);
    }
  }
}

// At least the pause between two requests to the service, counted from the end of the last
// one; the other work (the downloads) goes on meanwhile, and only what is left of the pause is
// waited out.
void service_client::pace() {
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
  while (left().count() > 0 && while_waiting_ && while_waiting_(std::min(left(), std::chrono::milliseconds(waiting_slice)))) {
  }
  if (left().count() > 0) context_.wait_or_stop(left(), "Pausing between requests, as a person would");
}

void service_client::log_unreadable_answer() const {
  context_.note("service: unreadable answer: " + printable_start(last_answer_start_, unreadable_logged_bytes));
}

}  // namespace tagharvest
