// What a person reads when the service, or the network on the way to it, refuses a run: every
// sentence about a refusal is written here.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "collect/base/run_error.hpp"
#include "collect/net/transport.hpp"
#include "collect/service/service_answers.hpp"

namespace tagharvest {

/// What a person can do when the service will not list a hashtag to anonymous callers.
std::string collect_from_your_browser();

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

}  // namespace tagharvest
