// What an answer of the service means, before any retry: the verdict alone, without the answer's
// JSON, for the scheduler and the refusals, whose headers the run includes.
#pragma once

#include <string_view>

namespace tagharvest {

/// What an answer of the service means, before any retry.
enum class verdict {
  ok,
  blocked,         ///< challenge, checkpoint or feedback demanded
  login_required,  ///< 401, 403, a login redirect, or an HTML page in place of JSON
  rate_limited,    ///< 429
  not_found,       ///< 404: nothing at this address
  transient,       ///< 5xx: worth another try
  retired,         ///< the service rejects the query itself
  bad_response,    ///< any other answer we cannot use
};

/// A short name of the verdict, as in "rate limited", for the log.
std::string_view verdict_name(verdict meaning);

}  // namespace tagharvest
