// The table-driven transport of the unit tests.
#include "support/fake_transport.hpp"

#include <algorithm>
#include <fstream>

#include "collect/base/sha256.hpp"

namespace tagharvest::testing {

// Plays a network client from tables: start() records the request, picks its reply and keeps the
// pair in flight, and a later pump_transfers() turns the pair into a result or leaves it waiting.
// Transfers with to_service set wait by a pump count, the others by the held flag, so a test
// orders events without a clock. The timeout and the stop token are ignored.
void fake_transport::answer(const std::string& url, fake_reply reply) { replies_[url].push_back(std::move(reply)); }

int fake_transport::count(const std::string& url) const {
  return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                        [&](const fake_request& request) { return request.url == url; }));
}

fake_reply fake_transport::next_reply(const std::string& url) {
  const auto it = replies_.find(url);
  if (it == replies_.end() || it->second.empty()) {
    fake_reply missing;
    missing.status = 404;
    missing.body = "{}";
    return missing;
  }
  fake_reply reply = it->second.front();
  // The last reply stays queued and repeats: with A and B queued, three requests get A, B, B.
  if (it->second.size() > 1) it->second.pop_front();
  return reply;
}

transport::transfer_id fake_transport::start(const transfer_request& request, std::stop_token) {
  requests_.push_back({request.url, request.headers, request.form_body, request.file});
  // As the real client, a streamed transfer's file is made as it starts.
  if (!request.file.empty()) std::ofstream(request.file, std::ios::binary | std::ios::trunc);
  // The reply is taken now, not when the transfer ends, so one queued later does not change a
  // transfer already in flight.
  in_flight_.emplace(++last_id_, std::make_pair(request, next_reply(request.url)));
  if (request.to_service) pumps_left_[last_id_] = service_pumps_;
  max_in_flight_ = std::max(max_in_flight_, in_flight());
  return last_id_;
}

std::vector<std::pair<transport::transfer_id, transfer_result>> fake_transport::pump_transfers(std::chrono::milliseconds) {
  std::vector<std::pair<transfer_id, transfer_result>> ended;
  for (auto it = in_flight_.begin(); it != in_flight_.end();) {
    auto& [id, transfer] = *it;
    auto& [request, reply] = transfer;
    // The count is tested before it drops: with 2 pumps set, the first two pumps see 2 and 1 and
    // wait, the third sees 0 and answers.
    const bool waits = request.to_service ? pumps_left_[id]-- > 0 : held_;
    if (waits) {
      ++it;
      continue;
    }
    transfer_result result;
    result.response = {reply.status, {}, reply.location, reply.headers, 0, {}};
    // For a status outside 2xx the file made by start() stays empty and the body comes back in the
    // response.
    const bool to_file = !request.file.empty() && reply.status >= 200 && reply.status < 300;
    if (to_file) {
      // Size and digest cover only the bytes written: 4 of 10 bytes report 4 and the digest of
      // those 4.
      const std::size_t bytes = std::min(reply.bytes_written.value_or(reply.body.size()), reply.body.size());
      std::ofstream(request.file, std::ios::binary).write(reply.body.data(), static_cast<std::streamsize>(bytes));
      result.response.bytes_saved = bytes;
      sha256 digest;
      digest.add(std::string_view(reply.body).substr(0, bytes));
      result.response.sha256 = digest.hex();
    } else {
      result.response.body = reply.body;
    }
    result.error = reply.error;
    ended.emplace_back(id, std::move(result));
    pumps_left_.erase(id);
    it = in_flight_.erase(it);
  }
  return ended;
}

void fake_transport::cancel(transfer_id id) {
  if (in_flight_.erase(id)) cancelled_.push_back(id);
}

std::size_t fake_transport::in_flight() const {
  return static_cast<std::size_t>(std::count_if(in_flight_.begin(), in_flight_.end(),
                                                [](const auto& entry) { return !entry.second.first.to_service; }));
}

std::optional<std::string> fake_transport::cookie(std::string_view name) const {
  const auto it = cookies_.find(name);
  if (it == cookies_.end()) return std::nullopt;
  return it->second;
}

void fake_transport::set_cookie(std::string_view, std::string_view name, std::string_view value) {
  // The host is ignored, so a cookie set for one host is found for all.
  cookies_[std::string(name)] = std::string(value);
}

}  // namespace tagharvest::testing
