// Command-line parsing and progress lines for tagharvest-cli.
#include "cli/cli.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>

#include "collect/run/run_log.hpp"
#include "collect/net/url.hpp"
#include "collect/run/outcome.hpp"
#include "collect/run/scrape.hpp"
#include "collect/base/text.hpp"
#include "collect/base/utf8_path.hpp"

namespace tagharvest {
namespace {

constexpr std::string_view usage =
    "usage: tagharvest-cli [--service-url URL] [--pause SECONDS] [--] HASHTAG LIMIT\n";

constexpr std::string_view help_text =
    "Collects the first LIMIT posts of a hashtag without logging in: their pictures and videos go\n"
    "to images/#HASHTAG/ in the working directory, and instagram_data.xlsx there lists every file.\n"
    "\n"
    "  HASHTAG              the hashtag without \"#\"; spaces inside are removed\n"
    "  LIMIT                how many posts to take, a whole number; 0 looks the hashtag up only\n"
    "  --service-url URL    the service's address (default https://www.instagram.com)\n"
    "  --pause SECONDS      the pause between requests to the service (default a random 3 to 6\n"
    "                       seconds, as a person would browse; 0 turns it off)\n"
    "  --                   ends the options, so HASHTAG and LIMIT may begin with \"-\"\n"
    "  --help               shows this text\n"
    "  --version            shows the program's version\n"
    "\n"
    "HASHTAG and LIMIT are taken as they stand, also when they begin with \"-\" (a limit of -1) or\n"
    "hold spaces. Progress goes to standard error, one line per post. On success the last line on\n"
    "standard output is \"All images scraped and saved to images folder\". A failed run prints\n"
    "\"error: \" and a plain reason on standard error, the same words the window shows. Ctrl+C (or\n"
    "TERM) stops the run as the window's Stop does: the posts saved so far are kept with their\n"
    "spreadsheet, a line says how many; a second Ctrl+C ends the program at once, leaving no\n"
    "incomplete file under a final name. The service often refuses callers that are not signed\n"
    "in; the error then says so.\n"
    "\n"
    "Exit status, so that a script or a scheduler can tell what to do next:\n"
    "  0    saved\n"
    "  1    anything else, such as an answer of the service that Tagharvest does not understand\n"
    "  2    usage: a wrong option, or a HASHTAG or LIMIT that cannot be used\n"
    "  3    the service does not know the hashtag\n"
    "  4    the service shows the hashtag only to signed-in users right now: try later\n"
    "  5    the service says slow down, or has flagged this network: try much later\n"
    "  6    the service cannot be reached: the connection, the proxy or a secure connection failed\n"
    "  7    files: a folder cannot be written, the disk is full, a path is too long, or the\n"
    "       spreadsheet is open in another program\n"
    "  130  stopped by Ctrl+C (143 by TERM), keeping what was saved\n"
    "\n"
    "Every run is also written, with its details and times, to the log tagharvest.log in\n"
    "%LOCALAPPDATA%\\Tagharvest on Windows, $XDG_STATE_HOME/tagharvest (~/.local/state/tagharvest)\n"
    "elsewhere; it keeps about the last 2 MB and never holds a cookie or password.\n";

struct command_line {
  run_options options;
  std::vector<std::string> positional;
  bool help = false;
  bool version = false;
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

// Returns an error message for a usage error, or nothing.
std::optional<std::string> parse(const std::vector<std::string>& args, command_line& line) {
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An argument that is not one of our options is positional: "-1" is a limit, "-x" a hashtag.
    const bool is_option = !options_ended && (arg == "--" || arg == "--help" || arg == "-h" || arg == "--version" ||
                                              arg == "--service-url" || arg == "--pause");
    if (!is_option) {
      line.positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (i + 1 >= args.size()) {
      return arg + " needs a value";
    } else if (arg == "--service-url") {
      line.options.service_url = args[++i];
      // Refused before anything is logged: the log shows the command line.
      if (holds_credentials(line.options.service_url)) return "--service-url must not hold a user name or password";
    } else {
      const auto seconds = parse_seconds(args[++i]);
      if (!seconds) return "--pause takes a number of seconds from 0 to 3600, not \"" + args[i] + "\"";
      line.options.pause = std::chrono::milliseconds(std::llround(*seconds * 1000));
    }
  }
  if (!line.help && !line.version && line.positional.size() != 2) return "give exactly a HASHTAG and a LIMIT";
  return std::nullopt;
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
  line.options.output_root = output_root;
  run_context context = console_context(err, log);
  context.stop = stop;
  const run_outcome outcome = outcome_of(
      [&] { return scrape_hashtag(line.positional[0], line.positional[1], line.options, context); });
  switch (outcome.kind) {
    case outcome_kind::saved:
      say(out, log, outcome.sentence);
      break;
    case outcome_kind::stopped:
      say(err, log, outcome.sentence);
      break;
    default:
      say(err, log, "error: " + outcome.sentence);
      break;
  }
  return outcome.exit_status();
}

}  // namespace tagharvest
