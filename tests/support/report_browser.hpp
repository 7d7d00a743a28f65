// The report page driven in Debian's Chromium, headless, through report_browser.py (POSIX).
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

}  // namespace tagharvest::testing
