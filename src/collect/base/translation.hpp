// The texts a person reads, in their language. The core is written in English and holds no
// translations: a front end that has them hands the core a translation at its start, before any
// run, and every sentence of the core goes through translated().
//
//     translated("outcome", "Stopped before any post was saved.")
//     translated("outcome", "%Ln post(s) saved", nullptr, posts)      // a count: its plural forms
//     filled(translated("files", "Cannot write %1."), {utf8_from_path(path)})
//
// The calls have the form of Qt's QCoreApplication::translate, so that Qt's lupdate finds every
// text in the core as it finds the window's (`-tr-function-alias translate+=translated`). A text
// with a count names it %n, or %Ln for the number in the language's own digits and grouping; its
// English plural is written "(s)", which the English form turns into "" or "s".
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tagharvest {

/// What a front end hands the core: a text's form in the person's language (empty when it has
/// none) and a number written as that language writes it.
struct language {
  /// The translation of `source` in `context`; for a count `n` >= 0, the plural form for n with
  /// its %n and %Ln filled in. Empty when there is no translation.
  std::function<std::string(const char* context, const char* source, const char* disambiguation, int n)> translate;
  /// `number` in the language's digits, with its grouping.
  std::function<std::string(std::int64_t number)> number;
  /// The language's BCP 47 tag ("de", "pt-BR", "fa"), which a page written in it names as its
  /// own, so that a browser shows it with the language's fonts and conventions.
  std::string code = "en";
  /// Whether the language is written from right to left.
  bool right_to_left = false;
};

/// Makes `chosen` the language of every text from now on. Called once, before any run starts:
/// the runs read it from their own threads.
void use_language(language chosen);

/// The person's form of `source`; English (the source itself) when no language is in use or it
/// has no translation. With a count `n` >= 0, %n becomes n and %Ln n in the language's digits.
std::string translated(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);

/// `source` in English with its count filled in: "(s)" gone for one, "s" otherwise; %n plain and
/// %Ln grouped by thousands with commas.
std::string english_form(std::string_view source, int n);

/// `number` as the person's language writes it (English: 12,345).
std::string number_text(std::int64_t number);

/// The BCP 47 tag of the language in use: "en" when none is, or when it names none.
std::string language_code();

/// Whether the language in use is written from right to left.
bool right_to_left();

/// `text` with %1 to %9 replaced by `values` in order, each once and in one pass, so that a value
/// that holds "%2" stays as it is.
std::string filled(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace tagharvest
