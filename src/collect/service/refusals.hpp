// What a person reads when the service, or the network on the way to it, refuses a run: every
// sentence about a refusal is written here.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "collect/base/run_error.hpp"
#include "collect/net/transport.hpp"
#include "collect/service/verdicts.hpp"

namespace tagharvest {

/// What a person can do when the service will not list a hashtag to anonymous callers.
std::string collect_from_your_browser();

/// A refusal of the service as the scheduler meets it, before its sentence: the listing, which
/// knows the hashtag, turns it into the person's words with refuse().
struct service_refusal {
  verdict meaning;
};

/// Ends the run with the plain message for a refusal of the service. `tag` names the hashtag.
[[noreturn]] void refuse(verdict meaning, const std::string& tag);

/// Ends the run with "the service does not know the hashtag" (or "type a hashtag" when empty).
[[noreturn]] void hashtag_not_found(const std::string& tag);

/// Ends the run: the service kept asking us to slow down; `last_wait` is what it asked last.
[[noreturn]] void rate_limited(std::chrono::milliseconds last_wait);

/// Ends the run: the service cannot be reached, whatever was tried.
[[noreturn]] void service_unreachable();

/// The failure for a transport failure that the network between us and the service causes and
/// no retry cures: a secure connection that failed (often a proxy or firewall that inspects
/// secure connections), a proxy that refused its sign-in. Nothing for any other failure.
std::optional<run_error> network_refusal(const transport_error& error);

/// What a person reads while a run waits to try again: the service could not be reached at
/// all yet, a connection failed, the service asks us to slow down, the service is having trouble.
std::string offline_retry_notice();
std::string connection_retry_notice();
std::string slow_down_notice();
std::string trouble_retry_notice();
/// What a person reads while a failed download waits to be tried again.
std::string download_retry_notice();

/// The failure of one media file, `name` as shown to the person: its address is not one that
/// Tagharvest fetches, it is larger than any of the service's files, its connection failed, it
/// was redirected too often, or the service answered it with the HTTP status `status`.
run_error media_address_refused(const std::string& name);
run_error media_too_large(const std::string& name);
run_error media_connection_failed(const std::string& name);
run_error media_too_many_redirects(const std::string& name);
run_error media_refused(const std::string& name, long status);

}  // namespace tagharvest
