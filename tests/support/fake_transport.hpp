// A transport that answers from a table and records what was asked, for the unit tests of the
// service client, the listing and the downloads: no server, no sockets, no time.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "collect/net/transport.hpp"

namespace tagharvest::testing {

/// One answer of the fake: a response, or a failure below HTTP.
struct fake_reply {
  long status = 200;
  std::string body;
  std::map<std::string, std::string> headers;  ///< lower-case names
  std::string location;                        ///< for a 3xx answer
  std::optional<transport_error> error;
  /// For a transfer into a file: the file gets only this many bytes of the body (a transfer
  /// cut short; set `error` to interrupted with it).
  std::optional<std::size_t> bytes_written;
};

/// The service's address and a media host in the tests that use this transport.
inline constexpr const char* fake_site = "https://service.test";
inline constexpr const char* fake_cdn = "https://scontent-cdg4-1.cdninstagram.com/";

/// A 200 answer with `body`.
inline fake_reply reply_with(std::string body) {
  fake_reply reply;
  reply.body = std::move(body);
  return reply;
}

/// A request the fake received.
struct fake_request {
  std::string url;
  std::vector<std::string> headers;
  std::optional<std::string> form;
  std::filesystem::path file;  ///< a media transfer's file, empty for a request to the service
};

class fake_transport final : public transport {
 public:
  /// Queues `reply` for `url`: each request takes the next one queued; once a URL has a single
  /// reply left, it keeps answering with it. An address without replies answers 404.
  void answer(const std::string& url, fake_reply reply);

  /// While held, started media transfers stay in flight; release() lets pump_transfers() end
  /// them. Requests to the service are answered at the next pump whatever.
  void hold_transfers() { held_ = true; }
  void release_transfers() { held_ = false; }

  /// A request to the service is answered only at the pump after `pumps` more pumps, as a
  /// slow service would answer while the media transfers go on.
  void answer_service_after(int pumps) { service_pumps_ = pumps; }

  const std::vector<fake_request>& requests() const { return requests_; }
  /// The requests for `url`.
  int count(const std::string& url) const;
  /// The most media transfers that were in flight at once.
  std::size_t max_in_flight() const { return max_in_flight_; }
  /// The media transfers in flight now.
  std::size_t in_flight() const;
  const std::vector<transfer_id>& cancelled() const { return cancelled_; }

  transfer_id start(const transfer_request& request, std::stop_token stop) override;
  std::vector<std::pair<transfer_id, transfer_result>> pump_transfers(std::chrono::milliseconds timeout) override;
  void cancel(transfer_id id) override;
  std::optional<std::string> cookie(std::string_view name) const override;
  void set_cookie(std::string_view host, std::string_view name, std::string_view value) override;

 private:
  fake_reply next_reply(const std::string& url);

  std::map<std::string, std::deque<fake_reply>> replies_;
  std::vector<fake_request> requests_;
  std::map<transfer_id, std::pair<transfer_request, fake_reply>> in_flight_;
  std::vector<transfer_id> cancelled_;
  std::map<std::string, std::string, std::less<>> cookies_;
  transfer_id last_id_ = 0;
  std::size_t max_in_flight_ = 0;
  bool held_ = false;
  int service_pumps_ = 0;
  std::map<transfer_id, int> pumps_left_;  ///< of the request to the service in flight
};

}  // namespace tagharvest::testing
