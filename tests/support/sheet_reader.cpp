// Reading workbooks back with openpyxl.
#include "support/sheet_reader.hpp"


#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/python_script.hpp"

namespace tagharvest::testing {

namespace {

// What one of the reader scripts prints for `path`, parsed; fails the calling test and gives
// a discarded value when it prints no JSON.
nlohmann::json run_reader(const char* script, const std::filesystem::path& path, const std::string& option = {}) {
#ifdef _WIN32
  ADD_FAILURE() << "openpyxl cannot run here to read " << path << "; check can_read_sheets first";
  (void)script;
  (void)option;
  return nlohmann::json::value_t::discarded;
#else
  const python_output read = run_python(std::string("'") + script + "' '" + path.string() + "' " + option);
  // What was printed includes standard error, so a Python traceback shows up in the test's
  // message.
  if (read.value.is_discarded()) ADD_FAILURE() << "openpyxl could not read " << path << ": " << read.printed;
  return read.value;
#endif
}

}  // namespace

sheet_contents read_sheet(const std::filesystem::path& path) {
  const auto parsed = run_reader(TAGHARVEST_READ_SHEET, path);
  sheet_contents contents;
  // run_reader has already failed the test; the caller gets 0 sheets and no rows, so it must check
  // the size before it indexes a row.
  if (parsed.is_discarded()) return contents;
  contents.sheets = parsed["sheets"].get<int>();
  for (const auto& row : parsed["rows"]) {
    auto& cells = contents.rows.emplace_back();
    for (const auto& cell : row) {
      // A string keeps its bare text, while other values become their JSON text: both the number
      // 12 and the string "12" read as "12", and true reads as "true". Only value_types can tell
      // such cells apart.
      cells.push_back(cell.is_null() ? std::nullopt : std::optional<std::string>(cell.is_string() ? cell.get<std::string>() : cell.dump()));
    }
  }
  contents.value_types = parsed["types"].get<std::vector<std::string>>();
  return contents;
}

nlohmann::json read_sheet_look(const std::filesystem::path& path) {
  auto look = run_reader(TAGHARVEST_READ_SHEET_LOOK, path);
  // An empty object replaces the discarded value, so callers always receive an object, though one
  // without the expected keys.
  return look.is_discarded() ? nlohmann::json::object() : look;
}

std::vector<std::string> read_link_cells(const std::filesystem::path& path) {
  // The same script as for read_sheet_look(), but this option makes it answer with an object whose
  // "link_cells" lists the names.
  const auto cells = run_reader(TAGHARVEST_READ_SHEET_LOOK, path, "--link-cells");
  return cells.is_discarded() ? std::vector<std::string>{} : cells["link_cells"].get<std::vector<std::string>>();
}

}  // namespace tagharvest::testing
