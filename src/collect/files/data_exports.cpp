// CSV and JSON written by hand: both formats are small enough that a library would add more
// than it saves, and the files layer keeps to its own libraries.
#include "collect/files/data_exports.hpp"

#include <chrono>
#include <cstdio>

#include "collect/base/text.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/output_folders.hpp"
#include "collect/files/spreadsheet.hpp"

namespace tagharvest {
namespace {

std::string_view text_of(const std::optional<std::string>& value) {
  return value ? std::string_view(*value) : std::string_view{};
}
std::string_view text_of(const shared_text& value) { return value ? std::string_view(*value) : std::string_view{}; }

void append_csv_field(std::string& out, std::string_view raw) {
  std::string value = valid_utf8(raw);
  if (!value.empty() && std::string_view("=+-@\t\r").find(value.front()) != std::string_view::npos) {
    value.insert(value.begin(), '\'');
  }
  if (value.find_first_of(",\"\r\n") == std::string::npos) {
    out += value;
    return;
  }
  out += '"';
  for (const char c : value) {
    if (c == '"') out += '"';
    out += c;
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

void append_json_value(std::string& out, const std::optional<std::string>& value) {
  if (value) {
    append_json_string(out, *value);
  } else {
    out += "null";
  }
}

void append_json_value(std::string& out, const shared_text& value) {
  if (value) {
    append_json_string(out, *value);
  } else {
    out += "null";
  }
}

std::string iso_time(std::int64_t seconds) {
  using namespace std::chrono;
  const sys_seconds time{std::chrono::seconds(seconds)};
  const sys_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(time - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

}  // namespace

std::string csv_text(const std::vector<collected_post>& posts) {
  std::string out = "\xEF\xBB\xBF";
  bool first = true;
  for (const std::string_view title : sheet_titles) {
    if (!first) out += ',';
    first = false;
    append_csv_field(out, title);
  }
  out += "\r\n";
  for (const auto& post : posts) {
    for (const auto& row : post.rows) {
      const std::string_view values[] = {row.file_name, text_of(row.username), row.profile_url, row.media_url,
                                         row.embed_url, text_of(row.caption),  text_of(row.description)};
      for (std::size_t column = 0; column < std::size(values); ++column) {
        if (column > 0) out += ',';
        append_csv_field(out, values[column]);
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
      const auto field = [&out](std::string_view name) {
        out += '"';
        out += name;
        out += "\": ";
      };
      field("image_name");
      append_json_string(out, row.file_name);
      out += ", ";
      field("username");
      append_json_value(out, row.username);
      out += ", ";
      field("profile_url");
      append_json_string(out, row.profile_url);
      out += ", ";
      field("media_url");
      append_json_string(out, row.media_url);
      out += ", ";
      field("embed_url");
      append_json_string(out, row.embed_url);
      out += ", ";
      field("caption");
      append_json_value(out, row.caption);
      out += ", ";
      field("hashtags");
      append_json_value(out, row.description);
      out += ", ";
      field("post_id");
      append_json_string(out, post.post_id);
      out += ", ";
      field("shortcode");
      append_json_string(out, post.shortcode);
      out += ", ";
      field("taken_at");
      if (post.taken_at) {
        append_json_string(out, iso_time(*post.taken_at));
      } else {
        out += "null";
      }
      out += '}';
    }
  }
  out += first ? "]\n" : "\n]\n";
  return out;
}

void write_extra_formats(const std::filesystem::path& folder, const std::vector<collected_post>& posts,
                         extra_formats formats) {
  if (formats.csv) write_whole_file(folder / path_from_utf8(csv_name), csv_text(posts), "the CSV file");
  if (formats.json) write_whole_file(folder / path_from_utf8(json_name), json_text(posts), "the JSON file");
}

void remove_extra_format_leftovers(const std::filesystem::path& folder) {
  remove_write_leftovers(folder / path_from_utf8(csv_name));
  remove_write_leftovers(folder / path_from_utf8(json_name));
}

}  // namespace tagharvest
