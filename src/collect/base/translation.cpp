/*
 * Keeps one process-wide language and turns the core's English texts and numbers into what a
 * person reads. The front end's functions are asked first; where one is not set, or a translation
 * comes back empty, the English form is built here. The language is read without a lock, so it
 * must be set before other threads read it.
 */
#include "collect/base/translation.hpp"

#include <utility>

namespace tagharvest {
namespace {

language& language_in_use() {
  static language chosen;
  return chosen;
}

std::string grouped(std::int64_t number) {
  const bool negative = number < 0;
  std::string digits = std::to_string(number);
  if (negative) digits.erase(0, 1);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever a multiple of three digits is left: 12345 gets one at i = 2, with
    // three to go. The sign is off by now, so -123 cannot become -,123.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return negative ? "-" + text : text;
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement is not itself searched.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

void use_language(language chosen) { language_in_use() = std::move(chosen); }

std::string english_form(std::string_view source, int n) {
  std::string text(source);
  if (n < 0) return text;
  replace_all(text, "(s)", n == 1 ? "" : "s");
  replace_all(text, "%Ln", grouped(n));
  replace_all(text, "%n", std::to_string(n));
  return text;
}

std::string translated(const char* context, const char* source, const char* disambiguation, int n) {
  const language& chosen = language_in_use();
  if (chosen.translate) {
    std::string text = chosen.translate(context, source, disambiguation, n);
    if (!text.empty()) return text;
  }
  return english_form(source, n);
}

std::string number_text(std::int64_t number) {
  const language& chosen = language_in_use();
  return chosen.number ? chosen.number(number) : grouped(number);
}

std::string language_code() {
  const language& chosen = language_in_use();
  return chosen.code.empty() ? "en" : chosen.code;
}

bool right_to_left() { return language_in_use().right_to_left; }

std::string filled(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // For a character below '1' this wraps to a huge index; the digit test rejects it before use.
    const auto index = static_cast<std::size_t>(next - '1');
    if (text[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
      result += values.begin()[index];
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

}  // namespace tagharvest
