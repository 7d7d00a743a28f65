// What an answer of the service means: a refusal, a failure worth another try, or a body to read.
#include "collect/service/service_answers.hpp"

#include <algorithm>

#include "collect/net/url.hpp"
#include "collect/service/json_reading.hpp"
#include "collect/service/service_protocol.hpp"

namespace tagharvest {
namespace {

using namespace json_reading;

// Only the first character after white space counts. An empty or blank body is not HTML, so
// judge_answer calls it a bad response instead of a login page.
bool looks_like_html(std::string_view body) {
  const auto start = body.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && body[start] == '<';
}

bool starts_with_any(std::string_view path, auto&& prefixes) {
  return std::any_of(std::begin(prefixes), std::end(prefixes),
                     [&](std::string_view prefix) { return path.starts_with(prefix); });
}

// The order matters: the blocked paths are tested first, then the login page. A target that cannot
// be parsed leaves the path empty and counts, like a redirect to "/", as a demand to log in. A
// redirect to anywhere else is not followed but judged a bad response.
verdict judge_redirect(const http_response& response) {
  const auto target = parse_url(response.location);
  const std::string path = target ? target->path : std::string{};
  if (starts_with_any(path, protocol::blocked_paths)) return verdict::blocked;
  if (path.empty() || path == "/" || path.starts_with(protocol::login_path)) return verdict::login_required;
  return verdict::bad_response;
}

// Returns nothing when the body holds no refusal, and judge_answer then goes on to the status. The
// blocked signs come before the 401 and 403 test, so a 403 carrying "checkpoint_required" is
// blocked, not login_required.
std::optional<verdict> judge_json_refusal(const json& body, long status) {
  const std::string message = text_or_empty(find(body, {"message"}));
  if (std::ranges::find(protocol::blocked_messages, message) != protocol::blocked_messages.end()) {
    return verdict::blocked;
  }
  if (find(body, {"checkpoint_url"})) return verdict::blocked;
  if (status == 401 || status == 403) return verdict::login_required;
  // The type is tested before the value is read, since reading a boolean from another JSON type
  // throws.
  const json* require_login = find(body, {"require_login"});
  if ((require_login && require_login->is_boolean() && require_login->get<bool>()) ||
      message == protocol::login_message) {
    return verdict::login_required;
  }
  return std::nullopt;
}

// One matching entry in the "errors" list is enough. A code that is not an integer, such as one
// written as a string, does not match.
bool has_retired_query_error(const json& body) {
  const json* errors = find(body, {"errors"});
  if (!errors || !errors->is_array()) return false;
  return std::any_of(errors->begin(), errors->end(), [](const json& error) {
    const json* code = find(error, {"code"});
    return code && code->is_number_integer() && code->get<long>() == protocol::retired_query_code;
  });
}

}  // namespace

std::string_view verdict_name(verdict meaning) {
  switch (meaning) {
    case verdict::ok: return "ok";
    case verdict::blocked: return "blocked";
    case verdict::login_required: return "login required";
    case verdict::rate_limited: return "rate limited";
    case verdict::not_found: return "not found";
    case verdict::transient: return "passing failure";
    case verdict::retired: return "retired";
    case verdict::bad_response: return "not understood";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so compilers that
  // warn about unhandled enumerators can point out a new verdict without a name.
  return "unknown";
}

bool nested_deeper_than(std::string_view body, int depth) {
  int open = 0;
  bool in_text = false;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (in_text) {
      if (c == '\\') ++i;  // the escaped character is text too
      else if (c == '"') in_text = false;
    } else if (c == '"') {
      in_text = true;
    } else if (c == '[' || c == '{') {
      // The count is compared as each bracket opens, so the rest of the body is not read once the
      // limit is passed. With a depth of 1, "[[1]]" returns true at the second bracket; with a
      // depth of 2 it returns false.
      if (++open > depth) return true;
    } else if (c == ']' || c == '}') {
      --open;
    }
  }
  return false;
}

namespace {

// The value of the four hexadecimal digits at `at`, or -1.
int hex_value(std::string_view text, std::size_t at) {
  // Fewer than four characters left gives -1, which is neither kind of surrogate, so an escape cut
  // off at the end of the text stays as it is.
  if (at + 4 > text.size()) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + 4; ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return -1;
    // For "d83d" the value grows 13, 216, 3459, 55357, which is 0xD83D, a high surrogate.
    value = value * 16 + digit;
  }
  return value;
}

bool is_high_surrogate(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The answer's JSON, or a discarded value. One broken character (a caption cut inside an
// emoji by whoever wrote it) must not make a whole page unreadable, so an answer that does not
// parse is read once more with its lone surrogates replaced.
json parse_answer(const std::string& body) {
  json parsed = json::parse(body, nullptr, false);
  if (!parsed.is_discarded() || body.find("\\u") == std::string::npos) return parsed;
  std::string mended = body;
  replace_lone_surrogates(mended);
  // Nothing was replaced, so parsing the same text again would fail in the same way.
  if (mended == body) return parsed;
  return json::parse(mended, nullptr, false);
}

}  // namespace

void replace_lone_surrogates(std::string& text) {
  std::size_t at = text.find('\\');
  while (at != std::string::npos && at + 1 < text.size()) {
    if (text[at + 1] != 'u') {  // another escape, an escaped backslash among them
      // Skipping both characters keeps the second backslash of an escaped pair from being taken
      // for the start of a new escape.
      at = text.find('\\', at + 2);
      continue;
    }
    const int unit = hex_value(text, at + 2);
    // The second escape fills positions at + 6 to at + 11, so the size test has to come before
    // those characters are read.
    if (is_high_surrogate(unit) && at + 11 < text.size() && text[at + 6] == '\\' && text[at + 7] == 'u' &&
        is_low_surrogate(hex_value(text, at + 8))) {
      at = text.find('\\', at + 12);  // a whole pair
      continue;
    }
    if (is_high_surrogate(unit) || is_low_surrogate(unit)) text.replace(at + 2, 4, "fffd");
    at = text.find('\\', at + 2);
  }
}

judged_answer judge_answer(const http_response& response, bool expect_json) {
  const long status = response.status;
  // A redirect is settled by its target alone; its body is neither measured nor parsed.
  if (status >= 300 && status < 400) return {judge_redirect(response), {}};
  // Reading an answer nested without end would recurse once per level; none of the service's
  // own goes past 15.
  if (nested_deeper_than(response.body, max_answer_depth)) return {verdict::bad_response, {}};

  json body = parse_answer(response.body);
  if (!body.is_discarded()) {
    // A refusal in the body comes before the status, so a 429 that says "feedback_required" is
    // judged blocked, not rate limited.
    if (auto refusal = judge_json_refusal(body, status)) return {*refusal, {}};
  } else if (status == 401 || status == 403) {
    return {verdict::login_required, {}};
  }
  if (status == 429) return {verdict::rate_limited, {}};
  if (status == 404) return {verdict::not_found, {}};
  if (status >= 500) return {verdict::transient, {}};
  // The statuses handled above are gone by now, so this catches the remaining ones outside 200 to
  // 299, such as 400 or 410.
  if (status < 200 || status >= 300) return {verdict::bad_response, {}};
  if (!expect_json) return {verdict::ok, {}};
  if (body.is_discarded()) {
    return {looks_like_html(response.body) ? verdict::login_required : verdict::bad_response, {}};
  }
  // This needs a parsed body with a 2xx status: the service reports a rejected query inside an
  // answer that otherwise looks successful.
  if (has_retired_query_error(body)) return {verdict::retired, {}};
  return {verdict::ok, std::move(body)};
}


}  // namespace tagharvest
