// The scheduler's media transfers: a few at a time from the allowed hosts, each tried again,
// redirected and reported, beside the service's requests (scheduler.cpp) over one transport.
#include "collect/service/scheduler.hpp"

#include <algorithm>

#include "collect/base/text.hpp"
#include "collect/net/http_client.hpp"
#include "collect/service/media_expiry.hpp"
#include "collect/service/refusals.hpp"
#include "collect/service/service_protocol.hpp"

namespace tagharvest {

void scheduler::add_transfer(media_transfer request) {
  std::string url = request.url;
  transfers_.push_back({std::move(request), std::move(url)});
  start_due();
}

std::vector<transfer_report> scheduler::take_reports() { return std::exchange(reports_, {}); }

void scheduler::cancel_transfers() {
  for (const auto& item : transfers_) {
    if (item.state == transfer_state::in_flight) http_.cancel(item.id);
  }
  transfers_.clear();
  in_flight_ = 0;
}

void scheduler::cancel_transfers(const std::vector<std::uint64_t>& keys) {
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    if (std::find(keys.begin(), keys.end(), it->request.key) == keys.end()) {
      ++it;
      continue;
    }
    if (it->state == transfer_state::in_flight) {
      http_.cancel(it->id);
      --in_flight_;
    }
    it = transfers_.erase(it);
  }
  std::erase_if(reports_, [&keys](const transfer_report& report) {
    return std::find(keys.begin(), keys.end(), report.key) != keys.end();
  });
  start_due();
}

std::vector<std::uint64_t> scheduler::keys_in_flight() const {
  std::vector<std::uint64_t> keys;
  for (auto it = transfers_.begin(); it != transfers_.end() && keys.size() < in_flight_; ++it) {
    if (it->state == transfer_state::in_flight) keys.push_back(it->request.key);
  }
  return keys;
}

void scheduler::wait_for_transfers(std::chrono::milliseconds timeout) {
  if (context_.stop_requested()) throw run_stopped{};
  start_due();
  if (in_flight_ == 0) {
    if (has_transfers()) wait_for_retry();
    return;
  }
  take_ended(timeout);
}

void scheduler::poll_transfers() {
  if (context_.stop_requested()) throw run_stopped{};
  if (in_flight_ > 0) take_ended(std::chrono::milliseconds(0));
  start_due();
}

// Moves the transfers in flight for at most `timeout` and handles those that ended. Every one
// that ended is taken, even after one was stopped, so that the files that arrived whole beside
// it are reported. Returns the answer to the request to the service `service_request`, if
// that one has ended.
std::optional<transfer_result> scheduler::take_ended(std::chrono::milliseconds timeout,
                                                     std::optional<transport::transfer_id> service_request) {
  bool stopped = false;
  std::optional<transfer_result> answer;
  for (auto& [id, result] : http_.pump_transfers(timeout)) {
    if (id == service_request) {
      answer = std::move(result);
      continue;
    }
    const auto it = std::find_if(transfers_.begin(), transfers_.end(), [id = id](const transfer& item) {
      return item.state == transfer_state::in_flight && item.id == id;
    });
    if (it == transfers_.end()) continue;
    --in_flight_;
    it->state = transfer_state::queued;  // until handle() says what comes next
    if (result.error && result.error->why() == transport_error::reason::stopped) {
      transfers_.erase(it);
      stopped = true;
      continue;
    }
    handle(it, result);
  }
  if (stopped) throw run_stopped{};
  start_due();
  return answer;
}

// Starts what is due, in the order the transfers were added: a retry whose wait is over, a
// redirect, then the files not tried yet, as the bound on transfers at once allows.
void scheduler::start_due() {
  if (in_flight_ >= settings_.max_transfers) return;
  const auto now = context_.now();
  for (auto it = transfers_.begin(); it != transfers_.end() && in_flight_ < settings_.max_transfers;) {
    const auto current = it++;
    if (current->state == transfer_state::waiting && current->due <= now) current->state = transfer_state::queued;
    if (current->state != transfer_state::queued) continue;
    if (!allowed(current->url)) {
      context_.log_line("service: refused media address for " + current->request.name + ": " + current->url.substr(0, 300));
      fail(current, media_address_refused(shown_value(current->request.name)), {});
      continue;
    }
    current->id = http_.start({current->url, media_headers_, std::nullopt, current->request.file}, context_.stop);
    current->state = transfer_state::in_flight;
    ++in_flight_;
  }
}

// Only the service's content network over https, or the configured service itself (what a
// test's fake is): never another host, an address of this machine or of the local network,
// also when a redirect leads there.
bool scheduler::allowed(const std::string& url) const {
  const auto target = parse_url(url);
  return target && (target->same_origin(service_address_) ||
                    (target->scheme == "https" && protocol::is_media_host(target->host)));
}

void scheduler::handle(std::list<transfer>::iterator it, const transfer_result& result) {
  const std::string& name = it->request.name;
  if (result.error) {
    const auto why = result.error->why();
    if (why == transport_error::reason::file_failed) {
      reports_.push_back({it->request.key, 0, {}, std::nullopt, result.error->file_error(), false});
      transfers_.erase(it);
      return;
    }
    if (why == transport_error::reason::too_large) {
      return fail(it, media_too_large(shown_value(name)), result.error->what());
    }
    if (result.error->retryable() && it->tries < max_transient_retries) return retry(it);
    if (auto refusal = network_refusal(*result.error)) return fail(it, *refusal, result.error->what());
    return fail(it, media_connection_failed(shown_value(name)), result.error->what());
  }
  const long status = result.response.status;
  if (status >= 300 && status < 400 && !result.response.location.empty()) {
    if (++it->redirects > settings_.max_redirects) {
      return fail(it, media_too_many_redirects(shown_value(name)), {});
    }
    it->url = result.response.location;
    it->state = transfer_state::queued;
    return;
  }
  if ((status >= 500 || status == 429) && it->tries < max_transient_retries) return retry(it);
  if (status < 200 || status >= 300) {
    const bool expired = status == 403 && says_signature_expired(result.response.body);
    if (expired) context_.log_detail("download " + shown_value(name) + ": HTTP 403, its address has expired");
    return fail(it, media_refused(shown_value(name), status), {}, expired);
  }
  context_.log_detail("downloaded " + name + ": HTTP " + std::to_string(status) + ", " +
                      std::to_string(result.response.bytes_saved) + " bytes");
  reports_.push_back({it->request.key, result.response.bytes_saved, result.response.sha256, std::nullopt, std::nullopt, false});
  transfers_.erase(it);
}

void scheduler::retry(std::list<transfer>::iterator it) {
  const auto backoff = transient_backoff[std::min<std::size_t>(static_cast<std::size_t>(it->tries), transient_backoff.size() - 1)];
  ++it->tries;
  it->due = context_.now() + backoff;
  it->state = transfer_state::waiting;
}

void scheduler::fail(std::list<transfer>::iterator it, run_error failure, const std::string& detail, bool expired) {
  if (!detail.empty()) context_.log_line("network: " + it->request.name + ": " + detail);
  reports_.push_back({it->request.key, 0, {}, std::move(failure), std::nullopt, expired});
  transfers_.erase(it);
}

// Nothing is in flight and every transfer left waits to be tried again: wait for the first.
// The wait counts as time passed, so the transfers due by its end start whatever the clock says.
void scheduler::wait_for_retry() {
  auto first = std::chrono::system_clock::time_point::max();
  for (const auto& item : transfers_) {
    if (item.state == transfer_state::waiting) first = std::min(first, item.due);
  }
  if (first == std::chrono::system_clock::time_point::max()) return;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(first - context_.now());
  if (left.count() > 0) {
    context_.wait_or_stop(left, download_retry_notice());
    for (auto& item : transfers_) item.due -= left;
  }
  start_due();
}

}  // namespace tagharvest
