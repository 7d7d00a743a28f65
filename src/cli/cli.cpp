// Command-line parsing and progress lines for tagharvest-cli.
#include "cli/cli.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <ostream>

#include "collect/run/run_log.hpp"
#include "collect/run/inputs.hpp"
#include "collect/run/outcome.hpp"
#include "collect/run/scrape.hpp"
#include "collect/run/verify.hpp"
#include "collect/base/text.hpp"
#include "collect/base/translation.hpp"
#include "collect/base/utf8_path.hpp"

namespace tagharvest {
namespace {

constexpr std::string_view usage =
    "usage: tagharvest-cli [--only-new] [--kind pictures|videos] [--since DATE] [--until DATE]\n"
    "                      [--also csv,json] [--no-report] [--service-url URL] [--pause SECONDS]\n"
    "                      [--from-capture FILE]... [--any-caption] [--] HASHTAG... LIMIT\n"
    "       tagharvest-cli --verify HASHTAG...\n";

constexpr std::string_view help_text =
    "Collects the first LIMIT posts of a hashtag without logging in: their pictures and videos go\n"
    "to images/#HASHTAG/ in the working directory, and instagram_data.xlsx there lists every file.\n"
    "\n"
    "  HASHTAG...           the hashtag without \"#\"; spaces inside are removed. Several are\n"
    "                       collected in turn, each into its own folder, the limit for each;\n"
    "                       one that fails is reported and the next still runs\n"
    "  LIMIT                how many posts to take, a whole number; 0 looks the hashtag up only\n"
    "  --only-new           take only posts that this folder's collection does not hold yet,\n"
    "                       even when their files were moved or deleted, and go on where the\n"
    "                       last such run was stopped or refused; the spreadsheet then lists\n"
    "                       the whole collection, earlier runs' posts first\n"
    "  --kind pictures|videos\n"
    "                       take only pictures or only videos; a multi-media post counts when\n"
    "                       all its items are of that kind, so one that mixes both is left out\n"
    "  --since DATE, --until DATE\n"
    "                       take only posts of these days, YYYY-MM-DD in UTC, both included,\n"
    "                       from 1970-01-01 to 9999-12-31. The listing runs from new to old, but\n"
    "                       not strictly: a run stops looking\n"
    "                       after 300 posts in a row outside the dates, and says so\n"
    "                       (LIMIT counts the posts that pass the filters)\n"
    "  --also csv,json      also write instagram_data.csv (for Excel: UTF-8 with a byte-order\n"
    "                       mark) and/or instagram_data.json beside the spreadsheet, same rows\n"
    "  --no-report          write no report page (tagharvest-report.html, to open in a browser)\n"
    "  --verify             read every file of each hashtag's collection again and compare it\n"
    "                       with the SHA-256 its record kept as it arrived; name what changed,\n"
    "                       what is missing and what the folder holds that the record does not\n"
    "  --from-capture FILE  import: take the posts from a browser capture (a HAR file that your\n"
    "                       browser's developer tools saved while you looked at the hashtag),\n"
    "                       not from the service's listing; give it again for more captures.\n"
    "                       Only posts whose caption carries the hashtag are taken; their files\n"
    "                       are downloaded without any cookie or header of the capture. Nothing\n"
    "                       of your session in it is read, kept or sent (the README says how)\n"
    "  --any-caption        with --from-capture: also take the posts whose caption does not\n"
    "                       carry the hashtag\n"
    "  --service-url URL    the service's address (default https://www.instagram.com)\n"
    "  --pause SECONDS      the pause between requests to the service (default a random 3 to 6\n"
    "                       seconds, as a person would browse; 0 turns it off)\n"
    "  --                   ends the options: what follows is HASHTAG... LIMIT\n"
    "  --help               shows this text\n"
    "  --version            shows the program's version\n"
    "\n"
    "HASHTAG and LIMIT are taken as they stand, also when they hold spaces. A hashtag cannot begin\n"
    "with \"-\": such a word is an unknown option, a usage error. Progress goes to standard\n"
    "error, one line per post. On success standard output says \"All images scraped and saved to\n"
    "images folder\", and its last line names the report page. A failed run prints\n"
    "\"error: \" and a plain reason on standard error, the same words the window shows. Ctrl+C (or\n"
    "TERM) stops the run as the window's Stop does: the posts saved so far are kept with their\n"
    "spreadsheet, a line says how many; a second Ctrl+C ends the program at once, leaving no\n"
    "incomplete file under a final name. The service often refuses callers that are not signed\n"
    "in; the error then says so.\n"
    "\n"
    "Each hashtag folder keeps tagharvest-record.sqlite: what every run collected there, with each\n"
    "file's SHA-256, so that --only-new never fetches a post twice and --verify can tell a file\n"
    "is the one collected. Keep it with the folder; a run never overwrites a damaged one. Beside\n"
    "it, tagharvest-sha256.txt lists the same checksums as sha256sum -c reads them.\n"
    "\n"
    "Exit status, so that a script or a scheduler can tell what to do next:\n"
    "  0    saved\n"
    "  1    anything else, such as an answer of the service that Tagharvest does not understand\n"
    "  2    usage: a wrong option, or a HASHTAG or LIMIT that cannot be used\n"
    "  3    the service does not know the hashtag\n"
    "  4    the service shows the hashtag only to signed-in users right now: import it from\n"
    "       your own browser (--from-capture)\n"
    "  5    the service says slow down, or has flagged this network: try much later\n"
    "  6    the service cannot be reached: the connection, the proxy or a secure connection failed\n"
    "  7    files: a folder cannot be written, the disk is full, a path is too long, or the\n"
    "       spreadsheet is open in another program\n"
    "  8    --verify: the collection does not match its record (a file changed, is missing, or\n"
    "       is not in the record)\n"
    "  9    --from-capture: the capture holds no post to take (not a capture, saved from another\n"
    "       tab, bodies the browser did not keep, answers without posts, a sign-in page)\n"
    "  10   --from-capture: every media address to fetch had expired: save a fresh capture\n"
    "  130  stopped by Ctrl+C (143 by TERM), keeping what was saved\n"
    "With several hashtags the status is 0 only when every one was saved, else that of the first\n"
    "that was not.\n"
    "\n"
    "Every run is also written, with its details and times, to the log tagharvest.log in\n"
    "%LOCALAPPDATA%\\Tagharvest on Windows, $XDG_STATE_HOME/tagharvest (~/.local/state/tagharvest)\n"
    "elsewhere; it keeps about the last 2 MB and never holds a cookie or password.\n";

struct command_line {
  run_options options;
  std::vector<std::string> positional;
  bool help = false;
  bool version = false;
  bool verify = false;
};

std::optional<double> parse_seconds(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
      value > 3600) {
    return std::nullopt;
  }
  return value;
}

// The files that --also names: "csv", "json" or both, separated by commas.
std::optional<export_choices> parse_formats(const std::string& text) {
  export_choices formats;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view name = std::string_view(text).substr(start, comma - start);
    if (name == "csv") {
      formats.csv = true;
    } else if (name == "json") {
      formats.json = true;
    } else {
      return std::nullopt;
    }
    start = comma + 1;
  }
  return formats;
}

constexpr std::string_view options_with_values[] = {"--service-url", "--pause", "--kind",        "--since",
                                                    "--until",       "--also",  "--from-capture"};
constexpr std::string_view flags[] = {"--",         "--help",      "-h",      "--version",
                                      "--only-new", "--no-report", "--verify", "--any-caption"};

bool is_our_option(const std::string& arg) {
  return std::find(std::begin(flags), std::end(flags), arg) != std::end(flags) ||
         std::find(std::begin(options_with_values), std::end(options_with_values), arg) != std::end(options_with_values);
}

// A word that begins with "-" and is none of our options is a mistyped or unknown option: no
// hashtag begins with "-", so it is never collected as one. Only the LIMIT, the last word, may
// be one ("-1"), and the run then says why a negative limit cannot be used.
std::optional<std::string> unknown_option(const command_line& line) {
  const std::size_t hashtags = line.verify ? line.positional.size() : line.positional.size() - 1;
  for (std::size_t i = 0; i < line.positional.size(); ++i) {
    const std::string& word = line.positional[i];
    if (!word.starts_with('-')) continue;
    const bool number = word.size() > 1 && word.find_first_not_of("0123456789", 1) == std::string::npos;
    if (number && i >= hashtags) continue;  // the LIMIT
    if (number) {
      //: A usage error; %1 is what was typed. HASHTAG names the argument, as the usage text does.
      return filled(translated("cli", "\"%1\" stands where a HASHTAG goes, and a hashtag cannot begin with \"-\""),
                    {shown_value(word)});
    }
    //: A usage error; %1 is what was typed.
    return filled(translated("cli", "unknown option \"%1\" (a hashtag cannot begin with \"-\")"), {shown_value(word)});
  }
  return std::nullopt;
}

// Returns an error message for a usage error, or nothing.
std::optional<std::string> parse(const std::vector<std::string>& args, command_line& line) {
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An argument that is not one of our options is positional, and judged with the others below.
    if (options_ended || !is_our_option(arg)) {
      line.positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg == "--only-new") {
      line.options.only_new = true;
    } else if (arg == "--no-report") {
      line.options.report = false;
    } else if (arg == "--verify") {
      line.verify = true;
    } else if (arg == "--any-caption") {
      line.options.any_caption = true;
    } else if (i + 1 >= args.size()) {
      //: A usage error; %1 is an option, such as --kind.
      return filled(translated("cli", "%1 needs a value"), {arg});
    } else if (arg == "--service-url") {
      line.options.service_url = args[++i];
      // Refused before anything is logged: the log shows the command line.
      if (service_address_holds_credentials(line.options.service_url)) {
        return translated("cli", "--service-url must not hold a user name or password");
      }
    } else if (arg == "--kind") {
      const auto kind = media_kind_named(args[++i]);
      //: A usage error; %1 is what was typed. "pictures" and "videos" are typed as they stand.
      if (!kind) return filled(translated("cli", "--kind takes pictures or videos, not \"%1\""), {args[i]});
      line.options.filters.kind = *kind;
    } else if (arg == "--since") {
      line.options.filters.since = args[++i];
    } else if (arg == "--until") {
      line.options.filters.until = args[++i];
    } else if (arg == "--from-capture") {
      if (args[++i].empty()) return translated("cli", "--from-capture needs the path of a capture (a .har file)");
      line.options.captures.push_back(path_from_utf8(args[i]));
    } else if (arg == "--also") {
      const auto formats = parse_formats(args[++i]);
      //: A usage error; %1 is what was typed. "csv" and "json" are typed as they stand.
      if (!formats) return filled(translated("cli", "--also takes csv, json or csv,json, not \"%1\""), {args[i]});
      line.options.exports = *formats;
    } else {
      const auto seconds = parse_seconds(args[++i]);
      //: A usage error; %1 is what was typed.
      if (!seconds) return filled(translated("cli", "--pause takes a number of seconds from 0 to 3600, not \"%1\""), {args[i]});
      line.options.pause = std::chrono::milliseconds(std::llround(*seconds * 1000));
    }
  }
  if (line.help || line.version) return std::nullopt;
  if (line.verify && line.positional.empty()) return translated("cli", "--verify needs a HASHTAG (or several)");
  if (line.verify && !line.options.captures.empty()) {
    return translated("cli", "--verify checks a folder; it takes no --from-capture");
  }
  if (line.options.any_caption && line.options.captures.empty()) {
    return translated("cli", "--any-caption goes with --from-capture");
  }
  if (!line.verify && line.positional.size() < 2) {
    if (auto unknown = unknown_option(line)) return unknown;
    //: A usage error. HASHTAG and LIMIT name the arguments, as the usage text does.
    return translated("cli", "give a HASHTAG (or several) and a LIMIT");
  }
  return unknown_option(line);
}

// The console's lines go to standard error, and with every detail to the log, if there is one.
run_context console_context(std::ostream& err, run_log* log) {
  run_context context;
  context.progress = [&err, log](const progress_event& event) {
    const std::string line = progress_line(event);
    if (!line.empty()) {
      err << one_line(line) << std::endl;
      if (log) log->write(line);
    } else if (log && event.what == progress_event::type::waiting) {  // too short for the console
      log->write(event.text + ": waiting " + std::to_string(event.wait.count()) + " ms");
    }
  };
  context.log = [&err, log](std::string_view text) {
    err << one_line(text) << std::endl;
    if (log) log->write(text);
  };
  if (log) context.details = [log](std::string_view text) { log->write(text); };
  return context;
}

// Writes `line` to `stream` and the log.
void say(std::ostream& stream, run_log* log, const std::string& line) {
  stream << one_line(line) << std::endl;
  if (log) log->write(line);
}

// "2 of 3 hashtags saved; failed: #bad/tag."
std::string summary_of(std::size_t hashtags, std::size_t saved, const std::vector<std::string>& failed) {
  std::string failed_list;
  for (std::size_t i = 0; i < failed.size(); ++i) failed_list += (i ? ", " : "") + failed[i];
  const std::size_t not_run = hashtags - saved - failed.size();
  const int all = static_cast<int>(std::min<std::size_t>(hashtags, INT_MAX));
  const std::string saved_text = std::to_string(saved);
  const std::string not_run_text = std::to_string(not_run);
  if (failed.empty() && not_run == 0) {
    //: %1 of %n hashtags were collected.
    return filled(translated("cli", "%1 of %n hashtag(s) saved.", nullptr, all), {saved_text});
  }
  if (not_run == 0) {
    //: %1 of %n hashtags were collected; %2 lists the hashtags that failed.
    return filled(translated("cli", "%1 of %n hashtag(s) saved; failed: %2.", nullptr, all), {saved_text, failed_list});
  }
  if (failed.empty()) {
    //: %1 of %n hashtags were collected; %2 were not started or were stopped.
    return filled(translated("cli", "%1 of %n hashtag(s) saved; not started or stopped: %2.", nullptr, all),
                  {saved_text, not_run_text});
  }
  //: %1 of %n hashtags were collected; %2 lists the hashtags that failed; %3 were not started or were stopped.
  return filled(translated("cli", "%1 of %n hashtag(s) saved; failed: %2; not started or stopped: %3.", nullptr, all),
                {saved_text, failed_list, not_run_text});
}

// Collects each hashtag in turn, each with the limit, and says how each ended; one that fails
// is reported and the next still runs, and a stop ends the whole command. With several
// hashtags a last line sums them up. Returns the exit status.
int collect_each(const command_line& line, std::ostream& out, std::ostream& err, const run_context& context,
                 run_log* log) {
  const std::string& limit = line.positional.back();
  const std::size_t hashtags = line.positional.size() - 1;
  std::vector<std::string> failed;
  std::optional<int> first_failure;
  std::size_t saved = 0;
  for (std::size_t index = 0; index < hashtags; ++index) {
    const std::string& hashtag = line.positional[index];
    if (hashtags > 1) {
      //: A progress line: the hashtag %1 is the %2nd of %3 to collect.
      say(err, log, filled(translated("cli", "#%1 (%2 of %3)"), {hashtag, std::to_string(index + 1), std::to_string(hashtags)}));
    }
    const run_outcome outcome = outcome_of([&] { return scrape_hashtag(hashtag, limit, line.options, context); });
    if (outcome.kind == outcome_kind::saved) {
      say(out, log, outcome.sentence);
      for (const std::string& note : outcome.result->notes) say(out, log, note);
      if (!outcome.result->report.empty()) {
        std::error_code ignored;
        //: %1 is the report page's file.
        say(out, log, filled(translated("cli", "The report page: %1"),
                             {utf8_from_path(std::filesystem::absolute(outcome.result->report, ignored))}));
      }
      ++saved;
    } else if (outcome.kind == outcome_kind::stopped) {
      say(err, log, outcome.sentence);
      for (const std::string& note : outcome.result->notes) say(err, log, note);
    } else {
      say(err, log, "error: " + outcome.sentence);
      failed.push_back("#" + hashtag);
    }
    if (outcome.kind != outcome_kind::saved && !first_failure) first_failure = outcome.exit_status();
    if (outcome.kind == outcome_kind::stopped) break;  // a stop ends the whole command
  }
  if (hashtags > 1) say(first_failure ? err : out, log, summary_of(hashtags, saved, failed));
  return first_failure.value_or(exit_saved);
}

// Checks each hashtag's collection in turn. Returns 0 when each matches its record, 8 when one
// does not, or the status of the first that could not be checked.
int verify_each(const command_line& line, const std::filesystem::path& output_root, std::ostream& out,
                std::ostream& err, const run_context& context, run_log* log) {
  std::optional<int> status;
  for (const auto& hashtag : line.positional) {
    collection_check check;
    const run_outcome outcome = outcome_of([&] {
      check = check_collection(output_root, hashtag, context);
      return run_result{};
    });
    if (outcome.failed()) {
      say(err, log, "error: " + outcome.sentence);
      if (!status) status = outcome.exit_status();
      continue;
    }
    for (const auto& text : check_lines(check, clean_hashtag(hashtag))) say(out, log, text);
    if (!check.matches() && !status) status = exit_does_not_match;
  }
  return status.value_or(exit_saved);
}

}  // namespace

int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::stop_token stop,
            run_log* log, const std::filesystem::path& output_root) {
  command_line line;
  if (auto problem = parse(args, line)) {
    err << "tagharvest-cli: " << *problem << '\n' << usage;
    return exit_usage;
  }
  if (line.help) {
    out << usage << '\n' << help_text;
    return 0;
  }
  if (line.version) {
    out << "tagharvest-cli " << TAGHARVEST_VERSION << '\n';
    return 0;
  }
  if (log) {
    std::string command = "tagharvest-cli";
    for (const auto& arg : args) command += " " + arg;
    log->write(command);
  }
  if (line.verify) return verify_each(line, output_root, out, err, console_context(err, log), log);
  // A limit or filters that cannot be used fail once, not once per hashtag.
  const run_outcome inputs = outcome_of([&] {
    parse_download_limit(line.positional.back());
    post_filter check(line.options.filters);
    return run_result{};
  });
  if (inputs.failed()) {
    say(err, log, "error: " + inputs.sentence);
    return inputs.exit_status();
  }
  line.options.output_root = output_root;
  run_context context = console_context(err, log);
  context.stop = stop;
  return collect_each(line, out, err, context, log);
}

}  // namespace tagharvest
