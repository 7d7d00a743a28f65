// The languages the programs speak, and the one a person gets: the system's (Windows' display
// language, LANGUAGE/LC_ALL/LC_MESSAGES/LANG elsewhere) or the one chosen in Options, English
// when we do not have it. Both front ends use it; the core learns the language through base's
// use_language() and never sees Qt.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tagharvest {

/// A language that the programs carry, by its code in the translations' file names.
struct shipped_language {
  const char* code;         ///< "de", "pt_BR", "zh_CN"
  const char* native_name;  ///< as its speakers write it, for the Options' list
  bool right_to_left = false;
};

/// English first, then every language we translate into.
std::span<const shipped_language> shipped_languages();

/// The code of the language to use: `chosen` when we ship it (an empty `chosen` means the
/// system's), otherwise the first of `system_languages` (a locale's uiLanguages(), most wanted
/// first) that we ship; "en" when there is none. Portuguese of any country gets Brazilian
/// Portuguese, and Chinese written in simplified characters Simplified Chinese.
std::string language_to_use(std::string_view chosen, const QStringList& system_languages);

/// The language in use: its translations, ours and Qt's own of its standard dialogs, loaded from
/// inside the program, and its conventions for numbers, dates and sizes.
class person_language {
 public:
  /// Loads `code` (one of shipped_languages()) and makes it the core's language.
  explicit person_language(const std::string& code);
  ~person_language();
  person_language(const person_language&) = delete;
  person_language& operator=(const person_language&) = delete;

  /// Also the language of Qt's tr() and of its dialogs, and the default locale; needs the
  /// application to exist. The window sets the layout's direction from right_to_left().
  void use_in_application();

  const std::string& code() const { return code_; }
  bool right_to_left() const;
  const QLocale& locale() const { return locale_; }

 private:
  std::string code_;
  QLocale locale_;
  std::unique_ptr<QTranslator> ours_;
  std::unique_ptr<QTranslator> qt_dialogs_;
};

}  // namespace tagharvest
