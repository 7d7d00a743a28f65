// The report page: its figures worked out here, its sections as HTML, and the collection as
// JSON data for the page's own script, which draws the tiles and their filters.
#include "collect/files/report_page.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <future>
#include <set>
#include <span>
#include <unordered_map>

#include "collect/base/sha256.hpp"
#include "collect/base/text.hpp"
#include "collect/base/translation.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/durable_files.hpp"
#include "collect/files/file_names.hpp"
#include "collect/files/output_folders.hpp"
#include "collect/files/report_assets.hpp"
#include "collect/files/report_chart.hpp"
#include "collect/files/report_template.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;
using texts = std::span<const report_template::text>;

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
// The tiles of one page, as page.js shows them: the page carries the data of
// that many first files a second time, ahead of the rest, for its first tiles.
constexpr std::size_t tiles_per_page = 48;
// Where the page's data goes on from its posts to its files, and its end.
constexpr std::string_view collection_between = "],\"files\":[", collection_end = "]}";

// How a value is escaped for HTML text and attribute values: & < > " ' as character references.
// The bytes that stand as they are in a kind of escaping, as a table: a caption's bytes are
// looked at one by one, a hundred million of them in a large collection.
template <typename Stands>
constexpr std::array<bool, 256> standing_bytes(Stands stands) {
  std::array<bool, 256> table{};
  for (int byte = 0; byte < 0x80; ++byte) table[byte] = stands(static_cast<unsigned char>(byte));
  return table;
}

struct html_escaping {
  static constexpr std::array<bool, 256> stands = standing_bytes([](unsigned char byte) {
    return byte != '&' && byte != '<' && byte != '>' && byte != '"' && byte != '\'';
  });
  static std::string_view ascii(unsigned char byte, char (&)[6]) {
    switch (byte) {
      case '&': return "&amp;";
      case '<': return "&lt;";
      case '>': return "&gt;";
      case '"': return "&quot;";
      default: return "&#39;";
    }
  }
  /// A character of more than one byte stands as it is: empty.
  static std::string_view multibyte(std::string_view) { return {}; }
};

// How a value is escaped for a JSON string inside a script element: quotes, backslashes and
// control characters as JSON escapes them, and < > & U+2028 U+2029 as \u escapes.
struct json_escaping {
  static constexpr std::array<bool, 256> stands = standing_bytes([](unsigned char byte) {
    return byte >= 0x20 && byte != 0x7F && byte != '"' && byte != '\\' && byte != '<' && byte != '>' && byte != '&';
  });
  static std::string_view ascii(unsigned char byte, char (&escape)[6]) {
    if (byte == '"') return "\\\"";
    if (byte == '\\') return "\\\\";
    // By hand: a caption of '<' alone is this escape two thousand times, and printf's cost
    // was a quarter of the page's.
    const char* digits = "0123456789abcdef";
    escape[0] = '\\';
    escape[1] = 'u';
    escape[2] = '0';
    escape[3] = '0';
    escape[4] = digits[byte >> 4];
    escape[5] = digits[byte & 15];
    return {escape, 6};
  }
  static std::string_view multibyte(std::string_view character) {
    if (character == "\u2028") return "\\u2028";
    if (character == "\u2029") return "\\u2029";
    return {};
  }
};

// Appends to `out` the escaped form of the longest start of `text` that takes at most
// `max_bytes` escaped, looking at no more of the text than its first `window` bytes (cut between
// characters); gives whether that is the whole text. Broken UTF-8 becomes U+FFFD. A value is
// mostly bytes that stand as they are: each run of them is appended at once, and a character is
// looked at alone only where it is escaped or starts a sequence of more than one byte. The
// escaped form is never shorter than the text, so no more of the text than `max_bytes` needs
// a look.
template <typename Escaping>
bool escape_onto(std::string& out, std::string_view text, std::size_t window, std::size_t max_bytes) {
  const std::string_view looked_at = utf8_prefix(text, window);
  std::size_t room = max_bytes;
  for (std::size_t start = 0; start < looked_at.size();) {
    std::size_t end = start;
    std::size_t length = 0;  // of the character at `end` that is escaped
    std::string_view escape;
    char buffer[6];
    while (end < looked_at.size()) {
      while (end < looked_at.size() && Escaping::stands[static_cast<unsigned char>(looked_at[end])]) ++end;
      if (end == looked_at.size()) break;
      const auto byte = static_cast<unsigned char>(looked_at[end]);
      if (byte < 0x80) {
        escape = Escaping::ascii(byte, buffer);
        length = 1;
        break;
      }
      length = utf8_character_length(looked_at, end);
      if (length == 0) {
        escape = "\uFFFD";
        length = 1;
        break;
      }
      escape = Escaping::multibyte(looked_at.substr(end, length));
      if (!escape.empty()) break;
      end += length;
      length = 0;
    }
    // The run holds whole valid characters, so a cut of it between characters is a cut of the text.
    const std::string_view run = looked_at.substr(start, end - start);
    if (run.size() > room) {
      out += utf8_prefix(run, room);
      return false;
    }
    out += run;
    room -= run.size();
    if (length == 0) break;
    if (escape.size() > room) return false;
    out += escape;
    room -= escape.size();
    start = end + length;
  }
  return looked_at.size() == text.size();
}

bool is_video(std::string_view file_name) { return file_name.ends_with(".mp4"); }

// A count as translated() takes it: no collection holds two thousand million of anything.
int count_of(std::uint64_t count) { return static_cast<int>(std::min<std::uint64_t>(count, 2'000'000'000)); }

// A count as the person's language writes it.
std::string number_of(std::uint64_t count) { return number_text(static_cast<std::int64_t>(count)); }

// A value from outside as the page shows it: escaped, cut to `max_bytes` with "…" when longer,
// and isolated, so that a right-to-left override in it cannot reverse the text after it.
std::string shown(std::string_view value, std::size_t max_bytes = max_value_bytes_in_page) {
  const escaped_text text = html_text_within(value, max_bytes);
  return "<bdi>" + text.text + (text.whole ? "" : "\u2026") + "</bdi>";
}

// A value for the page's data onto `out`, cut as shown() cuts it.
void append_json_value(std::string& out, std::string_view value, std::size_t max_bytes = max_value_bytes_in_page) {
  out += '"';
  if (!escape_onto<json_escaping>(out, value, max_bytes, max_bytes)) out += "\u2026";
  out += '"';
}

// A value for the page's data onto `out`, whole.
void append_json_whole(std::string& out, std::string_view value) {
  out += '"';
  escape_onto<json_escaping>(out, value, std::string_view::npos, std::string_view::npos);
  out += '"';
}

// The hashtags that a row's description joins, as views of it.
std::vector<std::string_view> hashtags_of(const media_row& row) {
  std::vector<std::string_view> tags;
  const std::string_view joined = text_of(row.description);
  for (std::size_t start = 0; start < joined.size();) {
    const std::size_t comma = std::min(joined.find(", ", start), joined.size());
    if (comma > start) tags.push_back(joined.substr(start, comma - start));
    start = comma + 2;
  }
  return tags;
}

// A size in bytes, or in the largest unit of a thousand of them that leaves a whole number, with
// one decimal: the number as the person's language writes it, the decimal mark and the unit as
// its translation does.
std::string size_text(std::uint64_t bytes) {
  double value = static_cast<double>(bytes);
  int unit = 0;
  while (value >= 1000 && unit < 4) {
    value /= 1000;
    ++unit;
  }
  if (unit == 0) return translated("report_page", "%Ln byte(s)", nullptr, count_of(bytes));
  // Rounded as printf rounds, but whatever the C library's locale says of the decimal mark; a
  // size that rounds up to a thousand is one of the next unit.
  char digits[32];
  std::int64_t whole = 0;
  const char* end = nullptr;
  for (;;) {
    end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 1).ptr;
    std::from_chars(digits, end - 2, whole);
    if (whole < 1000 || unit == 4) break;
    value /= 1000;
    ++unit;
  }
  const std::string parts[] = {number_text(whole), number_text(end[-1] - '0')};
  switch (unit) {
    case 1: return filled(translated("report_page", "%1.%2 KB", "a size: %1 its whole kilobytes, %2 its tenths"), {parts[0], parts[1]});
    case 2: return filled(translated("report_page", "%1.%2 MB", "a size: %1 its whole megabytes, %2 its tenths"), {parts[0], parts[1]});
    case 3: return filled(translated("report_page", "%1.%2 GB", "a size: %1 its whole gigabytes, %2 its tenths"), {parts[0], parts[1]});
    default: return filled(translated("report_page", "%1.%2 TB", "a size: %1 its whole terabytes, %2 its tenths"), {parts[0], parts[1]});
  }
}

// "<li><button …>label</button> <span>count</span></li>" for the most frequent entries.
std::string count_list(const std::map<std::string, std::size_t>& counts, std::string_view attribute,
                       std::string_view prefix, texts words) {
  std::vector<std::pair<std::string, std::size_t>> sorted(counts.begin(), counts.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  if (sorted.size() > top_entries) sorted.resize(top_entries);
  if (sorted.empty()) return report_template::filled("none", words, {{"text", html_content(translated("report_page", "None."))}});
  std::string entries;
  for (const auto& [name, count] : sorted) {
    // The filter compares the value as the page's data carries it, cut alike.
    const escaped_text value = html_text_within(name, max_value_bytes_in_page);
    report_template::fill(entries, "count", words,
         {{"hook", attribute}, {"value", value.text + (value.whole ? "" : "\u2026")}, {"prefix", html_text(prefix)},
          {"name", shown(name)}, {"count", number_of(count)}});
  }
  return report_template::filled("counts", words, {{"list", std::string(attribute) + "s"}, {"entries", entries}});
}

// The contents, with their files found by name in one step: every section of the page looks
// each row's files up, four times a hundred thousand look-ups in a large collection.
struct page_contents {
  explicit page_contents(const report_contents& of) : contents(of) {
    files.reserve(of.files.size());
    for (const auto& [name, file] : of.files) files.emplace(name, &file);
  }
  const report_file* find(std::string_view name) const {
    const auto it = files.find(name);
    return it == files.end() ? nullptr : it->second;
  }
  const report_contents& contents;
  std::unordered_map<std::string_view, const report_file*> files;
};

// The files of one row: the file it names and, for a video of a multi-media post, its video
// saved beside that picture.
template <typename Each>
void for_each_file(const page_contents& page, const media_row& row, Each each) {
  const report_file* file = page.find(row.file_name);
  each(row.file_name, file);
  if (file && !file->video.empty()) each(file->video, page.find(file->video));
}

struct figures {
  std::size_t files = 0, pictures = 0, videos = 0;
  std::uint64_t bytes = 0;
  std::optional<std::int64_t> first, last;
  std::map<std::string, std::size_t> tags, owners;
};

figures figures_of(const page_contents& page) {
  const report_contents& contents = page.contents;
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
    for (const std::string_view tag : hashtags_of(post.rows.front())) {
      std::string folded = fold_case(tag);
      if (folded != own && seen.insert(std::move(folded)).second) ++f.tags[std::string(tag)];
    }
    for (const auto& row : post.rows) {
      for_each_file(page, row, [&](const std::string& name, const report_file* file) {
        ++f.files;
        ++(is_video(name) ? f.videos : f.pictures);
        if (file && file->size) f.bytes += *file->size;
      });
    }
  }
  return f;
}

// A file's name in a list: a link only when it is a plain file in the folder now, as the
// tiles link it; a name the record holds for a file deleted or replaced by a link
// would open nothing, or a file outside the folder.
std::string file_html(const std::string& name, const report_file* file, texts words) {
  if (file && file->present) return report_template::filled("file_link", words, {{"file", html_text(name)}, {"name", shown(name, max_name_bytes_in_page)}});
  return report_template::filled("file_gone", words, {{"name", shown(name, max_name_bytes_in_page)}});
}

// The last line of a list that shows only its first entries: `more` says how many it leaves out.
std::string more_html(std::size_t left_out, const std::string& more, texts words) {
  return left_out ? report_template::filled("more", words, {{"text", html_content(more)}}) : std::string();
}

// Files that are the same bytes, under more than one post.
std::string duplicates_html(const page_contents& page, texts words) {
  const report_contents& contents = page.contents;
  // Every file with a digest, as views of the contents; sorted by digest, each group keeps the
  // posts' order.
  struct digested_file {
    std::string_view digest;
    const std::string* name;
    const report_file* file;
    const collected_post* post;
  };
  std::vector<digested_file> digested;
  for (const auto& post : contents.posts) {
    for (const auto& row : post.rows) {
      for_each_file(page, row, [&](const std::string& name, const report_file* file) {
        if (file && !file->sha256.empty()) digested.push_back({file->sha256, &name, file, &post});
      });
    }
  }
  std::stable_sort(digested.begin(), digested.end(), [](const auto& a, const auto& b) { return a.digest < b.digest; });
  const std::string line =
      html_content(translated("report_page", "%1 — %2, %3", "a file that is the same as others, its post's owner and shortcode"));
  std::string html;
  std::size_t groups = 0;
  for (std::size_t begin = 0, end = 0; begin < digested.size(); begin = end) {
    while (end < digested.size() && digested[end].digest == digested[begin].digest) ++end;
    const std::span<const digested_file> group(digested.data() + begin, end - begin);
    if (group.size() < 2) continue;  // one file is under one post
    std::set<std::string_view> posts;
    for (const auto& file : group) posts.insert(file.post->shortcode);
    if (posts.size() < 2 || ++groups > max_lines_shown) continue;
    std::string files;
    for (std::size_t i = 0; i < group.size() && i < max_names_per_line; ++i) {
      const std::string& name = *group[i].name;
      const collected_post& post = *group[i].post;
      report_template::fill(files, "line", words,
           {{"text", filled(line, {file_html(name, group[i].file, words), shown(text_of(post.rows.front().username)), shown(post.shortcode)})}});
    }
    const std::size_t more = group.size() - std::min(group.size(), max_names_per_line);
    report_template::fill(html, "duplicate_group", words,
         {{"digest", html_text(utf8_prefix(group.front().digest, 12))},
          {"files", files},
          {"more", more_html(more, translated("report_page", "and %Ln file(s) more", nullptr, count_of(more)), words)}});
  }
  if (html.empty()) return report_template::filled("none", words, {{"text", html_content(translated("report_page", "No file is the same as another."))}});
  const std::size_t more = groups - std::min(groups, max_lines_shown);
  return report_template::filled("duplicates", words,
                {{"groups", html},
                 {"more", more_html(more, translated("report_page", "and %Ln group(s) of files more", nullptr, count_of(more)), words)}});
}

std::string missing_html(const page_contents& page, texts words) {
  const report_contents& contents = page.contents;
  const std::string line =
      html_content(translated("report_page", "%1 (%2): %3", "a post's shortcode, its owner, and its files no longer in the folder"));
  std::string html;
  std::size_t posts = 0;
  for (const auto& post : contents.posts) {
    std::vector<std::string> gone;
    for (const auto& row : post.rows) {
      for_each_file(page, row, [&](const std::string& name, const report_file* file) {
        if (!file || !file->present) gone.push_back(name);
      });
    }
    if (gone.empty() || ++posts > max_lines_shown) continue;
    std::string names;
    for (std::size_t i = 0; i < gone.size() && i < max_names_per_line; ++i) {
      names += (i ? ", " : "") + shown(gone[i], max_name_bytes_in_page);
    }
    if (gone.size() > max_names_per_line) {
      names += " " + html_content(translated("report_page", "and %Ln file(s) more", nullptr, count_of(gone.size() - max_names_per_line)));
    }
    report_template::fill(html, "line", words, {{"text", filled(line, {shown(post.shortcode), shown(text_of(post.rows.front().username)), names})}});
  }
  if (html.empty()) return report_template::filled("none", words, {{"text", html_content(translated("report_page", "Every file is in the folder."))}});
  const std::size_t more = posts - std::min(posts, max_lines_shown);
  return report_template::filled("missing", words,
                {{"lines", html}, {"more", more_html(more, translated("report_page", "and %Ln post(s) more", nullptr, count_of(more)), words)}});
}

// A time as the page shows it: as `iso` (UTC), with its seconds for the script's local time.
std::string time_html(std::int64_t seconds, const std::string& iso, texts words) {
  return report_template::filled("time", words, {{"utc", std::to_string(seconds)}, {"iso", iso}});
}

// The latest runs, the earliest of them first.
std::string runs_html(const std::vector<run_line>& runs, texts words) {
  if (runs.empty()) return report_template::filled("none", words, {{"text", html_content(translated("report_page", "No run is recorded."))}});
  const std::size_t first = runs.size() - std::min(runs.size(), max_runs_shown);
  std::string left_out_line;
  if (first > 0) {
    // English says "is" of one and "are" of more, which "(s)" cannot: a sentence of its own for one.
    const std::string left_out =
        first == 1
            //: Said of exactly one earlier run.
            ? translated("report_page", "The latest %1 runs of %2; the %Ln earlier run is in the folder's record.", nullptr, 1)
            : translated("report_page", "The latest %1 runs of %2; the %Ln earlier runs are in the folder's record.", nullptr,
                         count_of(first));
    left_out_line = report_template::filled("runs_left_out", words,
                           {{"text", html_content(filled(left_out, {number_of(max_runs_shown), number_of(runs.size())}))}});
  }
  std::string rows;
  const std::string no_options = translated("report_page", "none", "a run's options when it had none");
  const std::string listing = translated("report_page", "the service's listing", "where a run's posts came from");
  for (std::size_t i = first; i < runs.size(); ++i) {
    const run_line& run = runs[i];
    report_template::fill(rows, "run", words,
         {{"began", time_html(run.started_at, iso_utc_time(std::clamp<std::int64_t>(run.started_at, 0, 253402300799)), words)},
          {"options", shown(run.options.empty() ? no_options : run.options)},
          {"new_posts", number_text(run.new_posts)},
          {"passed_over", number_text(run.passed_over)},
          {"outcome", shown(run.outcome)},
          {"source", shown(run.source.empty() ? listing : run.source)}});
  }
  return report_template::filled("runs", words, {{"left_out", left_out_line}, {"rows", rows}});
}

// One post in the page's data, but for its caption, which goes between `head` and `tail` once
// the page knows how much of it it can carry; and its files.
struct post_data {
  std::string head, tail, files;
  std::string_view caption;
  std::size_t caption_bytes = 0;  ///< escaped, within max_caption_bytes_in_page
  bool caption_whole = true;      ///< within max_caption_bytes_in_page
  std::size_t file_count = 0;
};

post_data post_data_of(const page_contents& page, std::size_t index) {
  const report_contents& contents = page.contents;
  const collected_post& post = contents.posts[index];
  static const media_row no_row;
  const media_row& first = post.rows.empty() ? no_row : post.rows.front();
  std::string_view link = first.embed_url;
  if (link.ends_with("embed/")) link.remove_suffix(6);
  if (link.size() > max_link_bytes) link = {};
  post_data data;
  data.head = "{\"o\":";
  if (first.username) {
    append_json_value(data.head, *first.username);
  } else {
    data.head += "null";
  }
  data.head += ",\"t\":";
  data.head += post.taken_at ? std::to_string(*post.taken_at) : "null";
  if (post.origin == "capture") data.head += ",\"src\":\"capture\"";
  data.head += ",\"cap\":";
  data.tail = ",\"tags\":[";
  const auto all_tags = hashtags_of(first);
  for (std::size_t i = 0; i < all_tags.size() && i < top_entries; ++i) {
    if (i) data.tail += ',';
    append_json_value(data.tail, all_tags[i]);
  }
  data.tail += "],\"link\":";
  append_json_whole(data.tail, link);
  data.tail += '}';
  data.caption = text_of(first.caption);
  const std::string place = std::to_string(index);
  for (const auto& row : post.rows) {
    for_each_file(page, row, [&](const std::string& name, const report_file* file) {
      const bool present = file && file->present;
      ++data.file_count;
      data.files += data.files.empty() ? "{\"n\":" : ",{\"n\":";
      // A name that links nothing is only shown, so it may be cut.
      if (present) {
        append_json_whole(data.files, name);
      } else {
        append_json_value(data.files, name, max_name_bytes_in_page);
      }
      data.files += ",\"p\":";
      data.files += place;
      data.files += is_video(name) ? ",\"v\":1" : ",\"v\":0";
      data.files += present ? ",\"m\":0}" : ",\"m\":1}";
    });
  }
  return data;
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

// The collection for the page's script, within `budget` bytes: which posts it carries and how
// much of their captions, and what it left out, said in the page. It is written straight onto
// the page (append_first_tiles, append_collection), each caption escaped there as it is cut,
// so that neither the captions nor the data are held apart from the page.
struct page_data {
  std::string head;                 ///< the data's start, up to its first post
  std::vector<post_data> posts;     ///< the first posts carried; the rest are left out
  std::size_t captions_cut = 0;
  std::size_t caption_bytes = 0;    ///< the most of a caption carried
  std::size_t bytes = 0;            ///< room enough for the data and the first tiles
};

page_data data_of(const page_contents& page, std::size_t budget) {
  const report_contents& contents = page.contents;
  page_data data;
  data.head = "{\"hashtag\":";
  append_json_value(data.head, contents.hashtag);
  data.head += ",\"posts\":[";
  std::size_t used = data.head.size() + collection_between.size() + collection_end.size();
  budget = std::max(budget, used);
  std::vector<std::size_t> lengths;
  std::string caption;  // each caption escaped in turn, for its length
  std::size_t first_files = 0;
  for (std::size_t index = 0; index < contents.posts.size(); ++index) {
    post_data post = post_data_of(page, index);
    // The quotes and a few bytes of each caption, and the commas.
    std::size_t cost = post.head.size() + post.tail.size() + post.files.size() + 2 + 16 + 2;
    // A post of the first page stands twice, the second time with a caption of at most the most.
    if (first_files < tiles_per_page) cost += post.head.size() + post.tail.size() + post.files.size() + 2 + max_caption_bytes_in_page + 4;
    if (used + cost > budget) break;
    used += cost;
    first_files += post.file_count;
    caption.clear();
    post.caption_whole = escape_onto<json_escaping>(caption, post.caption, max_caption_bytes_in_page, max_caption_bytes_in_page);
    post.caption_bytes = caption.size();
    lengths.push_back(caption.size());
    data.posts.push_back(std::move(post));
  }
  data.caption_bytes = std::max<std::size_t>(caption_limit(lengths, budget - used + 16 * data.posts.size()), 16);
  data.bytes = used;
  for (const auto& post : data.posts) {
    if (!post.caption_whole || post.caption_bytes > data.caption_bytes) ++data.captions_cut;
    data.bytes += std::min(post.caption_bytes, data.caption_bytes);
  }
  return data;
}

// A post of the page's data onto `out`, its caption cut as the page's data cuts it.
void append_post(std::string& out, const post_data& post, const page_data& data) {
  out += post.head;
  out += '"';
  escape_onto<json_escaping>(out, post.caption, max_caption_bytes_in_page, data.caption_bytes);
  out += '"';
  out += post.tail;
}

// The posts of the first page's files and those files onto `out`. The posts keep their places,
// so that each file names its post alike here and in the whole data; a post without files
// there is null.
void append_first_tiles(std::string& out, const page_data& data) {
  std::size_t total_files = 0;
  for (const auto& post : data.posts) total_files += post.file_count;
  out += "{\"total\":" + std::to_string(total_files) + ",\"posts\":[";
  std::size_t first_files = 0, first_posts = 0;
  for (; first_posts < data.posts.size() && first_files < tiles_per_page; ++first_posts) {
    const post_data& post = data.posts[first_posts];
    if (first_posts) out += ',';
    if (post.files.empty()) {
      out += "null";
    } else {
      append_post(out, post, data);
    }
    first_files += post.file_count;
  }
  out += "],\"files\":[";
  bool any = false;
  for (std::size_t i = 0; i < first_posts; ++i) {
    if (data.posts[i].files.empty()) continue;
    if (any) out += ',';
    out += data.posts[i].files;
    any = true;
  }
  out += "]}";
}

// The collection's posts, then its files each with its post, onto `out`.
void append_collection(std::string& out, const page_data& data) {
  out += data.head;
  for (std::size_t i = 0; i < data.posts.size(); ++i) {
    if (i) out += ',';
    append_post(out, data.posts[i], data);
  }
  out += collection_between;
  bool any = false;
  for (const auto& post : data.posts) {
    if (post.files.empty()) continue;
    if (any) out += ',';
    out += post.files;
    any = true;
  }
  out += collection_end;
}

// What the tiles leave out, said above them.
std::string left_out_html(const report_contents& contents, const page_data& data, texts words) {
  std::string html;
  if (data.posts.size() < contents.posts.size()) {
    report_template::fill(html, "left_out", words,
         {{"id", "posts-left-out"},
          {"text", html_content(filled(translated("report_page", "The contact sheet shows the first %1 posts of %2, as many as a page a "
                                                                 "browser can open holds; the spreadsheet lists them all."),
                                       {number_of(data.posts.size()), number_of(contents.posts.size())}))}});
  }
  if (data.captions_cut > 0) {
    // English says "is" of one and "are" of more, which "(s)" cannot: a sentence of its own for one.
    const std::string cut =
        data.captions_cut == 1
            //: Said of exactly one caption.
            ? translated("report_page", "%Ln caption is cut here to their first %1 bytes, so that the page stays small enough "
                                        "to open quickly; the caption filter searches those, and the spreadsheet has every "
                                        "caption whole.", nullptr, 1)
            : translated("report_page", "%Ln captions are cut here to their first %1 bytes, so that the page stays small "
                                        "enough to open quickly; the caption filter searches those, and the spreadsheet has "
                                        "every caption whole.", nullptr, count_of(data.captions_cut));
    report_template::fill(html, "left_out", words, {{"id", "captions-left-out"}, {"text", html_content(filled(cut, {number_of(data.caption_bytes)}))}});
  }
  return html;
}

// The page's own texts that its template and fragments name by their English ({{Contact sheet}}),
// in the person's language. The texts are here, where lupdate reads them; one that the template
// names and this list lacks stays in English, which report_page_test would see.
std::vector<report_template::text> page_texts() {
  return {
      {"Posts", translated("report_page", "Posts")},
      {"Files", translated("report_page", "Files")},
      {"Pictures", translated("report_page", "Pictures")},
      {"Videos", translated("report_page", "Videos")},
      {"Size", translated("report_page", "Size")},
      {"Posted", translated("report_page", "Posted")},
      {"Runs", translated("report_page", "Runs")},
      {"Posts per day", translated("report_page", "Posts per day")},
      {"Owners who post most", translated("report_page", "Owners who post most")},
      {"Contact sheet", translated("report_page", "Contact sheet")},
      {"Filters", translated("report_page", "Filters")},
      {"Kind", translated("report_page", "Kind", "of file: pictures or videos")},
      {"any", translated("report_page", "any", "kind of file")},
      {"pictures", translated("report_page", "pictures")},
      {"videos", translated("report_page", "videos")},
      {"Owner", translated("report_page", "Owner")},
      {"Hashtag", translated("report_page", "Hashtag")},
      {"From", translated("report_page", "From", "the first day a filter lets through")},
      {"To", translated("report_page", "To", "the last day a filter lets through")},
      {"Caption", translated("report_page", "Caption")},
      {"Clear", translated("report_page", "Clear", "the filters")},
      {"Pages", translated("report_page", "Pages")},
      {"Previous page", translated("report_page", "Previous page")},
      {"Next page", translated("report_page", "Next page")},
      {"Arrow keys left and right, or Page Up and Page Down, turn the pages.",
       translated("report_page", "Arrow keys left and right, or Page Up and Page Down, turn the pages.")},
      {"Files that are the same file", translated("report_page", "Files that are the same file")},
      {"Posts whose files are no longer in the folder", translated("report_page", "Posts whose files are no longer in the folder")},
      {"(not in the folder)", translated("report_page", "(not in the folder)")},
      {"Began (UTC)", translated("report_page", "Began (UTC)")},
      {"Options", translated("report_page", "Options")},
      {"New posts", translated("report_page", "New posts")},
      {"Passed over", translated("report_page", "Passed over")},
      {"How it ended", translated("report_page", "How it ended")},
      {"Posts from", translated("report_page", "Posts from")},
  };
}

// The forms of a count's sentence for the page's script: for each of these counts, the form that
// the language gives it, with the count where it stands as "%n". The script takes for a count the
// form of the first of these counts in the same plural category of the page's language
// (Intl.PluralRules): 1 and 2 are enough for English, and the others cover every category of the
// languages that have more (Russian's 5 and 21, Arabic's 0, 3 and 11, a million in Spanish), the
// plainest count of each category first.
constexpr int count_samples[] = {1, 2, 5, 0, 3, 4, 6, 7, 10, 11, 12, 20, 21, 22, 25, 100, 101, 102, 111, 1000, 1000000};

// `text`, the form of a sentence for `count`, with the count as "%n" again: where the language's
// digits of it or plain ones stand alone, not as part of a longer number nor a %1. Nothing when
// the form has no count.
std::optional<std::string> with_count_marker(std::string text, int count) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (const std::string& written : {number_text(count), std::to_string(count)}) {
    for (std::size_t at = text.find(written); at != std::string::npos; at = text.find(written, at + 1)) {
      const std::size_t after = at + written.size();
      if ((at > 0 && (digit(text[at - 1]) || text[at - 1] == '%')) || (after < text.size() && digit(text[after]))) continue;
      text.replace(at, written.size(), "%n");
      return text;
    }
  }
  return std::nullopt;
}

// The words of the page's script in the person's language, as JSON for a script element; page.js
// says what each key holds where it reads them.
std::string words_json() {
  std::string json = "{";
  const auto add = [&](std::string_view key, const std::string& text) {
    if (json.size() > 1) json += ',';
    json += '"';
    json += key;
    json += "\":";
    append_json_whole(json, text);
  };
  add("gone", translated("report_page", "Not in the folder", "a tile whose file is no longer in the folder"));
  add("play", translated("report_page", "Play video"));
  add("playFile", translated("report_page", "Play %1", "the play button's label for a screen reader; %1 the video's file name"));
  add("noOwner", translated("report_page", "(no owner)"));
  add("fromCapture", translated("report_page", "from a browser capture", "where a post came from"));
  add("fromListing", translated("report_page", "listed by the service", "where a post came from"));
  add("fileLink", translated("report_page", "file", "a tile's link to its file"));
  add("postLink", translated("report_page", "post", "a tile's link to its post on the service"));
  add("pageOf", translated("report_page", "Page %1 of %2"));
  add("yourTime", translated("report_page", "your time: %1", "a time in the reader's own time zone, beside the UTC one"));
  json += ",\"shown\":[";
  bool any = false;
  for (const int count : count_samples) {
    const auto form = with_count_marker(translated("report_page", "%Ln file(s) shown of %1", nullptr, count), count);
    if (!form) continue;
    if (any) json += ',';
    json += "[" + std::to_string(count) + ",";
    append_json_whole(json, *form);
    json += ']';
    any = true;
  }
  return json + "]}";
}

std::string digest_source(std::string_view text) {
  sha256 digest;
  digest.add(text);
  return digest.hex();
}

}  // namespace

std::map<std::string, report_file> report_files(const fs::path& folder, const std::vector<collected_post>& posts,
                                                const std::vector<saved_file>& recorded) {
  // Views of the names in `recorded`, which outlives these.
  std::unordered_map<std::string_view, const saved_file*> by_name;
  std::map<std::pair<std::string_view, int>, const saved_file*> videos;
  for (const auto& file : recorded) {
    by_name[file.file_name] = &file;
    if (file.slot.part == "video") videos[{file.slot.shortcode, file.slot.item}] = &file;
  }
  // Each row's file and, for a video of a multi-media post, the video saved beside its item's
  // picture, which the row names.
  struct named_file {
    const std::string* name;
    const std::string* video = nullptr;
  };
  std::vector<named_file> named;
  for (const auto& post : posts) {
    for (const auto& row : post.rows) {
      named.push_back({&row.file_name});
      const auto picture = by_name.find(row.file_name);
      if (picture != by_name.end() && picture->second->slot.shortcode == post.shortcode &&
          picture->second->slot.part == "media") {
        const auto video = videos.find({post.shortcode, picture->second->slot.item});
        if (video != videos.end() && video->second->file_name != row.file_name) named.back().video = &video->second->file_name;
      }
    }
  }
  // The record comes with the folder: a name that is not one plain file of it is never looked
  // at, nor a link, and the page loads nothing by either.
  const folder_files on_disk(folder);
  const auto look_at = [&](const std::string& name) {
    return is_plain_file_name(name) ? on_disk.look_at(name) : plain_file_status{};
  };
  std::vector<plain_file_status> on_disk_now(named.size()), videos_now(named.size());
  const auto look_at_some = [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      on_disk_now[i] = look_at(*named[i].name);
      if (named[i].video) videos_now[i] = look_at(*named[i].video);
    }
  };
  // Each look is a call into the system, which costs far more than what it finds out: a second
  // thread looks at half of a large collection's files meanwhile.
  if (named.size() >= 1000) {
    auto second_half = std::async(std::launch::async, look_at_some, named.size() / 2, named.size());
    look_at_some(0, named.size() / 2);
    second_half.get();
  } else {
    look_at_some(0, named.size());
  }
  const auto file_of = [&](const std::string& name, const plain_file_status& status) {
    report_file file;
    file.present = status.present;
    file.size = status.size;
    if (is_plain_file_name(name)) {
      if (const auto it = by_name.find(name); it != by_name.end()) file.sha256 = it->second->sha256;
    }
    return file;
  };
  std::map<std::string, report_file> files;
  for (std::size_t i = 0; i < named.size(); ++i) {
    report_file file = file_of(*named[i].name, on_disk_now[i]);
    if (named[i].video) {
      file.video = *named[i].video;
      files.emplace(file.video, file_of(file.video, videos_now[i]));
    }
    files.insert_or_assign(*named[i].name, std::move(file));
  }
  return files;
}

std::string report_page_html(const report_contents& contents) {
  const page_contents page(contents);
  const figures f = figures_of(page);
  const std::vector<report_template::text> words = page_texts();
  // The title element holds text alone: the hashtag is isolated there by the isolate characters.
  const std::string heading = html_content(translated("report_page", "#%1 — Tagharvest report", "the page's title; %1 the hashtag"));
  const std::string title = filled(heading, {"\u2068" + html_text_within(contents.hashtag, max_value_bytes_in_page).text + "\u2069"});
  // Only the page's own style and script run, by their digests; pictures and videos come from
  // the folder, and nothing else is fetched.
  const std::string policy = "default-src 'none'; img-src 'self' file:; media-src 'self' file:; style-src 'sha256-" +
                             base64_of_hex(digest_source(report_style)) + "'; script-src 'sha256-" +
                             base64_of_hex(digest_source(report_script)) + "'; base-uri 'none'; form-action 'none'";
  const std::string written =
      filled(html_content(translated("report_page", "Written %1 from the folder's record.", "%1 the time it was written")),
             {time_html(contents.written_at, iso_utc_time(contents.written_at), words)});
  const std::string span =
      f.first ? filled(html_content(translated("report_page", "%1 to %2", "from the first post's time to the last's")),
                       {time_html(*f.first, iso_utc_time(*f.first), words), time_html(*f.last, iso_utc_time(*f.last), words)})
              : html_content(translated("report_page", "no times known"));
  const std::string values[] = {
      html_text(language_code()), right_to_left() ? " dir=\"rtl\"" : "", policy, title, filled(heading, {shown(contents.hashtag)}),
      written, number_of(contents.posts.size()), number_of(f.files), number_of(f.pictures), number_of(f.videos),
      html_content(size_text(f.bytes)), span, number_of(contents.runs.size()), days_chart(contents.posts),
      filled(html_content(translated("report_page", "Hashtags that come with #%1")), {shown(contents.hashtag)}),
      count_list(f.tags, "tag", "#", words), count_list(f.owners, "owner", "", words), duplicates_html(page, words),
      missing_html(page, words), runs_html(contents.runs, words), words_json()};
  static constexpr std::string_view names[] = {
      "lang", "dir", "policy", "title", "heading", "written", "count_posts", "count_files", "count_pictures", "count_videos",
      "count_size", "span", "count_runs", "days", "tags_heading", "tags", "owners", "duplicates", "missing", "runs", "words"};
  static_assert(std::size(names) == std::size(values));
  // The page but for the collection's data and what the sheet says it left out, which take what
  // the rest leaves of the page's bytes; `data` once it is known. The script stands ahead of the
  // collection's data, with the data of the first page of tiles and its words: the browser
  // reads a large collection's data for seconds, and shows those tiles meanwhile.
  const page_data* data = nullptr;
  std::string left_out;
  const auto fill_page = [&](std::string& out) {
    report_template::fill(out, "page", words, [&](std::string& onto, std::string_view slot) {
      if (slot == "style") {
        onto += report_style;
      } else if (slot == "script") {
        onto += report_script;
      } else if (slot == "left_out") {
        onto += left_out;
      } else if (slot == "first_tiles") {
        if (data) append_first_tiles(onto, *data);
      } else if (slot == "collection") {
        if (data) append_collection(onto, *data);
      } else {
        const auto name = std::find(std::begin(names), std::end(names), slot);
        if (name == std::end(names)) return false;
        onto += values[name - std::begin(names)];
      }
      return true;
    });
  };
  std::string html;
  fill_page(html);
  // What the page says it left out, at its longest, in whichever words the language says it.
  page_data most_left_out;
  most_left_out.captions_cut = std::max<std::size_t>(contents.posts.size(), 2);
  most_left_out.caption_bytes = max_caption_bytes_in_page;
  const std::size_t rest = html.size() + left_out_html(contents, most_left_out, words).size() + 1000;
  const page_data collection = data_of(page, max_report_page_bytes - std::min(rest, max_report_page_bytes));
  left_out = left_out_html(contents, collection, words);
  data = &collection;
  const std::size_t size = html.size() + left_out.size() + collection.bytes;
  html.clear();
  html.reserve(size);
  fill_page(html);
  return html;
}

void write_report_page(const fs::path& folder, const report_contents& contents) {
  write_whole_file(folder / path_from_utf8(report_page_name), report_page_html(contents), "the report page");
}

void remove_report_page_leftovers(const fs::path& folder) {
  remove_write_leftovers(folder / path_from_utf8(report_page_name));
}

escaped_text html_text_within(std::string_view text, std::size_t max_bytes) {
  escaped_text out;
  out.text.reserve(std::min(text.size(), max_bytes) + 16);
  out.whole = escape_onto<html_escaping>(out.text, text, max_bytes, max_bytes);
  return out;
}

escaped_text json_in_script_within(std::string_view text, std::size_t max_bytes) {
  escaped_text out;
  out.text.reserve(std::min(text.size(), max_bytes) + 18);
  out.text += '"';
  out.whole = escape_onto<json_escaping>(out.text, text, max_bytes, max_bytes);
  out.text += '"';
  return out;
}

std::string html_text(std::string_view text) { return html_text_within(text, std::string_view::npos).text; }

std::string html_content(std::string_view text) {
  std::string html;
  html.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      default: html += c;
    }
  }
  return html;
}

std::string json_in_script(std::string_view text) { return json_in_script_within(text, std::string_view::npos).text; }

}  // namespace tagharvest
