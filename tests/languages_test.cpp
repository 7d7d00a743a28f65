/*
 * Checks how the interface language is picked, that the translations are built in, and how numbers
 * are written in each language. The pick is a plain function of a stored choice and the system's
 * list of wishes. The last test relies on scope: a person_language object keeps its language in
 * force while it lives, and number_text and language_code, which are not told a language, follow
 * it.
 */
#include "languages/languages.hpp"

#include <gtest/gtest.h>

#include <QFile>
#include <QTranslator>

#include "collect/base/translation.hpp"

namespace tagharvest {
namespace {

TEST(languages, the_language_to_use_follows_the_choice_then_the_system) {
  const struct {
    const char* chosen;
    QStringList system;
    const char* expected;
  } cases[] = {
      {"", {"de-DE"}, "de"},
      {"", {"de-AT", "en-US"}, "de"},                // the country does not matter
      {"", {"pt-PT"}, "pt_BR"},                       // Portuguese of any country
      {"", {"zh-Hans-CN"}, "zh_CN"},
      {"", {"zh-Hant-TW", "ru-RU"}, "ru"},            // traditional characters: the next wish
      {"", {"fa-IR"}, "fa"},
      {"", {"en-GB", "de-DE"}, "en"},                 // English first is English
      {"", {"fr-FR"}, "en"},                          // a language we do not have
      {"", {"C"}, "en"},                              // LANG=C
      {"", {}, "en"},
      {"tr", {"de-DE"}, "tr"},                        // the Options' choice first
      {"xx", {"es-MX"}, "es"},                        // a choice we do not ship: the system's
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.chosen) + " / " + c.system.join(',').toStdString());
    EXPECT_EQ(language_to_use(c.chosen, c.system), c.expected);
  }
}

TEST(languages, every_shipped_language_is_carried_inside_with_qts_own_dialogs) {
  for (const auto& language : shipped_languages()) {
    const QString code = QString::fromLatin1(language.code);
    // English is passed over, so no translation file is demanded for it.
    if (code == QLatin1String("en")) continue;
    SCOPED_TRACE(language.code);
    QTranslator ours;
    EXPECT_TRUE(ours.load(QStringLiteral(":/translations/tagharvest_%1.qm").arg(code)));
    QTranslator dialogs;
    // ASSERT, because a translator without its file answers with an empty text, and the next check
    // would only fail as an echo.
    ASSERT_TRUE(dialogs.load(QStringLiteral(":/translations/qtbase_%1.qm").arg(code)));
    EXPECT_FALSE(dialogs.translate("QPlatformTheme", "Cancel").isEmpty());
  }
}

TEST(languages, numbers_follow_the_language_and_english_returns_at_the_end) {
  {
    // The braces matter: the object must be gone before the number is written again, as 1.234.567
    // inside them and 1,234,567 after.
    const person_language german("de");
    EXPECT_EQ(number_text(1234567), "1.234.567");
  }
  EXPECT_EQ(number_text(1234567), "1,234,567");
  {
    const person_language persian("fa");
    EXPECT_TRUE(persian.right_to_left());
    EXPECT_EQ(number_text(1234), "\xDB\xB1\xD9\xAC\xDB\xB2\xDB\xB3\xDB\xB4");  // ۱٬۲۳۴
    EXPECT_EQ(language_code(), "fa");
    EXPECT_TRUE(tagharvest::right_to_left());
  }
  {
    const person_language brazilian("pt_BR");
    EXPECT_EQ(language_code(), "pt-BR");  // as a page's lang writes it
    EXPECT_FALSE(tagharvest::right_to_left());
  }
  EXPECT_EQ(language_code(), "en");
  // An unknown code is no error: the object reports the language it fell back to.
  const person_language unknown("xx");
  EXPECT_EQ(unknown.code(), "en");
  EXPECT_FALSE(unknown.right_to_left());
}

}  // namespace
}  // namespace tagharvest
