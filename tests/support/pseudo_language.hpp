// A made-up language that shows, on every window, which texts go through the translations and
// whether a longer language has room: each text of the translation files bracketed "[…]", its
// Latin letters accented and 40 % longer. A text shown without brackets skipped tr() or
// translated() (or hides where lupdate cannot see it); a bracket cut off is a text without room.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <tuple>

#include <QString>
#include <QTranslator>

#include "collect/base/translation.hpp"

namespace tagharvest::testing {

/// The pseudo form of `source`: each line that holds text "[…]", its Latin letters accented, and
/// 40 % longer with filler words inside the brackets. %1..%9, %L1..%L9, %n and %Ln stay as they
/// are, and so does the letter after an "&" (its mnemonic). With a count `n` >= 0, the English
/// plural "(s)" becomes the singular or the plural, as the English form makes it.
///
///     pseudo_text("Saved %1 posts") == "[Šáváð %1 þøšţš ļøñ]"
QString pseudo_text(const QString& source, int n = -1);

/// The pseudo-language of one translation file (any translations/tagharvest_<code>.ts: they all
/// hold the same texts). As a QTranslator it translates the texts that file holds, and Qt's own
/// texts that Qt's translations shipped beside ours hold (its dialogs' standard buttons); every
/// other text stays English.
class pseudo_language : public QTranslator {
 public:
  /// Reads `ts_file`; texts() is 0 when it cannot be read.
  explicit pseudo_language(const QString& ts_file);
  ~pseudo_language() override;

  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override;
  bool isEmpty() const override { return texts_.empty(); }

  /// How many texts the file holds.
  std::size_t texts() const { return texts_.size(); }

  /// The same language for the core, to hand to use_language(): the core's sentences that the
  /// file holds in their pseudo form, with their counts filled in.
  tagharvest::language for_core() const;

 private:
  using key = std::tuple<std::string, std::string, std::string>;  // context, source, disambiguation
  bool holds(const char* context, const char* source, const char* disambiguation) const;

  std::set<key> texts_;
  std::unique_ptr<QTranslator> qt_own_;
};

}  // namespace tagharvest::testing
