// Our anonymous client of the photo service: how its requests are made. It starts a session,
// sends API requests with the service's headers, paces them as a person would, retries what may
// pass, and turns the service's refusals into plain messages. What the requests ask for is the
// listing's business (hashtag_listing).
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collect/net/transport.hpp"
#include "collect/base/run_context.hpp"
#include "collect/base/run_error.hpp"
#include "collect/net/url.hpp"

// Answers are read in the service layer's own files; only the type is named here.
#include <nlohmann/json_fwd.hpp>

namespace tagharvest {

struct judged_answer;

/// How often a request that failed for a passing reason (a network fault, a 5xx answer) is
/// tried again, and after which waits; media downloads follow the same policy.
inline constexpr int max_transient_retries = 3;
inline constexpr std::array<std::chrono::milliseconds, max_transient_retries> transient_backoff = {
    std::chrono::seconds(5), std::chrono::seconds(10), std::chrono::seconds(20)};

/// The longest wait that a run does when the service asks for one (Retry-After); a longer one
/// ends the run with "slow down" at once.
inline constexpr std::chrono::minutes max_retry_after{10};

struct service_settings {
  std::string service_url;  ///< scheme, host and port, no trailing slash
  /// The pause between two API requests; empty means a random 3 to 6 seconds.
  std::optional<std::chrono::milliseconds> pause;
};

/// Other work to do while the client paces its requests: runs for at most `budget` and returns
/// true, or returns false at once when there is nothing to do.
using while_waiting_hook = std::function<bool(std::chrono::milliseconds budget)>;

class service_client {
 public:
  /// Uses `http`, whose cookies become the session's, and `context`; both outlive the client.
  /// Throws run_error (bad input) when the service address is not an http or https address.
  service_client(transport& http, service_settings settings, const run_context& context);

  /// Sets the work done during the pauses between requests (the run's downloads).
  void while_waiting(while_waiting_hook hook) { while_waiting_ = std::move(hook); }

  /// Opens the service's home page, as a browser would before its first API request, and makes
  /// sure a CSRF cookie is held. `tag` names the hashtag in refusal messages.
  /// Throws run_error or run_stopped.
  void start_session(const std::string& tag);

  /// The JSON answer of an API request (a POST when `form` is given), or nothing when the
  /// service answered 404. Waits out the pause first. Throws run_error or run_stopped.
  std::optional<nlohmann::json> api_request(const std::string& path_and_query,
                                            const std::optional<std::string>& form,
                                            const std::string& tag);

  /// The service's address, as configured.
  const std::string& service_url() const { return settings_.service_url; }
  const url_parts& service_address() const { return service_address_; }
  /// The headers that media requests carry, as the service's own pages send them.
  std::vector<std::string> media_headers() const;

  /// Logs the beginning of the last answer, which could not be read: at most 300 bytes, its
  /// control characters escaped, on one line.
  void log_unreadable_answer() const;

 private:
  judged_answer send_with_retries(const std::string& url, const std::vector<std::string>& headers,
                                  const std::optional<std::string>& form, bool expect_json,
                                  const std::string& tag);
  void pace();
  std::vector<std::string> api_headers(const std::string& tag) const;

  transport& http_;
  service_settings settings_;
  const run_context& context_;
  url_parts service_address_;
  while_waiting_hook while_waiting_;
  std::string www_claim_ = "0";
  std::string last_answer_start_;  ///< the first bytes of the last answer, for the log
  /// When the last request to the service ended; the pause counts from there.
  std::optional<std::chrono::system_clock::time_point> last_request_end_;
  bool reached_service_ = false;  ///< any answer at all has come from the service
};

}  // namespace tagharvest
