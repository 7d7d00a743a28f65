// The main window's runs: the options, START, an import of browser captures (chosen or dropped),
// Stop, and how a run's end is shown. Its canvas and the items on it: main_window_canvas.cpp.
#include "ui/main_window.hpp"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QDesktopServices>
#include <QUrl>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QLabel>
#include <QVBoxLayout>

#include "collect/run/inputs.hpp"
#include "collect/base/utf8_path.hpp"
#include "ui/canvas_items.hpp"
#include "ui/canvas_layout.hpp"
#include "ui/qt_text.hpp"
#include "ui/progress_view.hpp"
#include "ui/gradient.hpp"
#include "ui/resources.hpp"
#include "ui/window_size.hpp"

namespace tagharvest {
namespace {

const QString window_title = QStringLiteral("Tagharvest");

}  // namespace

// A run's words come partly from outside (a shortcode, a user name, a server's error text): they
// are shown as plain text, so that no markup in them can fetch an image or open a link.
void main_window::show_plain_message(QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, window_title, text, QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

main_window::main_window(run_function run, run_options options, run_log* log)
    : runs_(new run_controller(std::move(run), std::move(options), log, this)), log_(log) {
  connect(runs_, &run_controller::progressed, this, [this](const progress_event& event) { progress_->show(event); });
  connect(runs_, &run_controller::finished, this, &main_window::finish);
  connect(runs_, &run_controller::sheet_blocked, this, &main_window::ask_sheet_retry);
  setWindowTitle(window_title);
  resize(canvas_width, canvas_height);
  setup_scene();
  place_background();
  place_logo();
  place_texts();
  place_inputs();
  place_buttons();
  place_options();
  progress_ = new progress_view(*scene_, this);
  connect(progress_->stop_button(), &QPushButton::clicked, this, &main_window::stop);
  // Escape asks for Stop during a run, as the button does.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &main_window::stop);
}

main_window::~main_window() {
  closing_ = true;
  runs_->stop_and_wait();
}

namespace {

// The local .har files among dropped or chosen addresses.
std::vector<std::filesystem::path> capture_files(const QList<QUrl>& urls) {
  std::vector<std::filesystem::path> files;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) continue;
    const QString file = url.toLocalFile();
    if (file.endsWith(QStringLiteral(".har"), Qt::CaseInsensitive)) files.emplace_back(file.toStdU16String());
  }
  return files;
}

// The outcome's sentence and, a line each, what an import passed over and what to do.
QString with_notes(const run_outcome& outcome) {
  QString text = qt_text(outcome.sentence);
  if (outcome.result && !outcome.result->notes.empty()) text += QStringLiteral("\n");
  if (outcome.result) {
    for (const std::string& note : outcome.result->notes) text += QStringLiteral("\n") + qt_text(note);
  }
  return text;
}

}  // namespace

void main_window::apply_options(const collection_options& options) {
  runs_->options().report = options.report;
  runs_->options().only_new = options.only_new;
  runs_->options().filters = options.filters;
  runs_->options().exports = options.exports;
  runs_->options().any_caption = options.any_caption;
  const QString summary = options_summary(options);
  options_summary_->setText(summary);
  fit_options_summary();
  options_summary_->graphicsProxyWidget()->setVisible(!summary.isEmpty() && !runs_->running());
}

void main_window::edit_options() {
  if (runs_->running()) return;
  const run_options& current = runs_->options();
  QSettings settings;
  options_dialog dialog({current.only_new, current.filters, current.exports, current.report, current.any_caption},
                        remembered_language(settings), this);
  if (dialog.exec() != QDialog::Accepted) return;
  save_collection_options(settings, dialog.chosen());
  remember_language(settings, dialog.chosen_language());
  apply_options(dialog.chosen());
}

void main_window::set_running(bool running) {
  start_button_->setEnabled(!running);
  options_button_->setEnabled(!running);
  import_button_->setEnabled(!running);
  options_summary_->graphicsProxyWidget()->setVisible(!running && !options_summary_->text().isEmpty());
  download_limit_input_->setReadOnly(running);
  hashtag_input_->setReadOnly(running);
}

void main_window::start() {
  if (runs_->running()) return;
  const std::string hashtag_text = hashtag_input_->text().toStdString();
  const std::string limit_text = download_limit_input_->text().toStdString();
  progress_->begin(QString::fromStdString(clean_hashtag(hashtag_text)));
  set_running(true);
  runs_->start(hashtag_text, limit_text);
}

void main_window::choose_captures() {
  if (runs_->running()) return;
  const QStringList chosen = QFileDialog::getOpenFileNames(this, tr("Import browser capture"), QString(),
                                                           tr("Browser captures (*.har);;All files (*)"));
  std::vector<std::filesystem::path> captures;
  for (const QString& file : chosen) captures.emplace_back(file.toStdU16String());
  import_captures(captures);
}

void main_window::import_captures(const std::vector<std::filesystem::path>& captures) {
  if (runs_->running() || captures.empty()) return;
  const std::string hashtag_text = hashtag_input_->text().toStdString();
  const std::string limit_text = download_limit_input_->text().toStdString();
  progress_->begin(QString::fromStdString(clean_hashtag(hashtag_text)));
  set_running(true);
  runs_->start(hashtag_text, limit_text, captures);
}

void main_window::dragEnterEvent(QDragEnterEvent* event) {
  if (!runs_->running() && event->mimeData()->hasUrls() && !capture_files(event->mimeData()->urls()).empty()) {
    event->acceptProposedAction();
  }
}

void main_window::dropEvent(QDropEvent* event) {
  const auto captures = capture_files(event->mimeData()->urls());
  if (captures.empty() || runs_->running()) return;
  event->acceptProposedAction();
  import_captures(captures);
}

void main_window::stop() {
  if (!runs_->running()) return;
  runs_->stop();
  progress_->stopping();
}

void main_window::finish(const run_outcome& outcome) {
  progress_->end();
  set_running(false);
  if (closing_) return;
  // The console and the dialog say what the command line says for the same outcome; the run
  // controller has written it to the log.
  if (outcome.failed()) {
    std::cerr << "error: " << outcome.sentence << std::endl;
    QString text = qt_text(outcome.sentence);
    if (log_ && log_->writable()) {
      text += tr("\n\nThe details of this run are in the log %1.").arg(QString::fromStdU16String(log_->path().u16string()));
    }
    show_plain_message(QMessageBox::Warning, text);
    return;
  }
  const run_result& result = *outcome.result;
  if (outcome.kind == outcome_kind::stopped) {
    show_plain_message(QMessageBox::Information, with_notes(outcome));
    return;
  }
  // The console line and the dialog say the same; the dialog can open the hashtag's folder, and
  // its report page when the run wrote one.
  std::cout << outcome.sentence << std::endl;
  QMessageBox done(QMessageBox::Information, window_title, with_notes(outcome), QMessageBox::Ok, this);
  done.setTextFormat(Qt::PlainText);
  QPushButton* open_report = result.report.empty() ? nullptr : done.addButton(tr("Open report"), QMessageBox::ActionRole);
  QPushButton* open_folder = done.addButton(tr("Open folder"), QMessageBox::ActionRole);
  done.setEscapeButton(QMessageBox::Ok);  // Escape and closing the dialog mean OK
  done.exec();
  const auto open = [](const std::filesystem::path& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdU16String(std::filesystem::absolute(path).u16string())));
  };
  if (done.clickedButton() == open_folder) open(result.folder);
  if (open_report && done.clickedButton() == open_report) open(result.report);
}

// The run's files are saved and its rows kept: the person may close the sheet in the other
// program and try again, or give up and keep the earlier sheet.
void main_window::ask_sheet_retry(const QString& message) {
  if (closing_) {
    runs_->answer_sheet_retry(false);
    return;
  }
  QMessageBox box(QMessageBox::Warning, window_title,
                  message + tr("\n\nClose the spreadsheet in the other program, then press Retry. "
                                           "Cancel keeps the earlier spreadsheet; this run's files stay saved."),
                  QMessageBox::Retry | QMessageBox::Cancel, this);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Retry);
  runs_->answer_sheet_retry(box.exec() == QMessageBox::Retry);
}

void main_window::closeEvent(QCloseEvent* event) {
  // A run in progress stops as with Stop (the sheet keeps the posts completed), then the
  // program ends.
  closing_ = true;
  runs_->stop_and_wait();
  event->accept();
}

}  // namespace tagharvest
