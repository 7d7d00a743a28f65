// The metadata spreadsheet through libxlsxwriter, written to a temporary file and renamed.
#include "collect/files/spreadsheet.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>

#include <xlsxwriter.h>

#include "collect/files/output_folders.hpp"
#include "collect/files/durable_files.hpp"
#include "collect/base/run_error.hpp"
#include "collect/base/translation.hpp"
#include "collect/base/utf8_path.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t max_cell_units = 32767;  // a cell's limit, in UTF-16 units

struct workbook_deleter {
  // Closing is the only way libxlsxwriter frees a workbook; a failed write has already been
  // reported, and the temporary file is removed by the caller.
  void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};
using workbook_ptr = std::unique_ptr<lxw_workbook, workbook_deleter>;

bool forbidden_in_xml(std::int32_t cp) {
  return (cp >= 0 && cp <= 0x08) || cp == 0x0B || cp == 0x0C || (cp >= 0x0E && cp <= 0x1F) ||
         cp == 0xFFFE || cp == 0xFFFF;
}

// The length of the well-formed UTF-8 sequence at `pos` (1 to 4), or 0 for a broken one:
// a stray continuation byte, a truncated or overlong sequence, a surrogate, or beyond U+10FFFF.
std::size_t utf8_sequence_length(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  const std::size_t left = text.size() - pos;
  auto continuation = [&](std::size_t i) { return i < left && (byte(i) & 0xC0) == 0x80; };
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (!continuation(1) || !continuation(2)) return 0;
    if (lead == 0xE0 && byte(1) < 0xA0) return 0;  // overlong
    if (lead == 0xED && byte(1) >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
    if (lead == 0xF0 && byte(1) < 0x90) return 0;  // overlong
    if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // beyond U+10FFFF
    return 4;
  }
  return 0;
}

// The code point of a well-formed sequence.
std::int32_t decode_sequence(std::string_view sequence) {
  const auto byte = [&](std::size_t i) { return static_cast<std::int32_t>(static_cast<unsigned char>(sequence[i])); };
  switch (sequence.size()) {
    case 1: return byte(0);
    case 2: return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3: return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    default: return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
  }
}

bool is_plain_ascii(char c) {
  return (c >= 0x20 && c < 0x7F) || c == '\n' || c == '\t' || c == '\r';
}

bool is_hex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Excel reads "_xHHHH_" as the character HHHH; "_x005F" before it keeps it literal.
constexpr std::string_view hex_code_escape = "_x005F";

bool hex_code_at(std::string_view text, std::size_t i) {
  return text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && is_hex(text[i + 2]) &&
         is_hex(text[i + 3]) && is_hex(text[i + 4]) && is_hex(text[i + 5]) && text[i + 6] == '_';
}

std::string escape_hex_codes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (hex_code_at(text, i)) out += hex_code_escape;
    out += text[i];
  }
  return out;
}

// The UTF-16 units that well-formed UTF-8 text takes.
std::size_t utf16_units(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

// Well-formed UTF-8 text whose escaped form is longer than a cell's limit, escaped and cut so
// that it ends in "…" within the limit; an escape and the underscore it keeps stay together.
std::string escaped_and_cut(std::string_view text) {
  std::string out;
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
    const bool escape = hex_code_at(text, i);
    const std::size_t piece_units = (escape ? hex_code_escape.size() : 0) + utf16_units(text.substr(i, length));
    if (units + piece_units > max_cell_units - 1) break;
    if (escape) out += hex_code_escape;
    out.append(text.substr(i, length));
    units += piece_units;
    i += length;
  }
  return out + "\u2026";
}

[[noreturn]] void sheet_failed(const std::string& sentence) { throw run_error(error_kind::file_system, sentence); }

// The spreadsheet library's own words (English) for `error`.
[[noreturn]] void sheet_failed(const fs::path& path, lxw_error error) {
  //: %1 is a file; %2 the spreadsheet library's own words for the failure, in English.
  sheet_failed(filled(translated("spreadsheet", "Could not write the spreadsheet %1: %2"),
                      {utf8_from_path(path), lxw_strerror(error)}));
}

void write_text(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, std::string_view value,
                const fs::path& path, lxw_format* format = nullptr) {
  if (value.empty()) return;
  const std::string text = cell_text(value);
  const lxw_error error = worksheet_write_string(sheet, row, column, text.c_str(), format);
  if (error != LXW_NO_ERROR) sheet_failed(path, error);
}

// Excel's limits on links: the length of an address and the links in one worksheet.
constexpr std::size_t max_link_length = 2079;
constexpr std::size_t max_links = 65530;

// Whether `address` can be a link whose shown text is the address itself: an http or https
// address that cell cleaning leaves as it is (no character it replaces, no "_xHHHH_" it
// escapes), within Excel's length once libxlsxwriter has escaped it, and without the words by
// which libxlsxwriter would take it for a link into a workbook.
bool linkable(std::string_view address) {
  if (!address.starts_with("https://") && !address.starts_with("http://")) return false;
  if (address.find("internal:") != std::string_view::npos || address.find("external:") != std::string_view::npos) {
    return false;
  }
  if (address.find("_x") != std::string_view::npos && escape_hex_codes(std::string(address)) != address) return false;
  std::size_t escaped_length = 0;
  for (const char c : address) {
    if (c <= ' ' || c > '~') return false;  // would be cleaned or escaped beyond recognition
    escaped_length += std::string_view("\"<>[]`^{}%").find(c) == std::string_view::npos ? 1 : 3;
  }
  return escaped_length <= max_link_length;
}

// The formats of a workbook, made once and shared by its worksheets.
struct sheet_formats {
  explicit sheet_formats(lxw_workbook* workbook)
      : bold(workbook_add_format(workbook)), links(workbook_get_default_url_format(workbook)) {
    format_set_bold(bold);
  }
  lxw_format* bold;
  lxw_format* links;
};

// Writes one worksheet with the look that makes it readable as it opens: each column's width,
// the header in bold and kept in view, and filter buttons over the columns.
class sheet_writer {
 public:
  sheet_writer(const sheet_formats& formats, lxw_worksheet* sheet, const fs::path& path)
      : sheet_(sheet), path_(path), bold_(formats.bold), links_(formats.links) {
    for (lxw_col_t column = 0; column < std::size(media_columns); ++column) {
      worksheet_set_column(sheet_, column, column, media_columns[column].width, nullptr);
    }
    worksheet_freeze_panes(sheet_, 1, 0);
  }

  void write_header() {
    lxw_col_t column = 0;
    for (const media_column& each : media_columns) write_text(sheet_, 0, column++, each.title, path_, bold_);
  }

  void write_row(lxw_row_t row, const media_row& media) {
    const auto values = row_values(media);
    for (lxw_col_t column = 0; column < values.size(); ++column) {
      const std::string_view value = values[column].value_or("");
      if (media_columns[column].link && links_written_ < max_links && linkable(value)) {
        write_link(row, column, value);
      } else {
        write_text(sheet_, row, column, value, path_);
      }
    }
  }

  void add_filter(lxw_row_t last_row) {
    worksheet_autofilter(sheet_, 0, 0, last_row, static_cast<lxw_col_t>(std::size(media_columns) - 1));
  }

 private:
  void write_link(lxw_row_t row, lxw_col_t column, std::string_view address) {
    const std::string text(address);
    const lxw_error error = worksheet_write_url_opt(sheet_, row, column, text.c_str(), links_, text.c_str(), nullptr);
    if (error != LXW_NO_ERROR) sheet_failed(path_, error);
    ++links_written_;
  }

  lxw_worksheet* sheet_;
  const fs::path& path_;
  lxw_format* bold_;
  lxw_format* links_;
  std::size_t links_written_ = 0;  ///< Excel's bound on links is per worksheet
};

// The name of the worksheet `number` (from 1): "Posts", "Posts 2", ….
std::string worksheet_name(std::size_t number) {
  return number == 1 ? std::string("Posts") : "Posts " + std::to_string(number);
}

}  // namespace

std::string spreadsheet_library_version() { return "libxlsxwriter " LXW_VERSION; }

std::string cell_text(std::string_view value) {
  std::string clean;
  clean.reserve(value.size() + 8);
  std::size_t pos = 0;
  while (pos < value.size()) {
    // Printable ASCII, tabs and line breaks go through in runs; the rest one sequence at a time.
    std::size_t run = pos;
    while (run < value.size() && is_plain_ascii(value[run])) ++run;
    clean.append(value.data() + pos, run - pos);
    pos = run;
    if (pos == value.size()) break;
    const std::size_t length = utf8_sequence_length(value, pos);
    if (length > 0 && !forbidden_in_xml(decode_sequence(value.substr(pos, length)))) {
      clean.append(value.data() + pos, length);
    } else {
      clean += "\uFFFD";
    }
    pos += length > 0 ? length : 1;
  }
  // Fewer bytes than the limit cannot exceed it in UTF-16 units.
  const auto fits = [](const std::string& text) {
    return text.size() <= max_cell_units || utf16_units(text) <= max_cell_units;
  };
  if (clean.find("_x") == std::string::npos) return fits(clean) ? clean : escaped_and_cut(clean);
  std::string escaped = escape_hex_codes(clean);
  return fits(escaped) ? escaped : escaped_and_cut(clean);
}

void write_spreadsheet(const fs::path& path, const std::vector<media_row>& rows, std::size_t worksheet_rows) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    //: %1 is a file; %2 the folder it goes in.
    sheet_failed(filled(translated("spreadsheet", "Could not write the spreadsheet %1: the folder %2 does not exist."),
                        {utf8_from_path(path), utf8_from_path(folder)}));
  }

  const fs::path temporary = temporary_beside(path);
  const std::string temporary_name = utf8_from_path(temporary);
  lxw_workbook_options options = {};
  options.constant_memory = LXW_TRUE;  // rows go out in order, so memory stays flat
  workbook_ptr workbook(workbook_new_opt(temporary_name.c_str(), &options));
  if (!workbook) {
    //: %1 is a file.
    sheet_failed(filled(translated("spreadsheet", "Could not write the spreadsheet %1: the file could not be created."),
                        {utf8_from_path(path)}));
  }
  try {
    // Rows past a worksheet's limit go on in the next worksheet, under the same header.
    const sheet_formats formats(workbook.get());
    const std::size_t rows_per_sheet = std::max<std::size_t>(worksheet_rows, 2) - 1;
    std::size_t written = 0;
    for (std::size_t number = 1; number == 1 || written < rows.size(); ++number) {
      const std::string name = worksheet_name(number);
      lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), name.c_str());
      if (!sheet) {
        //: %1 is a file.
        sheet_failed(filled(translated("spreadsheet", "Could not write the spreadsheet %1: the worksheet could not be "
                                                      "created."),
                            {utf8_from_path(path)}));
      }
      sheet_writer writer(formats, sheet, path);
      writer.write_header();
      lxw_row_t row = 1;
      for (; written < rows.size() && row <= rows_per_sheet; ++written) writer.write_row(row++, rows[written]);
      writer.add_filter(row - 1);
    }
    const lxw_error closed = workbook_close(workbook.release());
    if (closed == LXW_ERROR_CREATING_XLSX_FILE) {
      // The writer does not keep the system's word; whether the folder takes files tells.
      if (const auto refused = check_takes_files(folder)) file_step_failed("write the spreadsheet in", folder, refused);
    }
    if (closed != LXW_NO_ERROR) sheet_failed(path, closed);
    if (const auto failed = flush_to_disk_patiently(temporary)) file_step_failed("write the spreadsheet", temporary, failed);
    if (const auto failed = replace_file_patiently(temporary, path)) file_step_failed("replace the spreadsheet", path, failed);
  } catch (...) {
    workbook.reset();
    fs::remove(temporary, error);
    throw;
  }
}

}  // namespace tagharvest
