// The report page: its figures worked out here, its sections as HTML, and the collection as
// JSON data for the page's own script, which draws the contact sheet and its filters.
#include "collect/files/report_page.hpp"

#include <algorithm>
#include <cstdio>
#include <set>

#include "collect/base/sha256.hpp"
#include "collect/base/text.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/durable_files.hpp"
#include "collect/files/file_names.hpp"
#include "collect/files/output_folders.hpp"
#include "collect/files/report_assets.hpp"
#include "collect/files/report_chart.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

// The longest caption the page carries, in bytes: enough for a tile's start and for a search;
// the sheet has every caption whole.
constexpr std::size_t max_caption_bytes_in_page = 2000;
// How many hashtags and owners the lists show.
constexpr std::size_t top_entries = 30;

bool is_video(std::string_view file_name) { return file_name.ends_with(".mp4"); }

std::vector<std::string> hashtags_of(const media_row& row) {
  std::vector<std::string> tags;
  const std::string_view joined = text_of(row.description);
  for (std::size_t start = 0; start < joined.size();) {
    const std::size_t comma = std::min(joined.find(", ", start), joined.size());
    if (comma > start) tags.emplace_back(joined.substr(start, comma - start));
    start = comma + 2;
  }
  return tags;
}

std::string size_text(std::uint64_t bytes) {
  const char* units[] = {"bytes", "KB", "MB", "GB", "TB"};
  double value = static_cast<double>(bytes);
  int unit = 0;
  while (value >= 1000 && unit < 4) {
    value /= 1000;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, unit == 0 ? "%.0f %s" : "%.1f %s", value, units[unit]);
  return text;
}

// "<li><button …>label</button> <span>count</span></li>" for the most frequent entries.
std::string count_list(const std::map<std::string, std::size_t>& counts, std::string_view attribute,
                       std::string_view prefix) {
  std::vector<std::pair<std::string, std::size_t>> sorted(counts.begin(), counts.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  if (sorted.size() > top_entries) sorted.resize(top_entries);
  if (sorted.empty()) return "<p class=\"none\">None.</p>";
  std::string html = "<ol class=\"counts\">";
  for (const auto& [name, count] : sorted) {
    html += "<li><button type=\"button\" data-" + std::string(attribute) + "=\"" + html_text(name) + "\">" +
            html_text(std::string(prefix) + name) + "</button> <span class=\"count\">" + std::to_string(count) +
            "</span></li>";
  }
  return html + "</ol>";
}

struct figures {
  std::size_t files = 0, pictures = 0, videos = 0;
  std::uint64_t bytes = 0;
  std::optional<std::int64_t> first, last;
  std::map<std::string, std::size_t> tags, owners;
};

figures figures_of(const report_contents& contents) {
  figures f;
  const std::string own = fold_case(contents.hashtag.starts_with('#') ? contents.hashtag.substr(1) : contents.hashtag);
  for (const auto& post : contents.posts) {
    if (post.taken_at) {
      f.first = std::min(f.first.value_or(*post.taken_at), *post.taken_at);
      f.last = std::max(f.last.value_or(*post.taken_at), *post.taken_at);
    }
    if (post.rows.empty()) continue;
    if (post.rows.front().username) ++f.owners[*post.rows.front().username];
    std::set<std::string> seen;
    for (const auto& tag : hashtags_of(post.rows.front())) {
      if (fold_case(tag) != own && seen.insert(fold_case(tag)).second) ++f.tags[tag];
    }
    for (const auto& row : post.rows) {
      ++f.files;
      ++(is_video(row.file_name) ? f.videos : f.pictures);
      const auto it = contents.files.find(row.file_name);
      if (it != contents.files.end() && it->second.size) f.bytes += *it->second.size;
    }
  }
  return f;
}

std::string summary_html(const report_contents& contents, const figures& f) {
  const auto span = [&](std::int64_t seconds) {
    return "<time data-utc=\"" + std::to_string(seconds) + "\">" + iso_utc_time(seconds) + "</time>";
  };
  std::string html = "<dl class=\"summary\">";
  const auto item = [&](std::string_view term, const std::string& value, std::string_view id) {
    html += "<div><dt>" + std::string(term) + "</dt><dd id=\"" + std::string(id) + "\">" + value + "</dd></div>";
  };
  item("Posts", std::to_string(contents.posts.size()), "count-posts");
  item("Files", std::to_string(f.files), "count-files");
  item("Pictures", std::to_string(f.pictures), "count-pictures");
  item("Videos", std::to_string(f.videos), "count-videos");
  item("Size", size_text(f.bytes), "count-size");
  item("Posted", f.first ? span(*f.first) + " to " + span(*f.last) : std::string("no times known"), "span");
  item("Runs", std::to_string(contents.runs.size()), "count-runs");
  return html + "</dl>";
}

// Files that are the same bytes, under more than one post.
std::string duplicates_html(const report_contents& contents) {
  std::map<std::string, std::vector<std::pair<std::string, const collected_post*>>> by_digest;
  for (const auto& post : contents.posts) {
    for (const auto& row : post.rows) {
      const auto it = contents.files.find(row.file_name);
      if (it != contents.files.end() && !it->second.sha256.empty()) by_digest[it->second.sha256].emplace_back(row.file_name, &post);
    }
  }
  std::string html;
  for (const auto& [digest, group] : by_digest) {
    std::set<std::string> posts;
    for (const auto& [name, post] : group) posts.insert(post->shortcode);
    if (posts.size() < 2) continue;
    html += "<li class=\"group\"><span class=\"digest\">" + html_text(digest.substr(0, 12)) + "…</span><ul>";
    for (const auto& [name, post] : group) {
      html += "<li><a data-file=\"" + html_text(name) + "\">" + html_text(name) + "</a> — " +
              html_text(text_of(post->rows.front().username)) + ", " + html_text(post->shortcode) + "</li>";
    }
    html += "</ul></li>";
  }
  return html.empty() ? "<p class=\"none\">No file is the same as another.</p>" : "<ul id=\"duplicates\">" + html + "</ul>";
}

std::string missing_html(const report_contents& contents) {
  std::string html;
  for (const auto& post : contents.posts) {
    std::vector<std::string> gone;
    for (const auto& row : post.rows) {
      const auto it = contents.files.find(row.file_name);
      if (it == contents.files.end() || !it->second.present) gone.push_back(row.file_name);
    }
    if (gone.empty()) continue;
    html += "<li>" + html_text(post.shortcode) + " (" + html_text(text_of(post.rows.front().username)) + "): ";
    for (std::size_t i = 0; i < gone.size(); ++i) html += (i ? ", " : "") + html_text(gone[i]);
    html += "</li>";
  }
  return html.empty() ? "<p class=\"none\">Every file is in the folder.</p>" : "<ul id=\"missing\">" + html + "</ul>";
}

std::string runs_html(const std::vector<run_line>& runs) {
  if (runs.empty()) return "<p class=\"none\">No run is recorded.</p>";
  std::string html = "<table id=\"runs\"><thead><tr><th>Began (UTC)</th><th>Options</th><th>New posts</th>"
                     "<th>Passed over</th><th>How it ended</th></tr></thead><tbody>";
  for (const auto& run : runs) {
    html += "<tr><td><time data-utc=\"" + std::to_string(run.started_at) + "\">" +
            iso_utc_time(std::clamp<std::int64_t>(run.started_at, 0, 253402300799)) + "</time></td><td>" +
            html_text(run.options.empty() ? "none" : run.options) + "</td><td>" + std::to_string(run.new_posts) +
            "</td><td>" + std::to_string(run.passed_over) + "</td><td>" + html_text(run.outcome) + "</td></tr>";
  }
  return html + "</tbody></table>";
}

// The collection for the page's script: posts, and files each with its post.
std::string data_json(const report_contents& contents) {
  std::string json = "{\"hashtag\":" + json_in_script(contents.hashtag) + ",\"posts\":[";
  std::string files = "],\"files\":[";
  bool first_file = true;
  for (std::size_t index = 0; index < contents.posts.size(); ++index) {
    const collected_post& post = contents.posts[index];
    const media_row first = post.rows.empty() ? media_row{} : post.rows.front();
    std::string link = first.embed_url;
    if (link.ends_with("embed/")) link.resize(link.size() - 6);
    std::string tags;
    for (const auto& tag : hashtags_of(first)) tags += (tags.empty() ? "" : ",") + json_in_script(tag);
    json += std::string(index ? "," : "") + "{\"c\":" + json_in_script(post.shortcode) +
            ",\"o\":" + (first.username ? json_in_script(*first.username) : "null") +
            ",\"t\":" + (post.taken_at ? std::to_string(*post.taken_at) : "null") +
            ",\"cap\":" + json_in_script(utf8_prefix(text_of(first.caption), max_caption_bytes_in_page)) +
            ",\"tags\":[" + tags + "],\"link\":" + json_in_script(link) + "}";
    for (const auto& row : post.rows) {
      const auto it = contents.files.find(row.file_name);
      const bool present = it != contents.files.end() && it->second.present;
      files += std::string(first_file ? "" : ",") + "{\"n\":" + json_in_script(row.file_name) +
               ",\"p\":" + std::to_string(index) + ",\"v\":" + (is_video(row.file_name) ? "1" : "0") +
               ",\"m\":" + (present ? "0" : "1") + "}";
      first_file = false;
    }
  }
  return json + files + "]}";
}

std::string digest_source(std::string_view text) {
  sha256 digest;
  digest.add(text);
  return digest.hex();
}

}  // namespace

std::map<std::string, report_file> report_files(const fs::path& folder, const std::vector<collected_post>& posts,
                                                const std::vector<saved_file>& recorded) {
  std::map<std::string, std::string> digests;
  for (const auto& file : recorded) digests[file.file_name] = file.sha256;
  std::map<std::string, report_file> files;
  for (const auto& post : posts) {
    for (const auto& row : post.rows) {
      // The record comes with the folder: a name that is not one plain file of it is never
      // looked at, nor a link, and the page loads nothing by either.
      report_file file;
      if (is_plain_file_name(row.file_name)) {
        std::error_code error;
        const fs::path path = folder / path_from_utf8(row.file_name);
        file.present = !is_link(path) && fs::is_regular_file(path, error);
        if (file.present) {
          const auto size = fs::file_size(path, error);
          if (!error) file.size = size;
        }
        if (const auto it = digests.find(row.file_name); it != digests.end()) file.sha256 = it->second;
      }
      files.emplace(row.file_name, std::move(file));
    }
  }
  return files;
}

std::string report_page_html(const report_contents& contents) {
  const figures f = figures_of(contents);
  const std::string title = "#" + contents.hashtag + " — Tagharvest report";
  // Only the page's own style and script run, by their digests; pictures and videos come from
  // the folder, and nothing else is fetched.
  const std::string policy = "default-src 'none'; img-src 'self' file:; media-src 'self' file:; style-src 'sha256-" +
                             base64_of_hex(digest_source(report_style)) + "'; script-src 'sha256-" +
                             base64_of_hex(digest_source(report_script)) + "'; base-uri 'none'; form-action 'none'";
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                     "<meta http-equiv=\"Content-Security-Policy\" content=\"" + policy + "\">"
                     "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                     "<title>" + html_text(title) + "</title><style>" + std::string(report_style) + "</style></head><body>";
  html += "<header><h1>" + html_text(title) + "</h1><p>Written <time data-utc=\"" + std::to_string(contents.written_at) +
          "\">" + iso_utc_time(contents.written_at) + "</time> from the folder's record.</p>" + summary_html(contents, f) +
          "</header><main>";
  html += "<section aria-labelledby=\"days-title\"><h2 id=\"days-title\">Posts per day</h2>" + days_chart(contents.posts) +
          "</section>";
  html += "<section class=\"lists\"><div><h2>Hashtags that come with #" + html_text(contents.hashtag) + "</h2>" +
          count_list(f.tags, "tag", "#") + "</div><div><h2>Owners who post most</h2>" + count_list(f.owners, "owner", "") +
          "</div></section>";
  html += std::string(report_sheet_section);
  html += "<section><h2>Files that are the same file</h2>" + duplicates_html(contents) + "</section>";
  html += "<section><h2>Posts whose files are no longer in the folder</h2>" + missing_html(contents) + "</section>";
  html += "<section><h2>Runs</h2>" + runs_html(contents.runs) + "</section></main>";
  html += "<script type=\"application/json\" id=\"collection\">" + data_json(contents) + "</script>";
  html += "<script>" + std::string(report_script) + "</script></body></html>\n";
  return html;
}

void write_report_page(const fs::path& folder, const report_contents& contents) {
  write_whole_file(folder / path_from_utf8(report_page_name), report_page_html(contents), "the report page");
}

void remove_report_page_leftovers(const fs::path& folder) {
  remove_write_leftovers(folder / path_from_utf8(report_page_name));
}

std::string html_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : valid_utf8(text)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string json_in_script(std::string_view text) {
  std::string out = "\"";
  const std::string valid = valid_utf8(text);
  for (std::size_t i = 0; i < valid.size(); ++i) {
    const auto byte = static_cast<unsigned char>(valid[i]);
    char escape[8];
    if (valid.compare(i, 3, "\u2028") == 0 || valid.compare(i, 3, "\u2029") == 0) {
      out += valid[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
      i += 2;
    } else if (byte == '"' || byte == '\\') {
      out += '\\';
      out += valid[i];
    } else if (byte < 0x20 || byte == 0x7F || byte == '<' || byte == '>' || byte == '&') {
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte));
      out += escape;
    } else {
      out += valid[i];
    }
  }
  return out + "\"";
}

}  // namespace tagharvest
