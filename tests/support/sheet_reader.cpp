// Reading workbooks back with openpyxl, and the temporary folders of tests.
#include "support/sheet_reader.hpp"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tagharvest::testing {

sheet_contents read_sheet(const std::filesystem::path& path) {
#ifdef _WIN32
  ADD_FAILURE() << "openpyxl cannot run here to read " << path << "; check can_read_sheets first";
  return {};
#else
  const std::string command = std::string("'") + TAGHARVEST_PYTHON + "' '" + TAGHARVEST_READ_SHEET + "' '" +
                              path.string() + "' 2>&1";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
  }
  const auto parsed = nlohmann::json::parse(output, nullptr, false);
  sheet_contents contents;
  if (parsed.is_discarded()) {
    ADD_FAILURE() << "openpyxl could not read " << path << ": " << output;
    return contents;
  }
  contents.sheets = parsed["sheets"].get<int>();
  for (const auto& row : parsed["rows"]) {
    auto& cells = contents.rows.emplace_back();
    for (const auto& cell : row) {
      cells.push_back(cell.is_null() ? std::nullopt : std::optional<std::string>(cell.is_string() ? cell.get<std::string>() : cell.dump()));
    }
  }
  contents.value_types = parsed["types"].get<std::vector<std::string>>();
  return contents;
#endif
}

temp_folder::temp_folder() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() / ("tagharvest-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

temp_folder::~temp_folder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

working_directory::working_directory(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(folder);
}

working_directory::~working_directory() { std::filesystem::current_path(previous_); }

std::optional<std::string> file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace tagharvest::testing
