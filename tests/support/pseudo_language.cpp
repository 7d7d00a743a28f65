// The pseudo-language: the translation file's texts, and their bracketed, accented, longer form.
#include "support/pseudo_language.hpp"

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QXmlStreamReader>

namespace tagharvest::testing {
namespace {

// Accents that keep each letter recognisable and that the usual sans-serif fonts draw; the
// capitals' accents reach above the capital height, where a line cut at the top shows first.
const QString plain_letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString accented_letters = QStringLiteral(u"áƀçďëƒğĥíĵķļmñøþqŕšţüvŵxýžÁBÇĎËFĞĤÍĴĶĻMÑØPQŔŠŢÜVŴXÝŽ");

QChar accented(QChar letter) {
  const qsizetype at = plain_letters.indexOf(letter);
  return at < 0 ? letter : accented_letters[at];
}

// `count` characters of filler words: spaces between them, so that a wrapping label can wrap the
// longer text as it would wrap a real one. A short padding is dots, so the text ends in neither a
// space nor half a word.
QString padding(int count) {
  if (count <= 2) return QString(count, QChar(0x00B7));
  const QString words = QStringLiteral(u" ļøñğëŕ ţëxţ ƒøŕ ëvëŕý ļáñğüáğë");
  QString pad;
  while (pad.size() < count) pad += words;
  pad.truncate(count);
  if (pad.endsWith(QLatin1Char(' '))) pad.back() = QChar(0x00B7);
  return pad;
}

// The length of a placeholder at `at` ("%1", "%L1", "%n", "%Ln"), or 0.
qsizetype placeholder_length(const QString& text, qsizetype at) {
  if (text[at] != QLatin1Char('%') || at + 1 >= text.size()) return 0;
  qsizetype next = at + 1;
  if (text[next] == QLatin1Char('L') && next + 1 < text.size()) ++next;
  const QChar kind = text[next];
  return (kind == QLatin1Char('n') || (kind >= QLatin1Char('1') && kind <= QLatin1Char('9'))) ? next - at + 1 : 0;
}

QString pseudo_line(const QString& line) {
  qsizetype first = 0;
  while (first < line.size() && line[first].isSpace()) ++first;
  if (first == line.size()) return line;  // an empty line stays empty
  qsizetype end = line.size();
  while (line[end - 1].isSpace()) --end;
  const QString text = line.mid(first, end - first);
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (const qsizetype length = placeholder_length(text, i)) {
      shown += text.mid(i, length);
      i += length - 1;
    } else if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
      shown += text.mid(i, 2);  // "&&" or the mnemonic's letter, which a keyboard has
      ++i;
    } else {
      shown += accented(text[i]);
    }
  }
  const int longer = static_cast<int>(std::ceil(0.4 * static_cast<double>(text.size())));
  return line.left(first) + QLatin1Char('[') + shown + padding(longer) + QLatin1Char(']') + line.mid(end);
}

QString with_plural(QString source, int n) {
  if (n >= 0) source.replace(QStringLiteral("(s)"), n == 1 ? QString() : QStringLiteral("s"));
  return source;
}

}  // namespace

QString pseudo_text(const QString& source, int n) {
  QStringList lines = with_plural(source, n).split(QLatin1Char('\n'));
  for (QString& line : lines) line = pseudo_line(line);
  return lines.join(QLatin1Char('\n'));
}

pseudo_language::pseudo_language(const QString& ts_file) {
  QFile file(ts_file);
  if (file.open(QIODevice::ReadOnly)) {
    QXmlStreamReader ts(&file);
    std::string context;
    while (!ts.atEnd()) {
      if (ts.readNext() != QXmlStreamReader::StartElement) continue;
      if (ts.name() == QLatin1String("name")) {
        context = ts.readElementText().toStdString();
        continue;
      }
      if (ts.name() != QLatin1String("message")) continue;
      std::string source, comment;
      while (!ts.atEnd() && !(ts.readNext() == QXmlStreamReader::EndElement && ts.name() == QLatin1String("message"))) {
        if (!ts.isStartElement()) continue;
        if (ts.name() == QLatin1String("source")) source = ts.readElementText().toStdString();
        if (ts.name() == QLatin1String("comment")) comment = ts.readElementText().toStdString();
      }
      texts_.insert({context, source, comment});
    }
  }
  // Qt's own translation of its dialogs, which the programs carry beside ours, tells which of
  // Qt's texts a person reads in their language.
  qt_own_ = std::make_unique<QTranslator>();
  if (!qt_own_->load(QStringLiteral(":/translations/qtbase_de.qm")) &&
      !qt_own_->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    qt_own_.reset();
  }
}

pseudo_language::~pseudo_language() = default;

bool pseudo_language::holds(const char* context, const char* source, const char* disambiguation) const {
  const std::string where = context ? context : "";
  const std::string text = source ? source : "";
  // As a .qm lookup does: the text with its disambiguation, else the text alone.
  return texts_.contains({where, text, disambiguation ? disambiguation : ""}) || texts_.contains({where, text, ""});
}

QString pseudo_language::translate(const char* context, const char* source, const char* disambiguation, int n) const {
  if (!source || !*source) return {};
  if (holds(context, source, disambiguation)) return pseudo_text(QString::fromUtf8(source), n);
  if (qt_own_ && !qt_own_->translate(context, source, disambiguation, n).isEmpty()) {
    return pseudo_text(QString::fromUtf8(source), n);
  }
  return {};
}

language pseudo_language::for_core() const {
  tagharvest::language core;
  core.translate = [this](const char* context, const char* source, const char* disambiguation, int n) {
    if (!source || !holds(context, source, disambiguation)) return std::string{};
    QString text = pseudo_text(QString::fromUtf8(source), n);
    if (n >= 0) {
      text.replace(QStringLiteral("%Ln"), QLocale().toString(n));
      text.replace(QStringLiteral("%n"), QString::number(n));
    }
    return text.toStdString();
  };
  core.number = [](std::int64_t number) { return QLocale().toString(static_cast<qlonglong>(number)).toStdString(); };
  return core;
}

}  // namespace tagharvest::testing
