// The browser driver run from a test.
#include "support/report_browser.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "support/python_script.hpp"

namespace tagharvest::testing {

// Hands browser work to Python driver scripts through run_python() and passes their JSON answers
// back. An answer that is not JSON fails the calling test, yet the discarded value is still
// returned, so the test goes on with it. On Windows both driving functions fail the test at once,
// which is why a test asks here first.
bool can_drive_a_browser() {
#ifdef _WIN32
  return false;
#else
  return std::filesystem::exists("/usr/bin/chromium");
#endif
}

nlohmann::json drive_page(const std::filesystem::path& page, const nlohmann::json& steps) {
#ifdef _WIN32
  ADD_FAILURE() << "no browser to drive here; check can_drive_a_browser first";
  (void)page;
  (void)steps;
  return nlohmann::json::value_t::discarded;
#else
  const std::filesystem::path steps_file = page.parent_path() / ".browser-steps.json";
  // The unnamed stream is closed at the end of this statement, so the steps are completely on disk
  // before the driver starts to read them from its standard input.
  std::ofstream(steps_file) << steps.dump();
  const python_output seen = run_python(std::string("'") + TAGHARVEST_REPORT_BROWSER + "' '" + page.string() + "' < '" +
                                        steps_file.string() + "'");
  std::filesystem::remove(steps_file);
  // ADD_FAILURE records the failure without leaving the function; gtest's fatal FAIL() returns
  // nothing and could not be used in a function with a result.
  if (seen.value.is_discarded()) ADD_FAILURE() << "the browser's driver said: " << seen.printed;
  return seen.value;
#endif
}

nlohmann::json capture_page(const std::string& address, const std::filesystem::path& capture, const std::string& ready) {
#ifdef _WIN32
  ADD_FAILURE() << "no browser to drive here; check can_drive_a_browser first";
  (void)address;
  (void)capture;
  (void)ready;
  return nlohmann::json::value_t::discarded;
#else
  // The arguments are the test's own (a loopback address, a temporary path, a script without
  // quotes), so quoting them for the shell is enough.
  const python_output seen = run_python(std::string("'") + TAGHARVEST_CAPTURE_BROWSER + "' '" + address + "' '" +
                                        capture.string() + "' '" + ready + "'");
  if (seen.value.is_discarded()) ADD_FAILURE() << "the capturing browser's driver said: " << seen.printed;
  return seen.value;
#endif
}

}  // namespace tagharvest::testing
