// The browser driver run from a test.
#include "support/report_browser.hpp"

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

namespace tagharvest::testing {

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
  std::ofstream(steps_file) << steps.dump();
  const std::string command = std::string("'") + TAGHARVEST_PYTHON + "' '" + TAGHARVEST_REPORT_BROWSER + "' '" +
                              page.string() + "' < '" + steps_file.string() + "' 2>&1";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
  }
  std::filesystem::remove(steps_file);
  auto seen = nlohmann::json::parse(output, nullptr, false);
  if (seen.is_discarded()) ADD_FAILURE() << "the browser's driver said: " << output;
  return seen;
#endif
}

}  // namespace tagharvest::testing
