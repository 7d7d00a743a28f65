// Every way a run ends, turned into its kind, its sentence and its exit status in one place.
#include "collect/run/outcome.hpp"

#include <new>

#include "collect/base/run_error.hpp"
#include "collect/base/translation.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/output_folders.hpp"

namespace tagharvest {
namespace {

// Several error kinds may share one outcome: blocked counts as rate_limited, and retired and
// bad_response as other. The switch has no default, so a compiler can warn about an enumerator
// left out; the return after it serves a value outside the enumeration.
outcome_kind kind_of(error_kind kind) {
  switch (kind) {
    case error_kind::bad_input: return outcome_kind::bad_input;
    case error_kind::not_found: return outcome_kind::not_found;
    case error_kind::login_required: return outcome_kind::login_required;
    case error_kind::blocked:
    case error_kind::rate_limited: return outcome_kind::rate_limited;
    case error_kind::unreachable: return outcome_kind::unreachable;
    case error_kind::file_system: return outcome_kind::file_system;
    case error_kind::retired:
    case error_kind::bad_response: return outcome_kind::other;
    case error_kind::capture_unusable: return outcome_kind::capture_unusable;
    case error_kind::expired: return outcome_kind::expired;
  }
  return outcome_kind::other;
}

// Leaves the result unset, which is what run_outcome::failed() tests. The path stays empty unless
// the caller has one to name.
run_outcome failure(outcome_kind kind, std::string sentence, std::filesystem::path path = {}) {
  return {kind, std::move(sentence), std::move(path), std::nullopt};
}

}  // namespace

// No kind leads to exit_does_not_match, so that status does not come from a run_outcome.
int run_outcome::exit_status() const {
  switch (kind) {
    case outcome_kind::saved: return exit_saved;
    case outcome_kind::stopped: return exit_stopped;
    case outcome_kind::bad_input: return exit_usage;
    case outcome_kind::not_found: return exit_not_found;
    case outcome_kind::login_required: return exit_login_required;
    case outcome_kind::rate_limited: return exit_rate_limited;
    case outcome_kind::unreachable: return exit_unreachable;
    case outcome_kind::file_system: return exit_files;
    case outcome_kind::other: return exit_other;
    case outcome_kind::capture_unusable: return exit_capture_unusable;
    case outcome_kind::expired: return exit_expired;
  }
  return exit_other;
}

std::string success_sentence() {
  // success_message in the person's language: lupdate reads only a text written in the call.
  static_assert(success_message == "All images scraped and saved to images folder");
  // The text is written out a second time because of lupdate; the assertion above fails the build
  // when it and success_message no longer agree.
  return translated("outcome", "All images scraped and saved to images folder");
}

std::string stopped_sentence(const run_result& result) {
  if (result.posts == 0) return translated("outcome", "Stopped before any post was saved.");
  // lupdate reads a plain name as the count.
  const int file_count = static_cast<int>(result.files);
  // Each translated text takes one count for its plural form, so the files get a phrase of their
  // own, which then goes into the posts' sentence as %2: 2 posts and 3 files need both "3 files"
  // and "2 posts".
  const int post_count = static_cast<int>(result.posts);
  const std::string files = translated("outcome", "%n file(s)", nullptr, file_count);
  //: %2 is the number of files, such as "3 files"; %1 is a folder.
  return filled(translated("outcome", "Stopped: %n post(s) (%2) saved to %1, with their spreadsheet.", nullptr, post_count),
                {utf8_from_path(result.folder), files});
}

// Handlers are tried from top to bottom. bad_alloc and filesystem_error derive from
// std::exception, so the general handler must stay last or it would take them first. Something
// thrown that is none of these types passes through to the caller.
run_outcome outcome_of(const std::function<run_result()>& run) {
  try {
    run_result result = run();
    // A braced list is evaluated from left to right, so the sentence and the folder are read from
    // the result before the last element moves it away. The move must stay last.
    if (result.stopped) return {outcome_kind::stopped, stopped_sentence(result), result.folder, std::move(result)};
    return {outcome_kind::saved, success_sentence(), result.sheet, std::move(result)};
  } catch (const run_error& error) {
    return failure(kind_of(error.kind()), error.what(), error.path());
  } catch (const std::bad_alloc&) {
    return failure(outcome_kind::other,
                   translated("outcome", "The computer ran out of memory during the run. Close other programs and try again."));
  } catch (const std::filesystem::filesystem_error& error) {
    // Reached by a file-system exception that was not turned into a run_error on its way here;
    // path1() is the first path of the failed operation.
    return failure(outcome_kind::file_system, file_failure_message("use", error.path1(), error.code()), error.path1());
  } catch (const std::exception& error) {
    //: %1 is the program's own description of the failure, in English.
    return failure(outcome_kind::other, filled(translated("outcome", "The run failed unexpectedly: %1"), {error.what()}));
  }
}

}  // namespace tagharvest
