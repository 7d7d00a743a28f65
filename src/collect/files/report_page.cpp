// The report page: its figures worked out here, its sections as HTML, and the collection as
// JSON data for the page's own script, which draws the contact sheet and its filters.
#include "collect/files/report_page.hpp"

#include <algorithm>
#include <cstdio>
#include <set>
#include <unordered_set>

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

// The longest caption the page carries, in bytes as it stands escaped in the page: enough for a
// tile's start and for a search; the sheet has every caption whole. A page of many posts gives
// its longest captions less (caption_limit).
constexpr std::size_t max_caption_bytes_in_page = 2000;
// The longest owner, hashtag, shortcode, run's options or outcome the page shows, escaped: a
// real one is far shorter, and a planted one cannot make every line of the page huge.
constexpr std::size_t max_value_bytes_in_page = 200;
// The longest post address the page links; a longer one is no address of the service's.
constexpr std::size_t max_link_bytes = 500;
// The most of a file name that a list shows, escaped; its link, when it has one, is whole.
constexpr std::size_t max_name_bytes_in_page = 600;
// How many hashtags and owners the lists show, and the hashtags a post carries into the filter.
constexpr std::size_t top_entries = 30;
// How many runs the page lists, the latest: a daily collection adds 365 a year, and each costs
// the page's script a local time to work out before the tiles are drawn. A hundred is three
// months of daily runs; the record keeps them all.
constexpr std::size_t max_runs_shown = 100;
// How many posts the list of missing files and how many groups the list of identical files
// show, and how many names each line of them names: a folder emptied by hand or a planted
// record leaves the page readable.
constexpr std::size_t max_lines_shown = 100;
constexpr std::size_t max_names_per_line = 20;
// The tiles of one page of the contact sheet, as page.js shows them: the page carries the data of
// that many first files a second time, ahead of the rest, for its first tiles.
constexpr std::size_t tiles_per_page = 48;

bool is_video(std::string_view file_name) { return file_name.ends_with(".mp4"); }

std::string plural(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// A value from outside as the page shows it: escaped, cut to `max_bytes` with "…" when longer,
// and isolated, so that a right-to-left override in it cannot reverse the text after it.
std::string shown(std::string_view value, std::size_t max_bytes = max_value_bytes_in_page) {
  const escaped_text text = html_text_within(value, max_bytes);
  return "<bdi>" + text.text + (text.whole ? "" : "\u2026") + "</bdi>";
}

// A value for the page's data, cut as shown() cuts it.
std::string json_value(std::string_view value, std::size_t max_bytes = max_value_bytes_in_page) {
  escaped_text text = json_in_script_within(value, max_bytes);
  if (!text.whole) text.text.insert(text.text.size() - 1, "\u2026");
  return text.text;
}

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
    // The filter compares the value as the page's data carries it, cut alike.
    const escaped_text value = html_text_within(name, max_value_bytes_in_page);
    html += "<li><button type=\"button\" data-" + std::string(attribute) + "=\"" + value.text +
            (value.whole ? "" : "\u2026") + "\">" + html_text(prefix) + shown(name) + "</button> <span class=\"count\">" +
            std::to_string(count) + "</span></li>";
  }
  return html + "</ol>";
}

// The files of one row: the file it names and, for a video of a multi-media post, its video
// saved beside that picture.
template <typename Each>
void for_each_file(const report_contents& contents, const media_row& row, Each each) {
  const auto it = contents.files.find(row.file_name);
  const report_file* file = it == contents.files.end() ? nullptr : &it->second;
  each(row.file_name, file);
  if (file && !file->video.empty()) {
    const auto video = contents.files.find(file->video);
    each(file->video, video == contents.files.end() ? nullptr : &video->second);
  }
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
      for_each_file(contents, row, [&](const std::string& name, const report_file* file) {
        ++f.files;
        ++(is_video(name) ? f.videos : f.pictures);
        if (file && file->size) f.bytes += *file->size;
      });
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

// A file's name in a list: a link only when it is a plain file in the folder now, as the
// contact sheet links it; a name the record holds for a file deleted or replaced by a link
// would open nothing, or a file outside the folder.
std::string file_html(const std::string& name, const report_file* file) {
  if (file && file->present) return "<a data-file=\"" + html_text(name) + "\">" + shown(name, max_name_bytes_in_page) + "</a>";
  return shown(name, max_name_bytes_in_page) + " <span class=\"gone\">(not in the folder)</span>";
}

std::string more_html(std::size_t more, std::string_view one, std::string_view many) {
  return more ? "<li class=\"more\">and " + plural(more, one, many) + " more</li>" : std::string();
}

// Files that are the same bytes, under more than one post.
std::string duplicates_html(const report_contents& contents) {
  std::map<std::string, std::vector<std::pair<std::string, const collected_post*>>> by_digest;
  for (const auto& post : contents.posts) {
    for (const auto& row : post.rows) {
      for_each_file(contents, row, [&](const std::string& name, const report_file* file) {
        if (file && !file->sha256.empty()) by_digest[file->sha256].emplace_back(name, &post);
      });
    }
  }
  std::string html;
  std::size_t groups = 0;
  for (const auto& [digest, group] : by_digest) {
    std::set<std::string> posts;
    for (const auto& [name, post] : group) posts.insert(post->shortcode);
    if (posts.size() < 2 || ++groups > max_lines_shown) continue;
    html += "<li class=\"group\"><span class=\"digest\">" + html_text(utf8_prefix(digest, 12)) + "…</span><ul>";
    for (std::size_t i = 0; i < group.size() && i < max_names_per_line; ++i) {
      const auto& [name, post] = group[i];
      html += "<li>" + file_html(name, &contents.files.at(name)) + " — " + shown(text_of(post->rows.front().username)) +
              ", " + shown(post->shortcode) + "</li>";
    }
    html += more_html(group.size() - std::min(group.size(), max_names_per_line), "file", "files") + "</ul></li>";
  }
  if (html.empty()) return "<p class=\"none\">No file is the same as another.</p>";
  return "<ul id=\"duplicates\">" + html +
         more_html(groups - std::min(groups, max_lines_shown), "group of files", "groups of files") + "</ul>";
}

std::string missing_html(const report_contents& contents) {
  std::string html;
  std::size_t posts = 0;
  for (const auto& post : contents.posts) {
    std::vector<std::string> gone;
    for (const auto& row : post.rows) {
      for_each_file(contents, row, [&](const std::string& name, const report_file* file) {
        if (!file || !file->present) gone.push_back(name);
      });
    }
    if (gone.empty() || ++posts > max_lines_shown) continue;
    html += "<li>" + shown(post.shortcode) + " (" + shown(text_of(post.rows.front().username)) + "): ";
    for (std::size_t i = 0; i < gone.size() && i < max_names_per_line; ++i) {
      html += (i ? ", " : "") + shown(gone[i], max_name_bytes_in_page);
    }
    if (gone.size() > max_names_per_line) html += " and " + plural(gone.size() - max_names_per_line, "file", "files") + " more";
    html += "</li>";
  }
  if (html.empty()) return "<p class=\"none\">Every file is in the folder.</p>";
  return "<ul id=\"missing\">" + html + more_html(posts - std::min(posts, max_lines_shown), "post", "posts") + "</ul>";
}

// The latest runs, the earliest of them first.
std::string runs_html(const std::vector<run_line>& runs) {
  if (runs.empty()) return "<p class=\"none\">No run is recorded.</p>";
  const std::size_t first = runs.size() - std::min(runs.size(), max_runs_shown);
  std::string html;
  if (first > 0) {
    html += "<p id=\"runs-left-out\">The latest " + std::to_string(max_runs_shown) + " runs of " +
            std::to_string(runs.size()) + "; the " + plural(first, "earlier run is", "earlier runs are") +
            " in the folder's record.</p>";
  }
  html += "<table id=\"runs\"><thead><tr><th>Began (UTC)</th><th>Options</th><th>New posts</th>"
          "<th>Passed over</th><th>How it ended</th><th>Posts from</th></tr></thead><tbody>";
  for (std::size_t i = first; i < runs.size(); ++i) {
    const run_line& run = runs[i];
    html += "<tr><td><time data-utc=\"" + std::to_string(run.started_at) + "\">" +
            iso_utc_time(std::clamp<std::int64_t>(run.started_at, 0, 253402300799)) + "</time></td><td>" +
            shown(run.options.empty() ? "none" : run.options) + "</td><td>" + std::to_string(run.new_posts) +
            "</td><td>" + std::to_string(run.passed_over) + "</td><td>" + shown(run.outcome) + "</td><td>" +
            shown(run.source.empty() ? "the service's listing" : run.source) + "</td></tr>";
  }
  return html + "</tbody></table>";
}

// One post in the page's data, but for its caption, which goes between `head` and `tail` once
// the page knows how much of it it can carry; and its files.
struct post_data {
  std::string head, tail, files;
  std::string_view caption;
  std::size_t file_count = 0;
};

post_data post_data_of(const report_contents& contents, std::size_t index) {
  const collected_post& post = contents.posts[index];
  static const media_row no_row;
  const media_row& first = post.rows.empty() ? no_row : post.rows.front();
  std::string link = first.embed_url;
  if (link.ends_with("embed/")) link.resize(link.size() - 6);
  if (link.size() > max_link_bytes) link.clear();
  std::string tags;
  const auto all_tags = hashtags_of(first);
  for (std::size_t i = 0; i < all_tags.size() && i < top_entries; ++i) tags += (i ? "," : "") + json_value(all_tags[i]);
  post_data data;
  data.head = "{\"c\":" + json_value(post.shortcode) + ",\"o\":" + (first.username ? json_value(*first.username) : "null") +
              ",\"t\":" + (post.taken_at ? std::to_string(*post.taken_at) : "null") +
              (post.origin == "capture" ? ",\"src\":\"capture\"" : "") + ",\"cap\":";
  data.tail = ",\"tags\":[" + tags + "],\"link\":" + json_in_script(link) + "}";
  data.caption = text_of(first.caption);
  for (const auto& row : post.rows) {
    for_each_file(contents, row, [&](const std::string& name, const report_file* file) {
      const bool present = file && file->present;
      ++data.file_count;
      // A name that links nothing is only shown, so it may be cut.
      data.files += (data.files.empty() ? "{\"n\":" : ",{\"n\":") + (present ? json_in_script(name) : json_value(name, max_name_bytes_in_page)) +
                    ",\"p\":" + std::to_string(index) + ",\"v\":" + (is_video(name) ? "1" : "0") +
                    ",\"m\":" + (present ? "0" : "1") + "}";
    });
  }
  return data;
}

// `escaped`, a json_in_script_within() of a value, cut as json_in_script_within() of the value would
// cut it at `max_bytes`, which is no more than it was escaped within: a character or an escape
// at a time, none of them split.
escaped_text json_cut_within(escaped_text escaped, std::size_t max_bytes) {
  std::string& text = escaped.text;
  if (text.size() - 2 <= max_bytes) return escaped;
  std::size_t end = 1;  // after the opening quote
  while (end < text.size() - 1) {
    const auto lead = static_cast<unsigned char>(text[end]);
    const std::size_t length = lead == '\\' ? (text[end + 1] == 'u' ? 6 : 2) : lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (end - 1 + length > max_bytes) break;
    end += length;
  }
  text.resize(end);
  text += '"';
  escaped.whole = false;
  return escaped;
}

// The most bytes that each caption may take so that all of them take at most `budget`: short
// captions whole, and the long ones cut alike to what is left.
std::size_t caption_limit(std::vector<std::size_t> lengths, std::size_t budget) {
  std::sort(lengths.begin(), lengths.end());
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    const std::size_t left = lengths.size() - i;
    if (lengths[i] > budget / left) return budget / left;
    budget -= lengths[i];
  }
  return max_caption_bytes_in_page;
}

// The collection for the page's script, within `budget` bytes: posts, and files each with its
// post; and what it left out, said in the page.
struct page_data {
  std::string json;
  std::string first_tiles;          ///< the posts of the first page's files, and their files
  std::size_t posts = 0;            ///< the first posts carried; the rest are left out
  std::size_t captions_cut = 0;
  std::size_t caption_bytes = 0;    ///< the most of a caption carried
};

page_data data_of(const report_contents& contents, std::size_t budget) {
  std::string head = "{\"hashtag\":" + json_value(contents.hashtag) + ",\"posts\":[";
  const std::string between = "],\"files\":[", end = "]}";
  std::size_t used = head.size() + between.size() + end.size();
  budget = std::max(budget, used);
  std::vector<post_data> posts;
  std::vector<std::size_t> lengths;
  std::vector<escaped_text> captions;
  std::size_t first_files = 0;
  for (std::size_t index = 0; index < contents.posts.size(); ++index) {
    post_data post = post_data_of(contents, index);
    // The quotes and a few bytes of each caption, and the commas.
    std::size_t cost = post.head.size() + post.tail.size() + post.files.size() + 2 + 16 + 2;
    // A post of the first page stands twice, the second time with a caption of at most the most.
    if (first_files < tiles_per_page) cost += post.head.size() + post.tail.size() + post.files.size() + 2 + max_caption_bytes_in_page + 4;
    if (used + cost > budget) break;
    used += cost;
    first_files += post.file_count;
    captions.push_back(json_in_script_within(post.caption, max_caption_bytes_in_page));
    lengths.push_back(captions.back().text.size() - 2);
    posts.push_back(std::move(post));
  }
  page_data data;
  data.posts = posts.size();
  data.caption_bytes = std::max<std::size_t>(caption_limit(lengths, budget - used + 16 * posts.size()), 16);
  std::string files;
  data.json = std::move(head);
  // The first page's posts keep their places, so that each file names its post alike in both;
  // a post without files there is null.
  std::string first_posts, first_page_files;
  first_files = 0;
  for (std::size_t i = 0; i < posts.size(); ++i) {
    const escaped_text caption = json_cut_within(std::move(captions[i]), data.caption_bytes);
    if (!caption.whole) ++data.captions_cut;
    std::string post = posts[i].head + caption.text + posts[i].tail;
    if (first_files < tiles_per_page) {
      first_posts += (i ? "," : "") + (posts[i].files.empty() ? std::string("null") : post);
      if (!posts[i].files.empty()) first_page_files += (first_page_files.empty() ? "" : ",") + posts[i].files;
      first_files += posts[i].file_count;
    }
    data.json += (i ? "," : "") + post;
    if (!posts[i].files.empty()) files += (files.empty() ? "" : ",") + posts[i].files;
  }
  data.json += between + files + end;
  std::size_t total_files = 0;
  for (const auto& post : posts) total_files += post.file_count;
  data.first_tiles = "{\"total\":" + std::to_string(total_files) + ",\"posts\":[" + first_posts + "],\"files\":[" +
                     first_page_files + "]}";
  return data;
}

// What the contact sheet leaves out, said above it.
std::string left_out_html(const report_contents& contents, const page_data& data) {
  std::string html;
  if (data.posts < contents.posts.size()) {
    html += "<p class=\"left-out\" id=\"posts-left-out\">The contact sheet shows the first " +
            std::to_string(data.posts) + " posts of " + std::to_string(contents.posts.size()) +
            ", as many as a page a browser can open holds; the spreadsheet lists them all.</p>";
  }
  if (data.captions_cut > 0) {
    html += "<p class=\"left-out\" id=\"captions-left-out\">" +
            plural(data.captions_cut, "caption is", "captions are") + " cut here to their first " +
            std::to_string(data.caption_bytes) + " bytes, so that the page stays small enough to open quickly; the "
            "caption filter searches those, and the spreadsheet has every caption whole.</p>";
  }
  return html;
}

// The names of the plain files in `folder`, links left out, from one listing: each entry's type
// comes with it, where asking of each file alone costs two look-ups, a second for a collection
// of a hundred thousand files. Empty on Windows, where a junction is no link to the listing's
// type, and when the folder cannot be listed: each file is then looked at alone.
std::unordered_set<fs::path::string_type> plain_files_listed(const fs::path& folder) {
  std::unordered_set<fs::path::string_type> names;
#ifndef _WIN32
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_symlink(error) && it->is_regular_file(error)) names.insert(it->path().filename().native());
  }
  if (error) names.clear();
#else
  (void)folder;
#endif
  return names;
}

std::string digest_source(std::string_view text) {
  sha256 digest;
  digest.add(text);
  return digest.hex();
}

}  // namespace

std::map<std::string, report_file> report_files(const fs::path& folder, const std::vector<collected_post>& posts,
                                                const std::vector<saved_file>& recorded) {
  std::map<std::string, const saved_file*> by_name;
  std::map<std::pair<std::string, int>, const saved_file*> videos;
  for (const auto& file : recorded) {
    by_name[file.file_name] = &file;
    if (file.slot.part == "video") videos[{file.slot.shortcode, file.slot.item}] = &file;
  }
  std::map<std::string, report_file> files;
  const auto listed = plain_files_listed(folder);
  const auto look_at = [&](const std::string& name) {
    // The record comes with the folder: a name that is not one plain file of it is never
    // looked at, nor a link, and the page loads nothing by either.
    report_file file;
    if (is_plain_file_name(name)) {
      std::error_code error;
      const fs::path path = folder / path_from_utf8(name);
      // A name the listing lacks may still name a file on a folder that ignores case.
      file.present = listed.contains(path.filename().native()) || (!is_link(path) && fs::is_regular_file(path, error));
      if (file.present) {
        const auto size = fs::file_size(path, error);
        if (!error) file.size = size;
      }
      if (const auto it = by_name.find(name); it != by_name.end()) file.sha256 = it->second->sha256;
    }
    return file;
  };
  for (const auto& post : posts) {
    for (const auto& row : post.rows) {
      report_file file = look_at(row.file_name);
      // A video of a multi-media post is saved beside its item's picture, which the row names.
      const auto picture = by_name.find(row.file_name);
      if (picture != by_name.end() && picture->second->slot.shortcode == post.shortcode &&
          picture->second->slot.part == "media") {
        const auto video = videos.find({post.shortcode, picture->second->slot.item});
        if (video != videos.end() && video->second->file_name != row.file_name) {
          file.video = video->second->file_name;
          files.emplace(file.video, look_at(file.video));
        }
      }
      files.insert_or_assign(row.file_name, std::move(file));
    }
  }
  return files;
}

std::string report_page_html(const report_contents& contents) {
  const figures f = figures_of(contents);
  // The title element holds text alone: the hashtag is isolated there by the isolate characters.
  const std::string title = "#\u2068" + html_text_within(contents.hashtag, max_value_bytes_in_page).text +
                            "\u2069 — Tagharvest report";
  // Only the page's own style and script run, by their digests; pictures and videos come from
  // the folder, and nothing else is fetched.
  const std::string policy = "default-src 'none'; img-src 'self' file:; media-src 'self' file:; style-src 'sha256-" +
                             base64_of_hex(digest_source(report_style)) + "'; script-src 'sha256-" +
                             base64_of_hex(digest_source(report_script)) + "'; base-uri 'none'; form-action 'none'";
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                     "<meta http-equiv=\"Content-Security-Policy\" content=\"" + policy + "\">"
                     "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                     "<title>" + title + "</title><style>" + std::string(report_style) + "</style></head><body>";
  html += "<header><h1>#" + shown(contents.hashtag) + " — Tagharvest report</h1><p>Written <time data-utc=\"" +
          std::to_string(contents.written_at) + "\">" + iso_utc_time(contents.written_at) +
          "</time> from the folder's record.</p>" + summary_html(contents, f) + "</header><main>";
  html += "<section aria-labelledby=\"days-title\"><h2 id=\"days-title\">Posts per day</h2>" + days_chart(contents.posts) +
          "</section>";
  html += "<section class=\"lists\"><div><h2>Hashtags that come with #" + shown(contents.hashtag) + "</h2>" +
          count_list(f.tags, "tag", "#") + "</div><div><h2>Owners who post most</h2>" + count_list(f.owners, "owner", "") +
          "</div></section>";
  std::string after_sheet = "<section><h2>Files that are the same file</h2>" + duplicates_html(contents) + "</section>";
  after_sheet += "<section><h2>Posts whose files are no longer in the folder</h2>" + missing_html(contents) + "</section>";
  after_sheet += "<section><h2>Runs</h2>" + runs_html(contents.runs) + "</section></main>";
  // The page's script stands ahead of the collection's data, with the data of the first page of
  // tiles: the browser reads a large collection's data for seconds, and shows those tiles
  // meanwhile.
  const std::string first_open = "<script type=\"application/json\" id=\"first-tiles\">";
  const std::string data_open = "</script><script>" + std::string(report_script) +
                                "</script><script type=\"application/json\" id=\"collection\">";
  const std::string end = "</script></body></html>\n";
  // The data takes what the rest leaves of the page's bytes, and a little for saying what it
  // left out.
  const std::size_t rest = html.size() + report_sheet_section.size() + after_sheet.size() + first_open.size() +
                           data_open.size() + end.size() + 1000;
  const page_data data = data_of(contents, max_report_page_bytes - std::min(rest, max_report_page_bytes));
  std::string sheet(report_sheet_section);
  const std::size_t heading_end = sheet.find("</h2>");
  if (heading_end != std::string::npos) sheet.insert(heading_end + 5, left_out_html(contents, data));
  html.reserve(html.size() + sheet.size() + after_sheet.size() + first_open.size() + data.first_tiles.size() +
               data_open.size() + data.json.size() + end.size());
  html += sheet;
  html += after_sheet;
  html += first_open;
  html += data.first_tiles;
  html += data_open;
  html += data.json;
  html += end;
  return html;
}

void write_report_page(const fs::path& folder, const report_contents& contents) {
  write_whole_file(folder / path_from_utf8(report_page_name), report_page_html(contents), "the report page");
}

void remove_report_page_leftovers(const fs::path& folder) {
  remove_write_leftovers(folder / path_from_utf8(report_page_name));
}

namespace {

// Escapes the longest start of `text` that fits `max_bytes` once escaped, a character at a time:
// `escape` appends one character's escaped form. The escaped form is never shorter than the
// text, so no more of the text than `max_bytes` is ever looked at.
template <typename Escape>
escaped_text escaped_within(std::string_view text, std::size_t max_bytes, Escape escape) {
  const std::string_view looked_at = utf8_prefix(text, max_bytes);
  const std::string valid = valid_utf8(looked_at);
  escaped_text out;
  out.text.reserve(std::min(valid.size() + 16, max_bytes));
  // Each character escaped straight onto the end, and taken back if it went past the bound.
  for (std::size_t i = 0; i < valid.size();) {
    const auto lead = static_cast<unsigned char>(valid[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::size_t before = out.text.size();
    escape(std::string_view(valid).substr(i, length), out.text);
    if (out.text.size() > max_bytes) {
      out.text.resize(before);
      out.whole = false;
      return out;
    }
    i += length;
  }
  out.whole = looked_at.size() == text.size();
  return out;
}

void html_escape(std::string_view character, std::string& out) {
  switch (character.front()) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    case '\'': out += "&#39;"; break;
    default: out += character;
  }
}

void json_escape(std::string_view character, std::string& out) {
  const auto byte = static_cast<unsigned char>(character.front());
  if (character == "\u2028" || character == "\u2029") {
    out += character == "\u2028" ? "\\u2028" : "\\u2029";
  } else if (byte == '"' || byte == '\\') {
    out += '\\';
    out += character;
  } else if (byte < 0x20 || byte == 0x7F || byte == '<' || byte == '>' || byte == '&') {
    // By hand: a caption of '<' alone is this escape two thousand times, and printf's cost
    // was a quarter of the page's.
    const char* digits = "0123456789abcdef";
    const char escape[] = {'\\', 'u', '0', '0', digits[byte >> 4], digits[byte & 15]};
    out.append(escape, sizeof escape);
  } else {
    out += character;
  }
}

}  // namespace

escaped_text html_text_within(std::string_view text, std::size_t max_bytes) {
  return escaped_within(text, max_bytes, html_escape);
}

escaped_text json_in_script_within(std::string_view text, std::size_t max_bytes) {
  escaped_text escaped = escaped_within(text, max_bytes, json_escape);
  escaped.text = "\"" + escaped.text + "\"";
  return escaped;
}

std::string html_text(std::string_view text) { return html_text_within(text, std::string_view::npos).text; }

std::string json_in_script(std::string_view text) { return json_in_script_within(text, std::string_view::npos).text; }

}  // namespace tagharvest
