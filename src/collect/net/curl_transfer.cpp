// One transfer on a libcurl easy handle: its options, its callbacks, and how it ended.
#include "collect/net/curl_transfer.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "collect/base/text.hpp"

namespace tagharvest {
namespace {

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<transfer_state*>(user);
  const std::size_t length = size * count;
  if (t.body_to_file()) {
    if (t.file_failed) return 0;  // what the system said when it failed stays the cause
    if (t.response.bytes_saved + length > t.max_file_bytes) {
      t.too_large = true;
      return 0;
    }
    errno = 0;
    t.file->write(data, static_cast<std::streamsize>(length));
    if (!*t.file) {
      t.file_failed = true;
      t.file_error = std::error_code(errno, std::generic_category());
      return 0;
    }
    t.response.bytes_saved += length;
    t.digest.add(std::string_view(data, length));
    return length;
  }
  if (t.response.body.size() + length > t.max_body_bytes) {
    t.too_large = true;
    return 0;
  }
  t.response.body.append(data, length);
  return length;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<transfer_state*>(user);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) t.response.headers.clear();  // a new answer (after a 100)
  const auto colon = line.find(':');
  if (colon != std::string_view::npos) {
    auto value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
      value.remove_suffix(1);
    t.response.headers[ascii_lower(line.substr(0, colon))] = std::string(value);
  }
  return size * count;
}

int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<transfer_state*>(user)->stop.stop_requested() ? 1 : 0;
}

// The one mapping of libcurl's failures to the reasons the layers above act on.
transport_error transport_failure(CURLcode code, const transfer_state& t, const char* error_buffer) {
  using reason = transport_error::reason;
  std::string detail = error_buffer[0] != '\0' ? error_buffer : curl_easy_strerror(code);
  long connect_code = 0;  // the proxy's answer to the tunnel for https
  curl_easy_getinfo(t.handle, CURLINFO_HTTP_CONNECTCODE, &connect_code);
  if (connect_code == 407) return transport_error(reason::proxy_refused, detail);
  switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
      return transport_error(reason::stopped, "stopped");
    case CURLE_WRITE_ERROR:
      if (t.too_large) {
        return transport_error(reason::too_large, "an answer passed " +
                                                      std::to_string(t.file ? t.max_file_bytes : t.max_body_bytes) + " bytes");
      }
      return transport_error(reason::file_failed, "the file could not be written", t.file_error);
    case CURLE_FILESIZE_EXCEEDED:  // its announced length is past the bound
      return transport_error(reason::too_large, "an answer announced more than " + std::to_string(t.max_file_bytes) + " bytes");
    case CURLE_OPERATION_TIMEDOUT:
      return transport_error(reason::timed_out, detail);
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return transport_error(reason::no_connection, detail);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
      return transport_error(reason::secure_connection_failed, detail);
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
      return transport_error(reason::interrupted, detail);
    default:
      return transport_error(reason::other, detail);
  }
}

}  // namespace

bool transfer_state::body_to_file() const {
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  return file != nullptr && status >= 200 && status < 300;
}

void set_fixed_options(CURL* h, const http_options& options) {
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_USERAGENT, options.user_agent.c_str());
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.connect_timeout.count()));
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_PIPEWAIT, 1L);  // wait for a multiplexed connection over opening another
  // A check of a certificate's revocation that cannot be made (a firewall keeps the revocation
  // servers away) does not end the run; a revoked or untrusted certificate still does.
  curl_easy_setopt(h, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_REVOKE_BEST_EFFORT));
  // A proxy that asks for a sign-in gets the user's own account (NTLM or Negotiate through the
  // system's security package), never a typed password.
  curl_easy_setopt(h, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_ANY));
  curl_easy_setopt(h, CURLOPT_PROXYUSERPWD, ":");
  if (!options.ca_file.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, options.ca_file.c_str());
}


curl_transfer::curl_transfer(CURL* handle, const transfer_request& request, const http_options& options,
                             std::stop_token stop, std::uint64_t id, std::size_t slot)
    : id_(id), slot_(slot) {
  CURL* h = handle;
  transfer_state& t = state_;
  t.handle = h;
  t.max_body_bytes = options.max_body_bytes;
  t.max_file_bytes = options.max_file_bytes;
  t.stop = stop;
  const bool streamed = !request.file.empty();
  if (streamed) {
    errno = 0;
    file_ = std::make_unique<std::ofstream>(request.file, std::ios::binary | std::ios::trunc);
    if (!*file_) {
      t.file_failed = true;
      t.file_error = std::error_code(errno, std::generic_category());
    }
    t.file = file_.get();
  }
  curl_slist* list = nullptr;
  for (const auto& header : request.headers) list = curl_slist_append(list, header.c_str());
  header_list_.reset(list);

  curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
  const auto proxy = options.proxy ? options.proxy(request.url) : std::nullopt;
  curl_easy_setopt(h, CURLOPT_PROXY, proxy ? proxy->c_str() : nullptr);
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, header_list_.get());
  if (request.form_body) {
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.form_body->size()));
    curl_easy_setopt(h, CURLOPT_COPYPOSTFIELDS, request.form_body->c_str());
  } else {
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  }
  // Answers kept in memory have a total time bound; streamed media only a low-speed bound,
  // so that a large video can take as long as it needs.
  curl_easy_setopt(h, CURLOPT_TIMEOUT, streamed ? 0L : static_cast<long>(options.answer_timeout.count()));
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, streamed ? options.low_speed_bytes : 0L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, streamed ? static_cast<long>(options.low_speed_time.count()) : 0L);
  // Media are compressed already; asking for no encoding keeps Content-Length comparable.
  curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, streamed ? nullptr : "");
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, streamed ? static_cast<curl_off_t>(options.max_file_bytes) : curl_off_t{0});
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, on_progress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error_buffer_);
  curl_easy_setopt(h, CURLOPT_PRIVATE, this);
}

curl_transfer::~curl_transfer() {
  if (file_ && file_->is_open()) file_->close();
  release_handle();
}

void curl_transfer::release_handle() {
  curl_easy_setopt(state_.handle, CURLOPT_HTTPHEADER, nullptr);
  curl_easy_setopt(state_.handle, CURLOPT_ERRORBUFFER, nullptr);
}

transfer_result curl_transfer::finish(CURLcode code) {
  CURL* h = state_.handle;
  transfer_state& t = state_;
  transfer_result result;
  if (file_) {
    errno = 0;
    file_->close();
    if (!*file_ && !t.file_error) t.file_error = std::error_code(errno, std::generic_category());
  }
  if (code == CURLE_OK && (t.file_failed || (file_ && !*file_))) code = CURLE_WRITE_ERROR;
  if (code != CURLE_OK) {
    result.error = transport_failure(code, t, error_buffer_);
  } else {
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &t.response.status);
    // A proxy that asks for a sign-in it did not get, on a plain-http request; through a
    // tunnel (https) the same answer arrives as the CONNECT code (transport_failure).
    if (t.response.status == 407) {
      result.error = transport_error(transport_error::reason::proxy_refused, "the proxy answered HTTP 407");
    }
    if (t.response.status >= 300 && t.response.status < 400) {
      char* target = nullptr;
      curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &target);
      if (target) t.response.location = target;
    }
    curl_off_t announced = -1;
    curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    if (t.body_to_file() && announced >= 0 && t.response.bytes_saved != static_cast<std::uint64_t>(announced)) {
      result.error = transport_error(transport_error::reason::interrupted, "the body is shorter than announced");
    }
    if (t.body_to_file()) t.response.sha256 = t.digest.hex();
  }
  release_handle();
  result.response = std::move(t.response);
  return result;
}

}  // namespace tagharvest
