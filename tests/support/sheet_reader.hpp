// Reads a workbook back through openpyxl, so tests check the file as another program sees it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tagharvest::testing {

/// A row's cells as read back, empty cells as nullopt.
using sheet_row = std::vector<std::optional<std::string>>;

struct sheet_contents {
  int sheets = 0;
  std::vector<sheet_row> rows;
  std::vector<std::string> value_types;  ///< Python types of the values
};

/// Reads the first worksheet of `path`; fails the calling test when it cannot be read.
sheet_contents read_sheet(const std::filesystem::path& path);

/// How the first worksheet of `path` looks, as openpyxl sees it: "header_bold" (per column),
/// "data_bold", "wrapped", "freeze", "filter", "widths" (columns A to G) and "links" (cell name
/// to [target, value]). Fails the calling test when it cannot be read.
nlohmann::json read_sheet_look(const std::filesystem::path& path);

/// The names of the cells that carry links, read from the sheet's XML: quick where openpyxl
/// would take minutes over tens of thousands of links.
std::vector<std::string> read_link_cells(const std::filesystem::path& path);

/// Whether this test program can run openpyxl. The Windows build runs under wine, which cannot
/// run Linux's Python for it; the Windows program's sheets are read back on the Linux side
/// instead (windows_cli_test.cpp).
#ifdef _WIN32
inline constexpr bool can_read_sheets = false;
#else
inline constexpr bool can_read_sheets = true;
#endif

/// At the end of a test whose other checks all ran: reports it skipped when its sheet checks
/// could not, so that a partial check never counts as a pass.
#define SAY_SKIPPED_SHEET_CHECKS() \
  if (!::tagharvest::testing::can_read_sheets) \
  GTEST_SKIP() << "its sheet checks need openpyxl, which cannot run under wine; every other check ran"

/// Ends the calling test as skipped where sheets cannot be read back; what it checked before
/// stands.
#define SKIP_REST_WITHOUT_SHEET_READER() \
  if (!::tagharvest::testing::can_read_sheets) GTEST_SKIP() << "openpyxl cannot run under wine"

}  // namespace tagharvest::testing
