// The tests' proxy: absolute-form requests forwarded with cpp-httplib's client.
#include "support/loopback_proxy.hpp"

#include <mutex>
#include <optional>
#include <thread>

#include <httplib.h>

#include "support/loopback_server.hpp"

namespace tagharvest::testing {

struct loopback_proxy::impl {
  httplib::Server server;
  std::string known_host;
  mutable std::mutex mutex;
  std::string script;
  std::vector<std::string> forwarded;
  bool refusing = false;

  void handle(const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/proxy.pac") {
      std::lock_guard lock(mutex);
      response.set_content(script, "application/x-ns-proxy-autoconfig");
      return;
    }
    // "http://host:port/path": the form a client sends to its proxy.
    const std::string& target = request.target;
    const auto host_start = target.find("://");
    if (host_start == std::string::npos) {
      response.status = 400;
      return;
    }
    const auto path_start = target.find('/', host_start + 3);
    const std::string authority = target.substr(host_start + 3, path_start - host_start - 3);
    const std::string path = path_start == std::string::npos ? "/" : target.substr(path_start);
    const auto colon = authority.rfind(':');
    const std::string host = authority.substr(0, colon);
    const int target_port = colon == std::string::npos ? 80 : std::stoi(authority.substr(colon + 1));
    {
      // Recorded before the refusal and the host check, so forwarded() also lists requests
      // answered 407 or 502. The lock ends with this block, so a slow forward does not hold up
      // other requests.
      std::lock_guard lock(mutex);
      forwarded.push_back(target);
      if (refusing) {
        response.status = 407;
        response.set_header("Proxy-Authenticate", "Basic realm=\"corp\"");
        return;
      }
    }
    if (host != known_host) {
      response.status = 502;
      return;
    }
    httplib::Client client("127.0.0.1", target_port);
    client.set_decompress(false);  // the body goes on as it came, with its Content-Encoding
    httplib::Headers headers;
    for (const auto& [name, value] : request.headers) {
      // These belong to the connection between client and proxy, or were added by cpp-httplib's
      // server; the new client writes its own length.
      if (name == "Proxy-Connection" || name == "Connection" || name == "Content-Length" ||
          name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") {
        continue;
      }
      headers.emplace(name, value);
    }
    const auto answer = request.method == "POST"
                            ? client.Post(path, headers, request.body, request.get_header_value("Content-Type"))
                            : client.Get(path, headers);
    if (!answer) {
      response.status = 502;
      return;
    }
    response.status = answer->status;
    for (const auto& [name, value] : answer->headers) {
      // The body is complete in memory by now, so the server states its length itself; a copied
      // length or chunked header could contradict it.
      if (name == "Content-Length" || name == "Transfer-Encoding" || name == "Connection" || name == "Keep-Alive") continue;
      response.headers.emplace(name, value);
    }
    response.body = answer->body;
  }

  // Last, so that it stops the server before the state its handlers use goes away.
  std::optional<loopback_listener> listener;
};

loopback_proxy::loopback_proxy(std::string known_host) : impl_(std::make_unique<impl>()) {
  impl_->known_host = std::move(known_host);
  auto handler = [this](const httplib::Request& request, httplib::Response& response) { impl_->handle(request, response); };
  impl_->server.Get(".*", handler);
  impl_->server.Post(".*", handler);
  // Comes last because requests can arrive as soon as the listener exists, and they need the host
  // and the routes.
  impl_->listener.emplace(impl_->server);
}

// Defined here, where impl is a complete type, as the unique_ptr must be able to delete it.
loopback_proxy::~loopback_proxy() = default;

std::string loopback_proxy::address() const { return "127.0.0.1:" + std::to_string(impl_->listener->port()); }

void loopback_proxy::refuse_everyone() {
  std::lock_guard lock(impl_->mutex);
  impl_->refusing = true;
}

void loopback_proxy::set_script(std::string script) {
  std::lock_guard lock(impl_->mutex);
  impl_->script = std::move(script);
}

std::vector<std::string> loopback_proxy::forwarded() const {
  std::lock_guard lock(impl_->mutex);
  // The copy is made before the lock is released.
  return impl_->forwarded;
}

}  // namespace tagharvest::testing
