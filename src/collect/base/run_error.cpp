// Names of the failure kinds, for reports on standard error.
#include "collect/base/run_error.hpp"

namespace tagharvest {

// Maps an error_kind to a short fixed phrase through a switch. The views point at string literals,
// so they stay valid for the whole program, and a value that no case takes falls through to
// "unknown".
std::string_view kind_name(error_kind kind) {
  switch (kind) {
    case error_kind::bad_input: return "bad input";
    case error_kind::blocked: return "blocked";
    case error_kind::login_required: return "login required";
    case error_kind::rate_limited: return "rate limited";
    case error_kind::not_found: return "hashtag not found";
    case error_kind::retired: return "retired";
    case error_kind::unavailable: return "unavailable";
    case error_kind::bad_response: return "bad response";
    case error_kind::file_system: return "file system";
  }
  return "unknown";
}

}  // namespace tagharvest
