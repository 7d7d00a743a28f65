// Catches the run_error that a call raises, so a test can check its kind and message.
#pragma once

#include <optional>

#include "collect/base/run_error.hpp"

namespace tagharvest::testing {

/// The run_error that `call()` raised, or nothing when it returned.
template <typename Call>
std::optional<run_error> run_error_of(Call call) {
  try {
    call();
  } catch (const run_error& error) {
    return error;
  }
  return std::nullopt;
}

}  // namespace tagharvest::testing
