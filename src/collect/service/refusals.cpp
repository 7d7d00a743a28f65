// The sentences for the service's and the network's refusals.
#include "collect/service/refusals.hpp"

#include <algorithm>

#include "collect/base/translation.hpp"

namespace tagharvest {

// refuse() passes this text as %2 into two of its sentences, so it is translated on its own and
// must read as whole sentences that can follow either of them. It names the menu command and the
// command-line option literally, so renaming either means changing this text too.
std::string collect_from_your_browser() {
  return translated("refusals",
                    "You can still collect it from what your own browser received: open the hashtag's page in your "
                    "browser, save it as a browser capture (a HAR file) and import that (\"Import browser capture\u2026\" in the "
                    "window, --from-capture on the command line; the README says how).");
}

// Turns a bare verdict into an error kind and a sentence, and throws on every path. The scheduler
// throws service_refusal with the verdict alone because it has no hashtag; the tag enters here.
[[noreturn]] void refuse(verdict meaning, const std::string& tag) {
  switch (meaning) {
    case verdict::blocked:
      throw run_error(error_kind::blocked,
                      translated("refusals",
                                 "The service has flagged this network and refuses its requests for now. "
                                 "Try again much later, for instance tomorrow."));
    // The values fill the marks by position: the tag is %1 and the advice %2, so a translation may
    // put them in another order, but this list may not change alone.
    case verdict::login_required:
      //: %1 is the hashtag; %2 says how to collect it from the browser instead.
      throw run_error(error_kind::login_required,
                      filled(translated("refusals",
                                        "The service shows #%1 only to signed-in users right now. "
                                        "Tagharvest works without an account, so it cannot list this hashtag itself. %2"),
                             {tag, collect_from_your_browser()}));
    // Both verdicts get the kind retired, since the answer does not tell them apart. In these
    // sentences error_kind::not_found is left to hashtag_not_found().
    case verdict::retired:
    case verdict::not_found:
      //: %1 is the hashtag; %2 says how to collect it from the browser instead.
      throw run_error(error_kind::retired,
                      filled(translated("refusals",
                                        "The service did not find the hashtag \"%1\", or it has retired the "
                                        "interface that Tagharvest uses; the two cannot be told apart. %2"),
                             {tag, collect_from_your_browser()}));
    // The scheduler throws this verdict only after a request has used up its transient retries,
    // hence "keeps failing".
    case verdict::transient:
      throw run_error(error_kind::unreachable,
                      translated("refusals",
                                 "Cannot reach the service: it keeps failing. Check the connection and try again later."));
    case verdict::ok:  // no refusal: the callers never pass it
    case verdict::rate_limited:  // rate_limited() says it, with the wait
    case verdict::bad_response:
      throw run_error(error_kind::bad_response,
                      translated("refusals", "The service answered in a form Tagharvest does not understand."));
  }
  // Reached only with a value that no case above names. A [[noreturn]] function must not run off
  // its end, so this throw has to stay.
  throw run_error(error_kind::bad_response,
                  translated("refusals", "The service answered in a form Tagharvest does not understand."));
}

// An empty tag has its own sentence, as the other would show a pair of empty quotes. Both carry
// the same kind, so only the text tells them apart.
[[noreturn]] void hashtag_not_found(const std::string& tag) {
  if (tag.empty()) throw run_error(error_kind::not_found, translated("refusals", "Type a hashtag to search for; it is empty."));
  //: %1 is the hashtag.
  throw run_error(error_kind::not_found, filled(translated("refusals", "The service does not know the hashtag \"%1\"."), {tag}));
}

// The wait is rounded up to whole minutes, and to one at least: 61 seconds gives 2, and 0 gives 1
// rather than "0 minutes".
[[noreturn]] void rate_limited(std::chrono::milliseconds last_wait) {
  const auto minutes = std::max<long long>(1, std::chrono::ceil<std::chrono::minutes>(last_wait).count());
  // Exactly 120 minutes is still told in minutes; one millisecond more rounds up to 121 and gets
  // the sentence in hours.
  if (minutes > 120) {
    throw run_error(error_kind::rate_limited,
                    translated("refusals", "The service asks us to slow down. Try again later, in a few hours."));
  }
  // The narrowing loses nothing, because minutes is between 1 and 120 here.
  const int wait = static_cast<int>(minutes);  // lupdate reads a plain name as the count
  throw run_error(error_kind::rate_limited,
                  translated("refusals", "The service asks us to slow down. Try again in about %n minute(s).", nullptr, wait));
}

// The sentence gives no cause, so wait_after_failure() logs the transport's own words before it
// calls this.
[[noreturn]] void service_unreachable() {
  throw run_error(error_kind::unreachable,
                  translated("refusals", "Cannot reach the service. Check the connection and try again."));
}

// Returns the error instead of throwing it, so that the scheduler can log the cause first. It is
// asked before any retry is considered: a value ends the run at once, and nothing leaves the
// failure to the retry rules.
std::optional<run_error> network_refusal(const transport_error& error) {
  switch (error.why()) {
    case transport_error::reason::secure_connection_failed:
      //: %1 is the network library's own description of the failure, in English.
      return run_error(error_kind::unreachable,
                       filled(translated("refusals",
                                         "The secure connection to the service failed (%1); a proxy or firewall that "
                                         "inspects secure connections can cause this. Ask your IT department whether "
                                         "Tagharvest may reach the service."),
                              {error.what()}));
    case transport_error::reason::proxy_refused:
      return run_error(error_kind::unreachable,
                       translated("refusals",
                                  "The proxy server of this network refused to let Tagharvest through: it asks for a "
                                  "sign-in that your Windows account did not satisfy. Ask your IT department to let "
                                  "Tagharvest use the proxy."));
    // Each reason is named instead of using a default, so a compiler can warn when a new one has
    // no case here.
    case transport_error::reason::no_connection:  // tried again, then the service is unreachable
    case transport_error::reason::other:
    case transport_error::reason::timed_out:
    case transport_error::reason::interrupted:
    case transport_error::reason::too_large:  // the answer's or the file's own sentence
    case transport_error::reason::file_failed:
    case transport_error::reason::stopped:
      return std::nullopt;
  }
  return std::nullopt;
}

// Shown for the single two-second wait while the service has not answered anything yet; after a
// first answer, connection_retry_notice() takes its place.
std::string offline_retry_notice() { return translated("refusals", "Cannot reach the service; trying again"); }

// These waits and those of trouble_retry_notice() draw on one count per request, so mixed failures
// do not get extra tries.
std::string connection_retry_notice() { return translated("refusals", "The connection failed; trying again"); }

std::string slow_down_notice() { return translated("refusals", "The service asks us to slow down"); }

std::string trouble_retry_notice() { return translated("refusals", "The service is having trouble; trying again"); }

std::string download_retry_notice() { return translated("refusals", "A download failed; trying again"); }

// Like the other media errors below, this is returned, not thrown: the caller decides what one
// file's failure means.
run_error media_address_refused(const std::string& name) {
  //: %1 is the name of a file.
  return run_error(error_kind::bad_response,
                   filled(translated("refusals", "The service gave a media address that Tagharvest does not fetch, for %1."),
                          {name}));
}

run_error media_too_large(const std::string& name) {
  //: %1 is the name of a file.
  return run_error(error_kind::bad_response,
                   filled(translated("refusals", "The service offered %1 larger than any of its pictures or "
                                                 "videos, so it was not saved."),
                          {name}));
}

run_error media_connection_failed(const std::string& name) {
  //: %1 is the name of a file.
  return run_error(error_kind::unreachable,
                   filled(translated("refusals", "Could not download %1: the connection failed."), {name}));
}

run_error media_too_many_redirects(const std::string& name) {
  //: %1 is the name of a file.
  return run_error(error_kind::unreachable,
                   filled(translated("refusals", "Could not download %1: too many redirects."), {name}));
}

// The kind is the same as for a failed connection, so the status can be read only in the text.
run_error media_refused(const std::string& name, long status) {
  //: %1 is the name of a file; %2 an HTTP status code, such as 404.
  return run_error(error_kind::unreachable,
                   filled(translated("refusals", "Could not download %1: the service answered HTTP %2."),
                          {name, std::to_string(status)}));
}

}  // namespace tagharvest
