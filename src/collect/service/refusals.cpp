// The sentences for the service's and the network's refusals.
#include "collect/service/refusals.hpp"

#include <algorithm>

namespace tagharvest {

[[noreturn]] void refuse(verdict meaning, const std::string& tag) {
  switch (meaning) {
    case verdict::blocked:
      throw run_error(error_kind::blocked,
                      "The service has flagged this network and refuses its requests for now. "
                      "Try again much later, for instance tomorrow.");
    case verdict::login_required:
      throw run_error(error_kind::login_required,
                      "The service shows #" + tag + " only to signed-in users right now. "
                      "Tagharvest works without an account, so it cannot list this hashtag itself. " +
                          std::string(collect_from_your_browser));
    case verdict::retired:
    case verdict::not_found:
      throw run_error(error_kind::retired,
                      "The service did not find the hashtag \"" + tag + "\", or it has retired the "
                      "interface that Tagharvest uses; the two cannot be told apart. " +
                          std::string(collect_from_your_browser));
    case verdict::transient:
      throw run_error(error_kind::unreachable,
                      "Cannot reach the service: it keeps failing. Check the connection and try again later.");
    default:
      throw run_error(error_kind::bad_response,
                      "The service answered in a form Tagharvest does not understand.");
  }
}

[[noreturn]] void hashtag_not_found(const std::string& tag) {
  if (tag.empty()) throw run_error(error_kind::not_found, "Type a hashtag to search for; it is empty.");
  throw run_error(error_kind::not_found, "The service does not know the hashtag \"" + tag + "\".");
}

[[noreturn]] void rate_limited(std::chrono::milliseconds last_wait) {
  const auto minutes = std::max<long long>(1, std::chrono::ceil<std::chrono::minutes>(last_wait).count());
  if (minutes > 120) {
    throw run_error(error_kind::rate_limited, "The service asks us to slow down. Try again later, in a few hours.");
  }
  throw run_error(error_kind::rate_limited,
                  "The service asks us to slow down. Try again in about " + std::to_string(minutes) +
                      (minutes == 1 ? " minute." : " minutes."));
}

[[noreturn]] void service_unreachable() {
  throw run_error(error_kind::unreachable, "Cannot reach the service. Check the connection and try again.");
}

std::optional<run_error> network_refusal(const transport_error& error) {
  switch (error.why()) {
    case transport_error::reason::secure_connection_failed:
      return run_error(error_kind::unreachable,
                       "The secure connection to the service failed (" + std::string(error.what()) +
                           "); a proxy or firewall that inspects secure connections can cause this. Ask your IT "
                           "department whether Tagharvest may reach the service.");
    case transport_error::reason::proxy_refused:
      return run_error(error_kind::unreachable,
                       "The proxy server of this network refused to let Tagharvest through: it asks for a sign-in "
                       "that your Windows account did not satisfy. Ask your IT department to let Tagharvest use "
                       "the proxy.");
    default:
      return std::nullopt;
  }
}

}  // namespace tagharvest
