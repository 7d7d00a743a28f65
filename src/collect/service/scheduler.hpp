// The one scheduler of a run's requests: it owns the transport and runs the requests to the
// service and the transfers of media files together, each origin under its own policy. The
// service is asked one request at a time, paced as a person would browse and tried again after
// a passing failure or when it asks us to slow down; the media hosts get a few transfers at
// once, from the allowed hosts alone, each tried again after a passing failure. Every wait of a
// run happens here, and the transfers go on during each pause; what ended is reported, never
// acted on: the caller takes the reports and decides.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "collect/base/run_context.hpp"
#include "collect/base/run_error.hpp"
#include "collect/net/transport.hpp"
#include "collect/net/url.hpp"
#include "collect/service/verdicts.hpp"

namespace tagharvest {

/// How often a request that failed for a passing reason (a network fault, a 5xx answer) is
/// tried again, and after which waits; the same for the service's pages and for media files.
inline constexpr int max_transient_retries = 3;
inline constexpr std::array<std::chrono::milliseconds, max_transient_retries> transient_backoff = {
    std::chrono::seconds(5), std::chrono::seconds(10), std::chrono::seconds(20)};

/// The longest wait that a run does when the service asks for one (Retry-After); a longer one
/// ends the run with "slow down" at once.
inline constexpr std::chrono::minutes max_retry_after{10};

struct scheduler_settings {
  std::string service_url;  ///< scheme, host and port, no trailing slash
  /// The pause between two requests to the service; empty means a random 3 to 6 seconds.
  std::optional<std::chrono::milliseconds> pause;
  std::size_t max_transfers = 4;  ///< media transfers at once
  int max_redirects = 5;          ///< of one media file
};

/// A request to the service's own origin.
struct service_request {
  std::string url;
  std::vector<std::string> headers;
  std::optional<std::string> form;  ///< a POST body; none means GET
  bool expect_json = true;          ///< false: any 2xx answer will do (the home page)
};

/// The final answer to a service_request, with its JSON: in service_answers.hpp, which only
/// the service layer's own files include.
struct service_answer;

/// A media file to fetch into `file`, known to the caller by `key`.
struct media_transfer {
  std::uint64_t key = 0;
  std::string url;
  std::filesystem::path file;
  std::string name;  ///< the file's name, for the log and for what a person reads
};

/// How a media transfer ended: it arrived whole into its file, or it did not, and why.
struct transfer_report {
  std::uint64_t key = 0;
  std::uint64_t bytes = 0;            ///< written to its file
  std::string sha256;                 ///< of those bytes, as they came
  std::optional<run_error> failure;   ///< the service or the network would not give it
  /// Its file could not be written: what the system said, which may be nothing; the caller,
  /// who knows the file, says it.
  std::optional<std::error_code> file_failure;
  /// The content network refused the address because its signature expired or does not match:
  /// only a fresh address mends it. `failure` is set as for any other refusal.
  bool expired = false;
  bool arrived() const { return !failure && !file_failure; }
};

/// Usage, by the service client and the downloads of one run:
///
///     scheduler requests(http, {service_url}, context);
///     auto answer = requests.send({url, headers});      // paced; transfers go on meanwhile
///     requests.add_transfer({key, url, file, name});
///     requests.wait_for_transfers(250ms);
///     for (auto& report : requests.take_reports()) ...
class scheduler {
 public:
  /// Runs requests over `http`, with the waits, clock and stop of `context`; both outlive it.
  /// Throws run_error (bad input) when the service address is not an http or https address,
  /// or holds a user name or password.
  scheduler(transport& http, scheduler_settings settings, const run_context& context);
  /// Cancels the transfers in flight; their files stay as they are, for their owner.
  ~scheduler();
  scheduler(const scheduler&) = delete;
  scheduler& operator=(const scheduler&) = delete;

  /// Sends `request` once the pause since the last request to the service has passed, tries it
  /// again while its failure may pass or the service asks us to slow down (up to ten minutes),
  /// and returns its answer: ok, or not found. The transfers go on during every pause. Throws
  /// run_error with the refusal's sentence, or run_stopped.
  service_answer send(const service_request& request);

  /// Queues a media file; it starts as soon as the bound on transfers at once allows.
  void add_transfer(media_transfer request);

  /// Moves the transfers forward for at most about `timeout`: takes those that ended, tries
  /// again or follows redirects, starts queued ones. When nothing is in flight but a file
  /// waiting to be tried again, waits for it instead. Throws run_stopped on a stop request.
  void wait_for_transfers(std::chrono::milliseconds timeout);

  /// Takes the transfers that have ended and starts what is due, without waiting: what the run
  /// does between two posts so that the files keep coming while it takes posts.
  void poll_transfers();

  /// The reports of the transfers that ended since the last call, in the order they ended.
  std::vector<transfer_report> take_reports();

  /// Whether a transfer is queued, in flight or waiting to be tried again.
  bool has_transfers() const { return !transfers_.empty(); }

  /// The keys of the transfers in flight now.
  std::vector<std::uint64_t> keys_in_flight() const;

  /// Ends every transfer not ended yet, without a report.
  void cancel_transfers();
  /// Ends the transfers of `keys` that have not ended yet, without a report.
  void cancel_transfers(const std::vector<std::uint64_t>& keys);

  const std::string& service_url() const { return settings_.service_url; }

  /// The session's cookie `name`, if the service set one.
  std::optional<std::string> cookie(std::string_view name) const { return http_.cookie(name); }
  /// Sets a session cookie for the service's host, as if the service had set it.
  void set_cookie(std::string_view name, std::string_view value) { http_.set_cookie(service_address_.host, name, value); }

  /// Logs the beginning of the last answer of the service, which could not be read: at most 300
  /// bytes, its control characters escaped, on one line.
  void log_unreadable_answer() const;

 private:
  enum class transfer_state { queued, in_flight, waiting };
  struct transfer {
    media_transfer request;
    std::string url;  ///< where it is fetched now: a redirect changes it
    transfer_state state = transfer_state::queued;
    transport::transfer_id id = 0;
    int tries = 0;
    int redirects = 0;
    std::chrono::system_clock::time_point due{};  ///< a waiting transfer is tried again then
  };

  /// How often a request to the service was tried again, for each reason.
  struct tries_so_far {
    int transient = 0;
    int rate = 0;
    int offline = 0;
  };
  service_answer send_once_with_retries(const service_request& request);
  http_response exchange(const service_request& request);
  void wait_after_failure(const transport_error& error, tries_so_far& tries);
  void wait_after_refusal(verdict meaning, const http_response& response, tries_so_far& tries);
  void pace();
  void start_due();
  bool allowed(const std::string& url) const;
  void handle(std::list<transfer>::iterator it, const transfer_result& result);
  void retry(std::list<transfer>::iterator it);
  void fail(std::list<transfer>::iterator it, run_error failure, const std::string& detail, bool expired = false);
  void wait_for_retry();
  std::optional<transfer_result> take_ended(std::chrono::milliseconds timeout,
                                            std::optional<transport::transfer_id> service_request = std::nullopt);

  transport& http_;
  scheduler_settings settings_;
  const run_context& context_;
  url_parts service_address_;
  std::vector<std::string> media_headers_;
  std::list<transfer> transfers_;       ///< in the order they were added
  std::size_t in_flight_ = 0;           ///< of transfers_, those in flight
  std::vector<transfer_report> reports_;
  std::string last_answer_start_;       ///< the first bytes of the service's last answer
  /// When the last request to the service ended; the pause counts from there.
  std::optional<std::chrono::system_clock::time_point> last_request_end_;
  bool reached_service_ = false;        ///< any answer at all has come from the service
};

}  // namespace tagharvest
