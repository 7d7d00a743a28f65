// CSV and JSON written by hand: both formats are small enough that a library would add more
// than it saves, and the files layer keeps to its own libraries.
#include "collect/files/data_exports.hpp"

#include <chrono>
#include <cstdio>
#include <optional>
#include <utility>

#include "collect/base/text.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/output_folders.hpp"
#include "collect/files/media_row.hpp"

namespace tagharvest {
namespace {

// Whether Excel would take `value` for a formula: it begins with a tab or a CR, or its first
// character after white space (the no-break space among it) is = + - @ or their fullwidth forms,
// which Excel reads as those.
bool reads_as_formula(std::string_view value) {
  if (value.starts_with('\t') || value.starts_with('\r')) return true;
  const std::string_view start = strip_white_space(value);
  if (start.empty()) return false;
  if (std::string_view("=+-@").find(start.front()) != std::string_view::npos) return true;
  for (const std::string_view fullwidth : {"\uFF1D", "\uFF0B", "\uFF0D", "\uFF20"}) {
    if (start.starts_with(fullwidth)) return true;
  }
  return false;
}

// Whether Excel, splitting a line at a semicolon, would run the cell that `rest` begins as a
// formula: a quote there only opens a quoted cell, whose text is judged all the same.
bool starts_a_formula_cell(std::string_view rest) {
  const std::size_t text = rest.find_first_not_of('"');
  return reads_as_formula(rest) || (text != 0 && text != std::string_view::npos && reads_as_formula(rest.substr(text)));
}

// Every field quoted, so that a reader of CSV takes commas, quotes and line breaks inside a value
// as part of it, and a value that Excel would run as a formula gets a ' in front.
//
// Where Excel's list separator is a semicolon (most of Europe), a double-clicked file is split at
// every semicolon, inside quotes too, so what follows a semicolon in a value starts a cell of its
// own: "nice;=2*3" would put a formula in the second. No form of the file keeps such a value
// exact for a reader of CSV and harmless there (inside quotes every character but the quote is
// the value's own; a "sep=," line is data to a reader of CSV and makes Excel drop the byte-order
// mark, garbling every non-ASCII letter), so a semicolon followed by what Excel would run as a
// formula is guarded as a value's start is: a ' after the semicolon. Only those spots change; the
// JSON file keeps every value exact.
void append_csv_field(std::string& out, std::string_view raw) {
  const std::string value = valid_utf8(raw);
  out += '"';
  if (reads_as_formula(value)) out += '\'';
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '"') out += '"';
    out += c;
    if (c == ';' && starts_a_formula_cell(std::string_view(value).substr(i + 1))) out += '\'';
  }
  out += '"';
}

void append_json_string(std::string& out, std::string_view raw) {
  out += '"';
  for (const char c : valid_utf8(raw)) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// A present value as a JSON string, an absent one as null.
void append_json_value(std::string& out, std::optional<std::string_view> value) {
  if (value) {
    append_json_string(out, *value);
  } else {
    out += "null";
  }
}


// The names of a post's own fields in the JSON file, after the row's columns; "source" says where
// the post came from: "listing" (the service listed it) or "capture" (a browser capture of the
// person's held it).
constexpr std::string_view post_field_names[] = {"post_id", "shortcode", "taken_at", "source"};


}  // namespace

std::string csv_text(const std::vector<collected_post>& posts) {
  std::string out = "\xEF\xBB\xBF";
  bool first = true;
  for (const media_column& column : media_columns) {
    if (!first) out += ',';
    first = false;
    append_csv_field(out, column.title);
  }
  out += "\r\n";
  for (const auto& post : posts) {
    for (const auto& row : post.rows) {
      const auto values = row_values(row);
      for (std::size_t column = 0; column < values.size(); ++column) {
        if (column > 0) out += ',';
        append_csv_field(out, values[column].value_or(""));
      }
      out += "\r\n";
    }
  }
  return out;
}

std::string json_text(const std::vector<collected_post>& posts) {
  std::string out = "[";
  bool first = true;
  for (const auto& post : posts) {
    for (const auto& row : post.rows) {
      out += first ? "\n  {" : ",\n  {";
      first = false;
      const std::string time = post.taken_at ? iso_utc_time(*post.taken_at) : std::string{};
      const std::optional<std::string_view> post_fields[] = {
          post.post_id, post.shortcode, post.taken_at ? std::optional<std::string_view>(time) : std::nullopt,
          post.origin == "capture" ? "capture" : "listing"};
      static_assert(std::size(post_fields) == std::size(post_field_names));
      const auto field = [&](std::string_view name, std::optional<std::string_view> value) {
        if (out.back() != '{') out += ", ";
        out += '"';
        out += name;
        out += "\": ";
        append_json_value(out, value);
      };
      for (const media_column& column : media_columns) field(column.json_name, column_value(row, column));
      for (std::size_t i = 0; i < std::size(post_fields); ++i) field(post_field_names[i], post_fields[i]);
      out += '}';
    }
  }
  out += first ? "]\n" : "\n]\n";
  return out;
}

void write_exports(const std::filesystem::path& folder, const std::vector<collected_post>& posts,
                         export_choices formats) {
  if (formats.csv) write_whole_file(folder / path_from_utf8(csv_name), csv_text(posts), "the CSV file");
  if (formats.json) write_whole_file(folder / path_from_utf8(json_name), json_text(posts), "the JSON file");
}

void remove_export_leftovers(const std::filesystem::path& folder) {
  remove_write_leftovers(folder / path_from_utf8(csv_name));
  remove_write_leftovers(folder / path_from_utf8(json_name));
}

}  // namespace tagharvest
