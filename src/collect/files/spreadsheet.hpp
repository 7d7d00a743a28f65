// The metadata spreadsheet: worksheets of text cells, written whole or not at all.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "collect/files/media_row.hpp"

namespace tagharvest {

/// The rows that Excel opens in one worksheet, the header row among them.
inline constexpr std::size_t max_worksheet_rows = 1048576;

/// Writes the header row and one row per media_row, every value a text cell (never a formula),
/// an absent value an empty cell. Rows past `worksheet_rows` (the header included) go on in
/// further worksheets, "Posts 2", "Posts 3" and so on, each with the header row and the same
/// look, so that no collection is too large for the sheet. The workbook is written to a
/// temporary file beside `path` and renamed over it only when complete, so a failure leaves an
/// earlier file as it was. Throws run_error (file system) when the folder of `path` is missing
/// (nothing is created) or the file cannot be written or replaced.
void write_spreadsheet(const std::filesystem::path& path, const std::vector<media_row>& rows,
                       std::size_t worksheet_rows = max_worksheet_rows);

/// The sheet writer's library and version, for the log ("libxlsxwriter 1.1.4").
std::string spreadsheet_library_version();

/// `value` as a cell can hold it: characters that XML forbids and broken UTF-8 become U+FFFD,
/// a literal "_xHHHH_" is escaped so that it reads as written, and a text longer than a cell's
/// 32,767 UTF-16 units, escapes included, is cut to fit with "…" at its end.
std::string cell_text(std::string_view value);

}  // namespace tagharvest
