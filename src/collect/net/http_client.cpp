// The HTTP client over libcurl: one multi handle, and its connection cache, for a whole run.
#include "collect/net/http_client.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <mutex>

#include <curl/curl.h>

namespace tagharvest {
namespace {

struct curl_easy_deleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct curl_slist_deleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct curl_multi_deleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using curl_easy_ptr = std::unique_ptr<CURL, curl_easy_deleter>;
using curl_slist_ptr = std::unique_ptr<curl_slist, curl_slist_deleter>;
using curl_multi_ptr = std::unique_ptr<CURLM, curl_multi_deleter>;

void global_init_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Where the bytes of the transfer in progress go. Callbacks never throw: they record what
// went wrong and return a value that makes libcurl stop.
struct transfer {
  CURL* handle = nullptr;
  http_response response;
  std::ofstream* file = nullptr;  // set for downloads: a 2xx body streams here
  std::size_t max_body_bytes = 0;
  std::stop_token stop;
  bool too_large = false;
  bool file_failed = false;
  std::error_code file_error;  // what the system said when the file failed

  bool body_to_file() const {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return file != nullptr && status >= 200 && status < 300;
  }
};

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<transfer*>(user);
  const std::size_t length = size * count;
  if (t.body_to_file()) {
    errno = 0;
    t.file->write(data, static_cast<std::streamsize>(length));
    if (!*t.file) {
      t.file_failed = true;
      t.file_error = std::error_code(errno, std::generic_category());
      return 0;
    }
    t.response.bytes_saved += length;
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
  auto& t = *static_cast<transfer*>(user);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) t.response.headers.clear();  // a new answer (after a 100)
  const auto colon = line.find(':');
  if (colon != std::string_view::npos) {
    auto value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
      value.remove_suffix(1);
    t.response.headers[lower(std::string(line.substr(0, colon)))] = std::string(value);
  }
  return size * count;
}

int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<transfer*>(user)->stop.stop_requested() ? 1 : 0;
}

transport_error transport_failure(CURLcode code, const transfer& t, const char* error_buffer) {
  using reason = transport_error::reason;
  std::string detail = error_buffer[0] != '\0' ? error_buffer : curl_easy_strerror(code);
  long connect_code = 0;  // the proxy's answer to the tunnel for https
  curl_easy_getinfo(t.handle, CURLINFO_HTTP_CONNECTCODE, &connect_code);
  if (connect_code == 407) return transport_error(reason::proxy_refused, detail);
  switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
      return transport_error(reason::stopped, "stopped");
    case CURLE_WRITE_ERROR:
      if (t.too_large) return transport_error(reason::too_large, "an answer passed " + std::to_string(t.max_body_bytes) + " bytes");
      return transport_error(reason::file_failed, "the file could not be written", t.file_error);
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
      return transport_error(reason::unreachable, detail);
  }
}

// Options that every handle keeps for the whole run.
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

// One transfer in flight: its handle, its request and where its bytes go.
struct active_transfer {
  transfer state;
  curl_slist_ptr header_list;
  std::unique_ptr<std::ofstream> file;
  std::uint64_t id = 0;
  std::size_t slot = 0;
  char error_buffer[CURL_ERROR_SIZE] = {};
};

}  // namespace

struct http_client::impl {
  http_options options;
  curl_multi_ptr multi;
  // Slot 0 carries the cookie engine and serves the API requests; the others serve downloads.
  std::vector<curl_easy_ptr> handles;

  explicit impl(http_options o) : options(std::move(o)) {
    global_init_once();
    multi.reset(curl_multi_init());
    if (!multi) throw transport_error(transport_error::reason::unreachable, "curl_multi_init failed");
    curl_multi_setopt(multi.get(), CURLMOPT_PIPELINING, CURLPIPE_MULTIPLEX);
    handle(0);
    curl_easy_setopt(handles[0].get(), CURLOPT_COOKIEFILE, "");  // the cookie engine, in memory only
  }

  CURL* handle(std::size_t slot) {
    while (handles.size() <= slot) {
      curl_easy_ptr easy(curl_easy_init());
      if (!easy) throw transport_error(transport_error::reason::unreachable, "curl_easy_init failed");
      set_fixed_options(easy.get(), options);
      handles.push_back(std::move(easy));
    }
    return handles[slot].get();
  }

  std::unique_ptr<active_transfer> begin(const transfer_request& request, std::size_t slot,
                                         const std::stop_token& stop) {
    auto active = std::make_unique<active_transfer>();
    active->id = ++last_id;
    active->slot = slot;
    CURL* h = handle(slot);
    transfer& t = active->state;
    t.handle = h;
    t.max_body_bytes = options.max_body_bytes;
    t.stop = stop;
    const bool streamed = !request.file.empty();
    if (streamed) {
      errno = 0;
      active->file = std::make_unique<std::ofstream>(request.file, std::ios::binary | std::ios::trunc);
      if (!*active->file) {
        t.file_failed = true;
        t.file_error = std::error_code(errno, std::generic_category());
      }
      t.file = active->file.get();
    }
    curl_slist* list = nullptr;
    for (const auto& header : request.headers) list = curl_slist_append(list, header.c_str());
    active->header_list.reset(list);

    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    const auto proxy = options.proxy ? options.proxy(request.url) : std::nullopt;
    curl_easy_setopt(h, CURLOPT_PROXY, proxy ? proxy->c_str() : nullptr);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, active->header_list.get());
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
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, active->error_buffer);
    curl_easy_setopt(h, CURLOPT_PRIVATE, active.get());
    return active;
  }

  transfer_result finish(active_transfer& active, CURLcode code) {
    CURL* h = active.state.handle;
    transfer& t = active.state;
    transfer_result result;
    if (active.file) {
      errno = 0;
      active.file->close();
      if (!*active.file && !t.file_error) t.file_error = std::error_code(errno, std::generic_category());
    }
    if (code == CURLE_OK && (t.file_failed || (active.file && !*active.file))) code = CURLE_WRITE_ERROR;
    if (code != CURLE_OK) {
      result.error = transport_failure(code, t, active.error_buffer);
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
    }
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
    result.response = std::move(t.response);
    return result;
  }

  // Transfers in flight, and those that have ended and not been taken yet.
  std::vector<std::unique_ptr<active_transfer>> in_flight;
  std::vector<std::pair<std::uint64_t, transfer_result>> ended;
  std::vector<bool> slot_busy;
  std::uint64_t last_id = 0;

  // Slot 0 serves the API requests, which carry the cookies; the others serve downloads.
  std::size_t free_media_slot() {
    std::size_t slot = 1;
    while (slot < slot_busy.size() && slot_busy[slot]) ++slot;
    return slot;
  }

  std::uint64_t start(const transfer_request& request, std::size_t slot, const std::stop_token& stop) {
    if (slot_busy.size() <= slot) slot_busy.resize(slot + 1, false);
    in_flight.push_back(begin(request, slot, stop));
    slot_busy[slot] = true;
    curl_multi_add_handle(multi.get(), in_flight.back()->state.handle);
    return in_flight.back()->id;
  }

  // Drops a transfer from the multi handle and frees its slot; returns its record.
  std::unique_ptr<active_transfer> detach(std::vector<std::unique_ptr<active_transfer>>::iterator it) {
    std::unique_ptr<active_transfer> transfer = std::move(*it);
    in_flight.erase(it);
    curl_multi_remove_handle(multi.get(), transfer->state.handle);
    slot_busy[transfer->slot] = false;
    return transfer;
  }

  // Lets libcurl work, waiting at most `timeout` for something to happen, and moves the
  // transfers that ended to `ended`.
  void perform(std::chrono::milliseconds timeout) {
    int running = 0;
    curl_multi_perform(multi.get(), &running);
    if (!collect_ended() && !in_flight.empty() && timeout.count() > 0) {
      curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(timeout.count()), nullptr);
      curl_multi_perform(multi.get(), &running);
      collect_ended();
    }
  }

  bool collect_ended() {
    bool any = false;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      void* owner = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
      const CURLcode code = message->data.result;
      const auto it = std::find_if(in_flight.begin(), in_flight.end(), [&](const auto& a) { return a.get() == owner; });
      auto transfer = detach(it);
      ended.emplace_back(transfer->id, finish(*transfer, code));
      any = true;
    }
    return any;
  }

  void cancel(std::uint64_t id) {
    const auto it = std::find_if(in_flight.begin(), in_flight.end(), [&](const auto& a) { return a->id == id; });
    if (it == in_flight.end()) return;
    auto transfer = detach(it);
    if (transfer->file) transfer->file->close();
    curl_easy_setopt(transfer->state.handle, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(transfer->state.handle, CURLOPT_ERRORBUFFER, nullptr);
  }

  // The ended transfer `id`, taken out of `ended`, if it has ended.
  std::optional<transfer_result> take(std::uint64_t id) {
    const auto it = std::find_if(ended.begin(), ended.end(), [&](const auto& e) { return e.first == id; });
    if (it == ended.end()) return std::nullopt;
    transfer_result result = std::move(it->second);
    ended.erase(it);
    return result;
  }

  ~impl() {
    while (!in_flight.empty()) cancel(in_flight.front()->id);
  }
};

http_client::http_client(http_options options) : impl_(std::make_unique<impl>(std::move(options))) {}
http_client::~http_client() = default;

http_response http_client::send(const std::string& url, const std::vector<std::string>& headers,
                                const std::optional<std::string>& form_body, std::stop_token stop) {
  const auto id = impl_->start({url, headers, form_body, {}}, 0, stop);
  for (;;) {
    if (auto result = impl_->take(id)) {
      if (result->error) throw *result->error;
      return std::move(result->response);
    }
    impl_->perform(std::chrono::milliseconds(100));
  }
}

http_client::transfer_id http_client::start(const transfer_request& request, std::stop_token stop) {
  return impl_->start(request, impl_->free_media_slot(), stop);
}

std::vector<std::pair<http_client::transfer_id, transfer_result>> http_client::pump_transfers(std::chrono::milliseconds timeout) {
  impl_->perform(impl_->ended.empty() ? timeout : std::chrono::milliseconds(0));
  return std::exchange(impl_->ended, {});
}

void http_client::cancel(transfer_id id) { impl_->cancel(id); }

std::string http_client::library_version() { return curl_version(); }

std::optional<std::string> http_client::cookie(std::string_view name) const {
  curl_slist* cookies = nullptr;
  curl_easy_getinfo(impl_->handles[0].get(), CURLINFO_COOKIELIST, &cookies);
  curl_slist_ptr owner(cookies);
  std::optional<std::string> found;
  // Netscape format: domain, tailmatch, path, secure, expiry, name, value, separated by tabs.
  for (auto* item = cookies; item; item = item->next) {
    std::string_view line(item->data);
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
      const auto tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    if (fields.size() >= 7 && fields[5] == name) found = std::string(fields[6]);
  }
  return found;
}

std::optional<std::chrono::system_clock::time_point> parse_http_date(const std::string& text) {
  const time_t when = curl_getdate(text.c_str(), nullptr);
  if (when < 0) return std::nullopt;
  return std::chrono::system_clock::from_time_t(when);
}

void http_client::set_cookie(std::string_view host, std::string_view name, std::string_view value) {
  const std::string line = std::string(host) + "\tFALSE\t/\tFALSE\t0\t" + std::string(name) + "\t" +
                           std::string(value);
  curl_easy_setopt(impl_->handles[0].get(), CURLOPT_COOKIELIST, line.c_str());
}

}  // namespace tagharvest
