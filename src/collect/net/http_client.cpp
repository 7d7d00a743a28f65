// The HTTP client over libcurl: the pool of a run's transfers, over one multi handle and its
// connection cache; each transfer is a curl_transfer.
#include "collect/net/http_client.hpp"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include <curl/curl.h>

#include "collect/net/curl_transfer.hpp"

namespace tagharvest {
namespace {

struct curl_multi_deleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using curl_multi_ptr = std::unique_ptr<CURLM, curl_multi_deleter>;

void global_init_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct http_client::impl {
  http_options options;
  curl_multi_ptr multi;
  // Slot 0 carries the cookie engine and serves the API requests; the others serve downloads.
  std::vector<curl_easy_ptr> handles;

  explicit impl(http_options o) : options(std::move(o)) {
    global_init_once();
    multi.reset(curl_multi_init());
    if (!multi) throw transport_error(transport_error::reason::other, "curl_multi_init failed");
    curl_multi_setopt(multi.get(), CURLMOPT_PIPELINING, CURLPIPE_MULTIPLEX);
    handle(0);
    curl_easy_setopt(handles[0].get(), CURLOPT_COOKIEFILE, "");  // the cookie engine, in memory only
  }

  CURL* handle(std::size_t slot) {
    while (handles.size() <= slot) {
      curl_easy_ptr easy(curl_easy_init());
      if (!easy) throw transport_error(transport_error::reason::other, "curl_easy_init failed");
      set_fixed_options(easy.get(), options);
      handles.push_back(std::move(easy));
    }
    return handles[slot].get();
  }

  // Transfers in flight, and those that have ended and not been taken yet.
  std::vector<std::unique_ptr<curl_transfer>> in_flight;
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
    auto transfer = std::make_unique<curl_transfer>(handle(slot), request, options, stop, ++last_id, slot);
    if (transfer->file_failed_at_start()) {
      // Nothing is asked of a server for a file that cannot be written: it ends here, with the
      // system's word for why.
      ended.emplace_back(transfer->id(), transfer->finish(CURLE_WRITE_ERROR));
      return transfer->id();
    }
    in_flight.push_back(std::move(transfer));
    slot_busy[slot] = true;
    curl_multi_add_handle(multi.get(), in_flight.back()->handle());
    return in_flight.back()->id();
  }

  // Drops a transfer from the multi handle and frees its slot; returns its record.
  std::unique_ptr<curl_transfer> detach(std::vector<std::unique_ptr<curl_transfer>>::iterator it) {
    std::unique_ptr<curl_transfer> transfer = std::move(*it);
    in_flight.erase(it);
    curl_multi_remove_handle(multi.get(), transfer->handle());
    slot_busy[transfer->slot()] = false;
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
      ended.emplace_back(transfer->id(), transfer->finish(code));
      any = true;
    }
    return any;
  }

  void cancel(std::uint64_t id) {
    const auto it = std::find_if(in_flight.begin(), in_flight.end(), [&](const auto& a) { return a->id() == id; });
    if (it == in_flight.end()) return;
    detach(it);  // its file is closed as it stands
  }

  ~impl() {
    while (!in_flight.empty()) cancel(in_flight.front()->id());
  }
};

http_client::http_client(http_options options) : impl_(std::make_unique<impl>(std::move(options))) {}
http_client::~http_client() = default;

http_client::transfer_id http_client::start(const transfer_request& request, std::stop_token stop) {
  if (request.to_service && impl_->slot_busy.size() > 0 && impl_->slot_busy[0]) {
    throw std::logic_error("a request to the service started before the one before it ended");
  }
  return impl_->start(request, request.to_service ? 0 : impl_->free_media_slot(), stop);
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

std::optional<std::chrono::sys_seconds> parse_http_date(const std::string& text) {
  // In seconds: a date far ahead (year 9999) fits, where the system clock's own unit may not.
  const time_t when = curl_getdate(text.c_str(), nullptr);
  if (when < 0) return std::nullopt;
  return std::chrono::sys_seconds(std::chrono::seconds(static_cast<std::int64_t>(when)));
}

void http_client::set_cookie(std::string_view host, std::string_view name, std::string_view value) {
  const std::string line = std::string(host) + "\tFALSE\t/\tFALSE\t0\t" + std::string(name) + "\t" +
                           std::string(value);
  curl_easy_setopt(impl_->handles[0].get(), CURLOPT_COOKIELIST, line.c_str());
}

}  // namespace tagharvest
