// Debian's Chromium, headless, driven from a test (POSIX): the report page through
// report_browser.py, and a page of the fake service saved as a browser capture through
// capture_browser.py.
#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace tagharvest::testing {

/// Whether this machine can show a page in Chromium for a test: Linux with Debian's chromium.
bool can_drive_a_browser();

/// Opens `page` in Chromium and runs `steps` (report_browser.py says which); returns what the
/// driver saw: {"results": [...], "requests": [...], "console": [...], "load_ms": n}. Fails the
/// calling test when the driver does not answer.
nlohmann::json drive_page(const std::filesystem::path& page, const nlohmann::json& steps);

/// Opens `address` in Chromium, waits until the page's `ready` expression is true and its
/// requests have ended, and saves what the browser received to `capture` as Chromium's own
/// export writes a browser capture (capture_browser.py). Returns {"entries": [[address, status,
/// bytes kept or null], ...]}; fails the calling test when the driver does not answer.
nlohmann::json capture_page(const std::string& address, const std::filesystem::path& capture, const std::string& ready);

}  // namespace tagharvest::testing
