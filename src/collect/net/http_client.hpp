// A small HTTP client over one libcurl multi handle, whose connections are kept alive and reused
// by every request of a run: in-memory cookies, no automatic redirects, bounded answers,
// downloads that run beside each other and beside the API requests, and transfers that a stop
// request ends.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "collect/base/transfer_bounds.hpp"
#include "collect/net/transport.hpp"

namespace tagharvest {

/// The bounds of a run's transfers, with the user agent and the proxy.
struct http_options : transfer_bounds {
  std::string user_agent;
  /// The proxy for a request's address: "" for a direct connection, nothing to leave it to
  /// libcurl (the environment variables); may be empty. Asked as each transfer starts.
  std::function<std::optional<std::string>(const std::string& url)> proxy;
};

/// The time an HTTP date names ("Wed, 21 Oct 2026 07:28:00 GMT", and the older forms), or
/// nothing when `text` is not one.
std::optional<std::chrono::sys_seconds> parse_http_date(const std::string& text);

/// The transport of a run, over libcurl.
class http_client final : public transport {
 public:
  explicit http_client(http_options options);
  ~http_client();
  http_client(const http_client&) = delete;
  http_client& operator=(const http_client&) = delete;

  /// Starts `request` beside the transfers in flight, over the shared connections (multiplexed
  /// on one where the server speaks HTTP/2), and returns at once. A request to the service
  /// must wait until the one before it has ended. A streamed body of a 2xx answer goes to its
  /// file (created or truncated); the body of any other answer is kept in the response instead,
  /// and a body shorter than its Content-Length is an interrupted transfer.
  transfer_id start(const transfer_request& request, std::stop_token stop) override;

  /// Pumps the transfers in flight for at most `timeout`, returning early when one ends, and
  /// gives the started transfers that have ended since the last call.
  std::vector<std::pair<transfer_id, transfer_result>> pump_transfers(std::chrono::milliseconds timeout) override;

  /// Ends a started transfer that has not ended yet; its file is closed as it stands.
  void cancel(transfer_id id) override;

  /// libcurl's version and its TLS library's, for the log ("libcurl/7.88.1 OpenSSL/3.0.17 ...").
  static std::string library_version();

  /// The value of the cookie `name` that the client holds, if any.
  std::optional<std::string> cookie(std::string_view name) const override;

  /// Sets a session cookie for `host`, as if a server had set it.
  void set_cookie(std::string_view host, std::string_view name, std::string_view value) override;

 private:
  struct impl;
  std::unique_ptr<impl> impl_;
};

}  // namespace tagharvest
