// The run's options that the window keeps out of the way: only new posts, the kind, the days and
// the files beside the sheet, chosen in a small dialog and remembered for the user.
#pragma once

#include <QDialog>
#include <QString>

#include "collect/run/post_filters.hpp"
#include "collect/run/scrape.hpp"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QSettings;

namespace tagharvest {

/// What the options dialog chooses.
struct collection_options {
  bool only_new = false;
  filter_choices filters;
  export_choices exports;
  bool report = true;  ///< the report page beside the sheet
  bool any_caption = false;  ///< an import takes posts whose captions lack the hashtag too
  bool operator==(const collection_options&) const = default;
};

/// The options remembered in `settings`; defaults for what is missing or cannot be read.
collection_options load_collection_options(QSettings& settings);
/// Remembers `options` in `settings`.
void save_collection_options(QSettings& settings, const collection_options& options);

/// The language chosen in Options: a code of shipped_languages(), or empty for the system's.
QString remembered_language(const QSettings& settings);
/// Remembers `code` (empty: the system's language).
void remember_language(QSettings& settings, const QString& code);

/// The one line under START that says which options are set ("Only new posts · only videos ·
/// from 2026-01-01 · also CSV"), or an empty text when none is.
QString options_summary(const collection_options& options);

/// The dialog: a box for only new posts, a choice of kind, two optional days and two boxes for
/// the extra files.
class options_dialog : public QDialog {
  Q_OBJECT

 public:
  /// `language`: the code chosen so far, empty for the system's language.
  explicit options_dialog(const collection_options& options, const QString& language = {}, QWidget* parent = nullptr);

  /// The options as the dialog shows them now.
  collection_options chosen() const;
  /// The language as the dialog shows it now: a code, or empty for the system's.
  QString chosen_language() const;

  QCheckBox* only_new_box() const { return only_new_; }
  QCheckBox* report_box() const { return report_; }
  QComboBox* kind_box() const { return kind_; }
  QCheckBox* since_box() const { return since_on_; }
  QDateEdit* since_date() const { return since_; }
  QCheckBox* until_box() const { return until_on_; }
  QDateEdit* until_date() const { return until_; }
  QCheckBox* csv_box() const { return csv_; }
  QCheckBox* json_box() const { return json_; }
  QCheckBox* any_caption_box() const { return any_caption_; }
  QComboBox* language_box() const { return language_; }

 private:
  QCheckBox* only_new_ = nullptr;
  QComboBox* kind_ = nullptr;
  QCheckBox* report_ = nullptr;
  QCheckBox* any_caption_ = nullptr;
  QCheckBox* since_on_ = nullptr;
  QDateEdit* since_ = nullptr;
  QCheckBox* until_on_ = nullptr;
  QDateEdit* until_ = nullptr;
  QCheckBox* csv_ = nullptr;
  QCheckBox* json_ = nullptr;
  QComboBox* language_ = nullptr;
};

}  // namespace tagharvest
