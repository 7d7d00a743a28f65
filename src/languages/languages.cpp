/*
 * Chooses one of a fixed table of languages and puts it to use. The choice is made from codes
 * alone; constructing the language object then loads its translation files and hands the core a
 * set of functions for texts and numbers. Those functions borrow a translator that the object
 * owns, so the object must outlive their use, and its destructor withdraws them first. Installing
 * the translators in Qt is a separate, later step that needs the application object.
 */
#include "languages/languages.hpp"

#include <QCoreApplication>

#include <algorithm>
#include <array>

#include "collect/base/translation.hpp"

namespace tagharvest {
namespace {

constexpr std::array<shipped_language, 8> languages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"pt_BR", "Português (Brasil)"},
    {"ru", "Русский"},
    {"zh_CN", "简体中文"},
    {"tr", "Türkçe"},
    {"fa", "فارسی", true},
}};

// The match is exact: "pt_BR" is found, while "pt" or "pt-BR" is not.
bool ships(std::string_view code) {
  return std::any_of(languages.begin(), languages.end(), [&](const auto& language) { return code == language.code; });
}

// The shipped language that a system language ("pt-PT", "zh-Hans-CN", "de-AT") asks for, or "".
std::string shipped_code_of(const QString& system_language) {
  const QLocale locale(system_language);
  switch (locale.language()) {
    case QLocale::Portuguese: return "pt_BR";
    // An empty result for traditional characters lets language_to_use() go on to the person's next
    // language.
    case QLocale::Chinese: return locale.script() == QLocale::TraditionalHanScript ? "" : "zh_CN";
    case QLocale::C: return "";
    default: break;
  }
  // Only the language part is kept, so "de-AT" becomes "de". Table codes that carry a country
  // can't be reached this way and need their own case above.
  const std::string code = QLocale::languageToCode(locale.language()).toStdString();
  return ships(code) ? code : "";
}

// The locale whose conventions numbers follow: the system's when it is of the same language
// (a Swiss German keeps Swiss numbers), the language's own otherwise.
QLocale locale_of(const std::string& code) {
  const QLocale wanted(QString::fromStdString(code));
  const QLocale system = QLocale::system();
  return system.language() == wanted.language() ? system : wanted;
}

// Our translations' %n and %Ln, as QCoreApplication::translate fills them.
std::string with_count(QString text, int n, const QLocale& locale) {
  // A negative n means the text has no count, so its placeholders stay untouched.
  if (n >= 0) {
    text.replace(QStringLiteral("%Ln"), locale.toString(n));
    text.replace(QStringLiteral("%n"), QString::number(n));
  }
  return text.toStdString();
}

}  // namespace

std::span<const shipped_language> shipped_languages() { return languages; }

std::string language_to_use(std::string_view chosen, const QStringList& system_languages) {
  // A chosen code that is not in the table falls through to the system's languages.
  if (!chosen.empty() && ships(chosen)) return std::string(chosen);
  for (const QString& wanted : system_languages) {
    const QLocale locale(wanted);
    if (locale.language() == QLocale::English) return "en";  // English before any other we ship
    if (std::string code = shipped_code_of(wanted); !code.empty()) return code;
  }
  return "en";
}

// The members' order matters: locale_ is computed from code_, which must already hold its
// fallback.
person_language::person_language(const std::string& code)
    : code_(ships(code) ? code : "en"),
      locale_(code_ == "en" ? QLocale(QLocale::English, QLocale::UnitedStates) : locale_of(code_)) {
  if (code_ != "en") {
    ours_ = std::make_unique<QTranslator>();
    // After a failed load the pointer is null, and translate below answers with an empty string.
    if (!ours_->load(QStringLiteral(":/translations/tagharvest_%1.qm").arg(QString::fromStdString(code_)))) ours_.reset();
    qt_dialogs_ = std::make_unique<QTranslator>();
    if (!qt_dialogs_->load(QStringLiteral(":/translations/qtbase_%1.qm").arg(QString::fromStdString(code_)))) {
      qt_dialogs_.reset();
    }
  }
  const QTranslator* ours = ours_.get();
  const QLocale locale = locale_;
  language chosen;
  chosen.translate = [ours, locale](const char* context, const char* source, const char* disambiguation, int n) {
    if (!ours) return std::string{};
    const QString text = ours->translate(context, source, disambiguation, n);
    return text.isEmpty() ? std::string{} : with_count(text, n, locale);
  };
  chosen.number = [locale](std::int64_t number) { return locale.toString(static_cast<qlonglong>(number)).toStdString(); };
  chosen.code = code_;  // the page's lang: "pt-BR" where our files say "pt_BR"
  std::replace(chosen.code.begin(), chosen.code.end(), '_', '-');
  chosen.right_to_left = right_to_left();
  use_language(std::move(chosen));
}

person_language::~person_language() {
  // The core's functions hold a bare pointer to ours_, so they are replaced before the members are
  // destroyed.
  use_language({});
  if (QCoreApplication::instance()) {
    if (ours_) QCoreApplication::removeTranslator(ours_.get());
    if (qt_dialogs_) QCoreApplication::removeTranslator(qt_dialogs_.get());
  }
}

bool person_language::right_to_left() const {
  return std::any_of(languages.begin(), languages.end(),
                     [&](const auto& language) { return code_ == language.code && language.right_to_left; });
}

void person_language::use_in_application() {
  // Qt asks the translator installed last first, so ours takes precedence over Qt's own.
  if (qt_dialogs_) QCoreApplication::installTranslator(qt_dialogs_.get());
  if (ours_) QCoreApplication::installTranslator(ours_.get());
  QLocale::setDefault(locale_);
}

}  // namespace tagharvest
