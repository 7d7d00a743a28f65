// Runs a cpp-httplib server on 127.0.0.1 at a free port, on a thread of its own, for as long as
// the object lives: the common part of the test doubles in this folder.
#pragma once

#include <chrono>
#include <thread>

#include <httplib.h>

namespace tagharvest::testing {

class loopback_listener {
 public:
  /// Starts `server`, whose routes are set, and returns once it accepts connections.
  explicit loopback_listener(httplib::Server& server) : server_(server) {
    // cpp-httplib closes every 5th keep-alive request by default; a client would see resets.
    server_.set_keep_alive_max_count(1000);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only reaches a server that is already running; without this wait a test that ends
    // at once would leave the listening thread blocked in accept() for ever.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~loopback_listener() {
    server_.stop();
    thread_.join();
  }
  loopback_listener(const loopback_listener&) = delete;
  loopback_listener& operator=(const loopback_listener&) = delete;

  int port() const { return port_; }

 private:
  httplib::Server& server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace tagharvest::testing
