// The options dialog and the options' place in the user's settings.
#include "ui/options_dialog.hpp"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStringList>
#include <QVBoxLayout>

#include "languages/languages.hpp"
#include "ui/qt_text.hpp"

namespace tagharvest {
namespace {

// The remembered days' form in the settings; the fields show them as the language writes a date.
const QString date_format = QStringLiteral("yyyy-MM-dd");
// Kept at the top level of the settings, outside the "options" group, so the code that reads or
// writes it must run when no group is open.
const QString language_key = QStringLiteral("language");

// The language's short form of a date, with the year in full: "17.12.2026", "2026/12/17".
QString shown_date_format() {
  // Some languages' short form has a two-digit year: "dd.MM.yy" becomes "dd.MM.yyyy" below. The
  // test for "yyyy" has to come first, because replacing "yy" in a format that already has four
  // would double it to eight.
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return format;
}

// The days a date filter takes, as the run says them.
QDate earliest_day() { return QDate::fromString(qt_text(first_day), date_format); }
QDate latest_day() { return QDate::fromString(qt_text(last_day), date_format); }

// A remembered day, or an empty text when the setting holds no day that a filter takes.
std::string remembered_day(const QSettings& settings, const QString& key) {
  // A missing key gives an empty text, which parses to an invalid day and so comes back as no day.
  const QString text = settings.value(key).toString();
  const QDate day = QDate::fromString(text, date_format);
  // Both ends of the range count as allowed. The parse refuses days that don't exist, such as
  // 2026-02-30, so a settings file edited by hand can't bring one into the filters.
  return day.isValid() && day >= earliest_day() && day <= latest_day() ? text.toStdString() : std::string{};
}

// A date field that starts on `day` when it is a real day, else on today.
QDateEdit* date_field(const std::string& day) {
  // An empty `day` means no limit is set; its date is invalid, and that decides both the starting
  // date and the enabled state below.
  const QDate date = QDate::fromString(qt_text(day), date_format);
  auto* field = new QDateEdit(date.isValid() ? date : QDate::currentDate());
  field->setDisplayFormat(shown_date_format());
  field->setDateRange(earliest_day(), latest_day());
  field->setCalendarPopup(true);
  // The enabled state also tells the dialog's constructor whether a day was given: it ticks the
  // checkbox beside the field from it.
  field->setEnabled(date.isValid());
  return field;
}

}  // namespace

// Each value falls back to a default when its key is missing, so a first start needs no settings.
// The group opened here must be closed again before returning, since callers go on using the same
// QSettings object for the language, which lies outside the group.
collection_options load_collection_options(QSettings& settings) {
  collection_options options;
  settings.beginGroup(QStringLiteral("options"));
  options.only_new = settings.value(QStringLiteral("only_new"), false).toBool();
  const QString kind = settings.value(QStringLiteral("kind")).toString();
  // A name that stands for no kind, including the empty text of a missing key, means no filter by
  // kind.
  options.filters.kind = media_kind_named(kind.toStdString()).value_or(media_kind::any);
  options.filters.since = remembered_day(settings, QStringLiteral("since"));
  options.filters.until = remembered_day(settings, QStringLiteral("until"));
  options.exports.csv = settings.value(QStringLiteral("csv"), false).toBool();
  options.exports.json = settings.value(QStringLiteral("json"), false).toBool();
  // The one switch that is on by default: without remembered settings a run writes the report
  // page, but neither CSV nor JSON.
  options.report = settings.value(QStringLiteral("report"), true).toBool();
  options.any_caption = settings.value(QStringLiteral("any_caption"), false).toBool();
  settings.endGroup();
  return options;
}

// Writes the same keys that load_collection_options reads; a new option needs a line in both. A
// day that isn't set is stored as an empty text, which loads as no day again.
void save_collection_options(QSettings& settings, const collection_options& options) {
  settings.beginGroup(QStringLiteral("options"));
  settings.setValue(QStringLiteral("only_new"), options.only_new);
  settings.setValue(QStringLiteral("kind"), qt_text(media_kind_name(options.filters.kind)));
  settings.setValue(QStringLiteral("since"), qt_text(options.filters.since));
  settings.setValue(QStringLiteral("until"), qt_text(options.filters.until));
  settings.setValue(QStringLiteral("csv"), options.exports.csv);
  settings.setValue(QStringLiteral("json"), options.exports.json);
  settings.setValue(QStringLiteral("report"), options.report);
  settings.setValue(QStringLiteral("any_caption"), options.any_caption);
  settings.endGroup();
  // Writes to the permanent storage now instead of leaving it to Qt's own later moment.
  settings.sync();
}

QString remembered_language(const QSettings& settings) {
  const QString code = settings.value(language_key).toString();
  for (const auto& language : shipped_languages()) {
    // Only a code that is among the shipped languages is returned. Anything else ends in the empty
    // text, which stands for the system's language.
    if (code == QLatin1String(language.code)) return code;
  }
  return {};
}

void remember_language(QSettings& settings, const QString& code) {
  if (code.isEmpty()) {
    // The system's language is remembered as the absence of the key, not as a code of its own.
    settings.remove(language_key);
  } else {
    settings.setValue(language_key, code);
  }
  settings.sync();
}

// The same words as the run's line in the report page and the log.
QString options_summary(const collection_options& options) {
  QStringList parts;
  for (const auto& part :
       chosen_options(options.only_new, options.filters, options.exports, options.report, options.any_caption)) {
    parts << qt_text(part);
  }
  // With no parts there is no first one to capitalise below. The main window hides its summary
  // line when this text is empty.
  if (parts.isEmpty()) return {};
  // Only the first letter of the whole line is raised: parts "a" and "b" give "A · b".
  parts.front()[0] = parts.front()[0].toUpper();
  return parts.join(QStringLiteral(" \u00B7 "));
}

// Fills the fields from the given values and saves nothing itself. The caller reads chosen() and
// chosen_language() after the dialog is accepted, so Cancel leaves the settings as they were.
options_dialog::options_dialog(const collection_options& options, const QString& language, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Options"));
  only_new_ = new QCheckBox(tr("Only posts that this hashtag's folder does not hold yet"));
  only_new_->setChecked(options.only_new);
  only_new_->setToolTip(tr("Goes on where the last such run was stopped, and lists the whole collection "
                           "in the spreadsheet"));

  kind_ = new QComboBox;
  // The order of these three entries must follow the values of media_kind, because the index is
  // cast to that type and back, here and in chosen().
  kind_->addItem(tr("Pictures and videos"));
  kind_->addItem(tr("Only pictures"));
  kind_->addItem(tr("Only videos"));
  kind_->setCurrentIndex(static_cast<int>(options.filters.kind));
  kind_->setToolTip(tr("A post of several items counts when all its items are of that kind"));

  since_on_ = new QCheckBox(tr("From"));
  since_ = date_field(options.filters.since);
  since_on_->setChecked(since_->isEnabled());
  until_on_ = new QCheckBox(tr("Until"));
  until_ = date_field(options.filters.until);
  until_on_->setChecked(until_->isEnabled());
  // Connected after the ticks are set: box and field already agree at this point, and from here
  // each toggle keeps them so.
  connect(since_on_, &QCheckBox::toggled, since_, &QDateEdit::setEnabled);
  connect(until_on_, &QCheckBox::toggled, until_, &QDateEdit::setEnabled);
  auto* days = new QHBoxLayout;
  days->addWidget(since_on_);
  days->addWidget(since_);
  days->addSpacing(12);
  days->addWidget(until_on_);
  days->addWidget(until_);
  days->addStretch();

  csv_ = new QCheckBox(tr("A CSV file for Excel (instagram_data.csv)"));
  csv_->setChecked(options.exports.csv);
  json_ = new QCheckBox(tr("A JSON file for scripts (instagram_data.json)"));
  json_->setChecked(options.exports.json);
  report_ = new QCheckBox(tr("A report page to open in a browser (tagharvest-report.html)"));
  report_->setChecked(options.report);
  auto* files = new QVBoxLayout;
  files->addWidget(csv_);
  files->addWidget(json_);
  files->addWidget(report_);

  any_caption_ = new QCheckBox(tr("Also posts whose caption does not carry the hashtag"));
  any_caption_->setChecked(options.any_caption);
  any_caption_->setToolTip(tr("A browser capture holds whatever the page showed; without this, an import takes only "
                              "the posts whose caption carries the hashtag"));

  // Each language by its own name, so that a person finds theirs whatever the window speaks now.
  language_ = new QComboBox;
  language_->addItem(tr("The system's language"), QString());
  for (const auto& shipped : shipped_languages()) {
    language_->addItem(QString::fromUtf8(shipped.native_name), QString::fromLatin1(shipped.code));
  }
  // findData gives -1 for a code that isn't in the list; max turns that into 0, the entry for the
  // system's language.
  language_->setCurrentIndex(std::max(0, language_->findData(language)));
  auto* language_note = new QLabel(tr("Tagharvest speaks the chosen language from its next start."));
  language_note->setWordWrap(true);
  auto* languages = new QVBoxLayout;
  languages->addWidget(language_);
  languages->addWidget(language_note);

  auto* form = new QFormLayout;
  form->setRowWrapPolicy(QFormLayout::WrapLongRows);
  form->addRow(only_new_);
  form->addRow(tr("Kind:"), kind_);
  form->addRow(tr("Days (UTC):"), days);
  form->addRow(tr("Also write:"), files);
  form->addRow(tr("Imports:"), any_caption_);
  form->addRow(tr("Language:"), languages);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // On a small screen at 150 %, in a language longer than English, the choices may need more
  // height than the screen has: they scroll then, rather than being squeezed until cut.
  auto* choices = new QWidget;
  auto* choices_layout = new QVBoxLayout(choices);
  choices_layout->setContentsMargins(0, 0, 0, 0);
  choices_layout->addLayout(form);
  auto* scroll = new QScrollArea;
  scroll->setWidget(choices);
  // Lets the choices take the width of the scroll area instead of staying at their own preferred
  // size.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll);
  // The buttons stand outside the scroll area, so OK and Cancel stay in view while the choices
  // scroll.
  layout->addWidget(buttons);
  // As large as the choices ask, within the screen's free area.
  const QSize wanted = choices->sizeHint() + QSize(layout->contentsMargins().left() + layout->contentsMargins().right() +
                                                       scroll->verticalScrollBar()->sizeHint().width(),
                                                   buttons->sizeHint().height() + layout->spacing() +
                                                       layout->contentsMargins().top() + layout->contentsMargins().bottom());
  const QScreen* shown_on = parent ? parent->screen() : QGuiApplication::primaryScreen();
  // A free area of 1280 x 720 leaves 1264 x 672, so a wanted 500 x 700 becomes 500 x 672:
  // boundedTo limits width and height separately. Without a screen the wanted size stands.
  const QSize room = shown_on ? shown_on->availableGeometry().size() - QSize(16, 48) : wanted;  // its frame
  resize(wanted.boundedTo(room));
}

// Empty for the first entry, which remember_language takes as the order to forget the remembered
// code.
QString options_dialog::chosen_language() const { return language_->currentData().toString(); }

collection_options options_dialog::chosen() const {
  collection_options options;
  options.only_new = only_new_->isChecked();
  options.filters.kind = static_cast<media_kind>(kind_->currentIndex());
  // Written in the settings' form, not the one shown in the field, so that remembered_day can read
  // it back in any language. An unticked box leaves the day empty, whatever date its field still
  // shows.
  if (since_on_->isChecked()) options.filters.since = since_->date().toString(date_format).toStdString();
  if (until_on_->isChecked()) options.filters.until = until_->date().toString(date_format).toStdString();
  // Filled by position: CSV first, then JSON.
  options.exports = {csv_->isChecked(), json_->isChecked()};
  options.report = report_->isChecked();
  options.any_caption = any_caption_->isChecked();
  return options;
}

}  // namespace tagharvest
