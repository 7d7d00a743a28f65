// What the layers above need of HTTP: transfers that run beside each other, the service's
// answers kept in memory and media streamed into files. http_client is the real one; tests put
// a fake in its place.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace tagharvest {

/// An HTTP answer of any status. Redirects are returned, never followed.
struct http_response {
  long status = 0;
  std::string body;      ///< the body, or for a streamed download the body of a non-2xx answer
  std::string location;  ///< the absolute redirect target of a 3xx answer, else empty
  std::map<std::string, std::string> headers;  ///< lower-case names; the last value wins
  std::uint64_t bytes_saved = 0;               ///< body bytes written to the download file
  std::string sha256;  ///< of the bytes written to the download file, as they came; lower-case hex
};

/// A failure below HTTP. `what()` is a short technical description.
class transport_error : public std::runtime_error {
 public:
  enum class reason {
    no_connection,  ///< the host's name not resolved, or no connection to it
    other,        ///< any other failure to reach the server, such as TLS
    timed_out,    ///< connect or answer time-out, or a stalled transfer
    interrupted,  ///< reset connection or a body shorter than announced
    too_large,    ///< the answer passed its size bound
    file_failed,  ///< the download file could not be written
    stopped,      ///< a stop request ended the transfer
    secure_connection_failed,  ///< TLS: no secure session, or a certificate not trusted
    proxy_refused,             ///< the proxy asked for a sign-in that could not be given (407)
  };
  transport_error(reason why, const std::string& message, std::error_code file_error = {})
      : std::runtime_error(message), reason_(why), file_error_(file_error) {}
  reason why() const noexcept { return reason_; }
  /// For `file_failed`: what the system said when the download file could not be written.
  std::error_code file_error() const noexcept { return file_error_; }
  /// True for failures that another try may cure: no connection or no TLS session yet,
  /// time-outs, resets, short bodies.
  bool retryable() const noexcept {
    return reason_ == reason::no_connection || reason_ == reason::other ||
           reason_ == reason::timed_out || reason_ == reason::interrupted;
  }

 private:
  reason reason_;
  std::error_code file_error_;
};

/// One transfer: an answer kept in memory, or a body streamed to `file`.
struct transfer_request {
  std::string url;
  std::vector<std::string> headers;
  std::optional<std::string> form_body;  ///< a POST body; empty means GET
  std::filesystem::path file;            ///< empty: keep the body in memory
  /// A request to the service itself: on the one connection that keeps the session's cookies,
  /// so one at a time. Media files go on connections of their own and carry no cookies.
  bool to_service = false;
};

/// How one transfer ended: an answer, or a failure below HTTP.
struct transfer_result {
  http_response response;
  std::optional<transport_error> error;
};

/// Sends requests and runs transfers for a run. Its cookies are the session's.
class transport {
 public:
  virtual ~transport() = default;

  using transfer_id = std::uint64_t;

  /// Starts `request` beside the transfers in flight and returns at once. A request to the
  /// service must wait until the one before it has ended. A streamed body of a 2xx answer goes
  /// to its file (created or truncated); the body of any other answer is kept in the response
  /// instead, and a body shorter than its Content-Length is an interrupted transfer.
  virtual transfer_id start(const transfer_request& request, std::stop_token stop) = 0;

  /// Pumps the transfers in flight for at most `timeout`, returning early when one ends, and
  /// gives the started transfers that have ended since the last call.
  virtual std::vector<std::pair<transfer_id, transfer_result>> pump_transfers(std::chrono::milliseconds timeout) = 0;

  /// Ends a started transfer that has not ended yet; its file is closed as it stands.
  virtual void cancel(transfer_id id) = 0;

  /// The value of the cookie `name` that the transport holds, if any.
  virtual std::optional<std::string> cookie(std::string_view name) const = 0;

  /// Sets a session cookie for `host`, as if a server had set it.
  virtual void set_cookie(std::string_view host, std::string_view name, std::string_view value) = 0;
};

}  // namespace tagharvest
