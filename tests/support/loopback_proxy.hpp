// An HTTP proxy on 127.0.0.1 for the tests: it forwards requests for hosts it knows to a port on
// 127.0.0.1, and serves a proxy script (PAC).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tagharvest::testing {

class loopback_proxy {
 public:
  /// Forwards requests for `known_host` (any port) to 127.0.0.1 at that port; any other host
  /// gets 502, as a proxy that cannot reach it would answer.
  explicit loopback_proxy(std::string known_host);
  ~loopback_proxy();
  loopback_proxy(const loopback_proxy&) = delete;
  loopback_proxy& operator=(const loopback_proxy&) = delete;

  /// "127.0.0.1:<port>"
  std::string address() const;
  /// From now on answers every request 407, asking for a sign-in that nobody can give.
  void refuse_everyone();
  /// Served at "http://127.0.0.1:<port>/proxy.pac".
  void set_script(std::string script);
  /// The absolute addresses of the requests it was asked to forward, in order.
  std::vector<std::string> forwarded() const;

 private:
  struct impl;
  std::unique_ptr<impl> impl_;
};

}  // namespace tagharvest::testing
