// How a run ended, in one value that both front ends show the same way: its kind, the sentence
// a person reads, the path it concerns, and the exit status a script or scheduler sees.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "collect/run/scrape.hpp"

namespace tagharvest {

/// Every way a run can end, in the classes a person (or a script) acts on differently.
enum class outcome_kind {
  saved,           ///< the run went through
  stopped,         ///< a stop request ended it; what was complete is kept
  bad_input,       ///< the typed hashtag or limit, or an option, cannot be used
  not_found,       ///< the service does not know the hashtag
  login_required,  ///< the service shows the hashtag only to signed-in users
  rate_limited,    ///< the service says slow down, or has flagged this network
  unreachable,     ///< the service or a media file cannot be reached: network, proxy, TLS
  file_system,     ///< a folder or file cannot be written: permission, full disk, path, in use
  other,           ///< an answer we do not understand, a retired interface, anything unforeseen
  capture_unusable,  ///< a browser capture holds no post to take
  expired,         ///< every media address of the posts to take had expired: a fresh capture is needed
};

/// The exit status of the command line for each kind. 130 and 143 (Ctrl+C and TERM) are the
/// command line's own, for a stop that came from the console.
inline constexpr int exit_saved = 0;
inline constexpr int exit_other = 1;
inline constexpr int exit_usage = 2;
inline constexpr int exit_not_found = 3;
inline constexpr int exit_login_required = 4;
inline constexpr int exit_rate_limited = 5;
inline constexpr int exit_unreachable = 6;
inline constexpr int exit_files = 7;
/// --verify: a collection's files are not the ones its record holds.
inline constexpr int exit_does_not_match = 8;
/// An import: the browser capture holds no post to take (not a capture, no answer of the
/// service in it, answers without posts, bodies the browser did not keep, a sign-in page).
inline constexpr int exit_capture_unusable = 9;
/// An import: every media address of the posts to take had expired.
inline constexpr int exit_expired = 10;
inline constexpr int exit_stopped = 130;

/// How a run ended.
struct run_outcome {
  outcome_kind kind = outcome_kind::other;
  std::string sentence;              ///< what the person reads, the same in the window and the console
  std::filesystem::path path;        ///< the file or folder it concerns, or empty
  std::optional<run_result> result;  ///< set when the run returned, stopped or not

  bool failed() const { return !result; }
  int exit_status() const;
};

/// The outcome of `run()`. A run_error keeps its sentence and path; running out of memory and a
/// file-system failure the run did not expect get their own sentences; any other failure is
/// called unexpected. A returned run is saved, or stopped when a stop request ended it.
run_outcome outcome_of(const std::function<run_result()>& run);

/// success_message in the person's language.
std::string success_sentence();

/// What a stopped run kept, in one sentence: "Stopped: 2 posts (3 files) saved to images/#sunset,
/// with their spreadsheet." or "Stopped before any post was saved."
std::string stopped_sentence(const run_result& result);

}  // namespace tagharvest
