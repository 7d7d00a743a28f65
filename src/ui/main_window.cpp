// The main window: a 600 x 800 canvas (scaled down as window_size says on smaller screens), its
// items, and what a run shows on it.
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

constexpr int column_width = 240;   // room for a text centred in one of the two columns
constexpr int centred_width = 560;  // room for a text centred on the window
constexpr int summary_line = 20;    // the height of one line of the options' summary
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

void main_window::setup_scene() {
  scene_ = new QGraphicsScene(0, 0, canvas_width, canvas_height, this);
  canvas_ = new QGraphicsView(scene_, this);
  // The items keep their coordinates when the window grows: the scene stays at the top-left
  // corner, and the view's own background shows beyond it.
  canvas_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  canvas_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  canvas_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  canvas_->setFrameShape(QFrame::NoFrame);
  canvas_->setMinimumSize(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(canvas_);
}

void main_window::place_background() {
  scene_->addItem(new gradient_item(color_start, color_end, QSizeF(canvas_width, canvas_height)));
}

void main_window::place_logo() {
  const auto path = resource_path(logo_file);
  QImage logo;
  if (!logo.load(QString::fromStdU16String(path.u16string())) || logo.isNull()) {
    throw std::runtime_error("cannot open the logo " + utf8_from_path(path));
  }
  // Without its large rendition the logo is still drawn, only less sharp on scaled screens.
  QImage large(QString::fromStdU16String(resource_path(large_logo_file).u16string()));
  auto* item = new logo_item(logo, large);
  item->setPos(300 - logo.width() / 2.0, 125 - logo.height() / 2.0);
  scene_->addItem(item);
}

void main_window::place_texts() {
  const canvas_text texts[] = {
      {tr("Sorvane"), 300, 185, 16, true, QColor(0, 8, 24), centred_width},
      {window_title, 300, 250, 20, true, Qt::white, centred_width},
      {tr("Download Limit"), 175, 325, 16, true, Qt::white, column_width},
      {tr("Number of images to download"), 175, 350, 10, false, Qt::white, column_width},
      {tr("Hashtag Term To Search"), 425, 325, 16, true, Qt::white, column_width},
      {tr("Do not include the #"), 425, 350, 10, false, Qt::white, column_width},
  };
  for (const auto& text : texts) place_text(*scene_, text);
}

void main_window::place_inputs() {
  download_limit_input_ = new QLineEdit;
  hashtag_input_ = new QLineEdit;
  const canvas_widget inputs[] = {
      {download_limit_input_, 175, 387.5, 150, 25, tr("Download Limit"), tr("Number of images to download")},
      {hashtag_input_, 425, 387.5, 150, 25, tr("Hashtag Term To Search"), tr("Do not include the #")},
  };
  for (const auto& input : inputs) {
    auto* field = static_cast<QLineEdit*>(input.widget);
    field->setAlignment(Qt::AlignCenter);
    connect(field, &QLineEdit::returnPressed, this, &main_window::start);
    place_widget(*scene_, input);
  }
}

void main_window::place_buttons() {
  start_button_ = new QPushButton(tr("START"));
  // Flat, with its own border, so that no platform style shades the colour; dimmed during a run.
  start_button_->setStyleSheet(QStringLiteral(
      "QPushButton { background-color: #35CDFF; color: #000818; border: 1px solid #1C8FB8; }"
      "QPushButton:pressed { background-color: #1FB3E8; }"
      "QPushButton:disabled { background-color: #A9C7D3; color: #5B6B73; border-color: #8AA5B0; }"));
  connect(start_button_, &QPushButton::clicked, this, &main_window::start);
  place_widget(*scene_, {start_button_, 300, 550, 150, 25, tr("START"),
                         tr("Collects the posts of the hashtag, up to the download limit")});

  training_button_ = new QPushButton(tr("Training"));
  connect(training_button_, &QPushButton::clicked, this, [] { open_url_training(); });
  place_widget(*scene_, {training_button_, 500, 775, 125, 25, tr("Training"), tr("Opens the training page in your web browser")});
}

namespace {

// The flat, underlined look of the links under START.
QPushButton* link_button(const QString& text) {
  auto* link = new QPushButton(text);
  link->setFlat(true);
  link->setCursor(Qt::PointingHandCursor);
  link->setStyleSheet(QStringLiteral(
      "QPushButton { color: white; background: transparent; border: none; text-decoration: underline; }"
      "QPushButton:disabled { color: #C8D6DC; }"));
  link->setAttribute(Qt::WA_TranslucentBackground);
  return link;
}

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

// Under START, where nothing else is: links to the options and to an import of browser
// captures, and a line that says which options are set (the progress takes that place during a
// run).
void main_window::place_options() {
  options_button_ = link_button(tr("Options\u2026"));
  connect(options_button_, &QPushButton::clicked, this, &main_window::edit_options);
  import_button_ = link_button(tr("Import browser capture\u2026"));
  connect(import_button_, &QPushButton::clicked, this, &main_window::choose_captures);
  // The two links meet at 280, each at least as wide as in English and as wide as its text
  // needs in a longer language, growing away from the other; the pair stays on the canvas.
  const int options_width = std::max(150, options_button_->sizeHint().width());
  const int import_width = std::max(230, import_button_->sizeHint().width());
  const int margin = (canvas_width - centred_width) / 2;
  const int meeting = std::clamp(280, margin + options_width, std::max(margin + options_width, canvas_width - margin - import_width));
  place_widget(*scene_, {options_button_, meeting - options_width / 2.0, 580, options_width, 20, tr("Options"),
                         tr("Only new posts, pictures or videos, a range of days, CSV and JSON files")});
  place_widget(*scene_, {import_button_, meeting + import_width / 2.0, 580, import_width, 20, tr("Import browser capture"),
                         tr("Collects the hashtag from what your own browser received, saved as a HAR file; "
                            "you can also drop the file on this window")});
  setAcceptDrops(true);
  canvas_->setAcceptDrops(false);
  canvas_->viewport()->setAcceptDrops(false);

  options_summary_ = new QLabel;
  options_summary_->setTextFormat(Qt::PlainText);
  options_summary_->setAlignment(Qt::AlignCenter);
  options_summary_->setWordWrap(true);
  options_summary_->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; }"));
  options_summary_->setAttribute(Qt::WA_TranslucentBackground);
  place_widget(*scene_, {options_summary_, 300, 602, centred_width, summary_line, tr("Options set"), {}});

  QSettings settings;
  apply_options(load_collection_options(settings));
}

void main_window::apply_options(const collection_options& options) {
  runs_->options().report = options.report;
  runs_->options().only_new = options.only_new;
  runs_->options().filters = options.filters;
  runs_->options().exports = options.exports;
  runs_->options().any_caption = options.any_caption;
  const QString summary = options_summary(options);
  options_summary_->setText(summary);
  // Many options, or a longer language, take more lines: they go below the first, which stays
  // where a one-line summary stands.
  QGraphicsProxyWidget* line = options_summary_->graphicsProxyWidget();
  line->setGeometry(QRectF(line->geometry().topLeft(),
                           QSizeF(centred_width, std::max(summary_line, options_summary_->heightForWidth(centred_width)))));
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

void main_window::fit_to_screen() {
  QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!where) return;
  // The frame is known once the platform has made the window; until then, a usual title bar.
  create();
  QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  if (frame.isNull()) frame = QMargins(8, 32, 8, 8);
  resize(fitted_window_size(where->availableGeometry().size(), frame));
}

void main_window::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const double scale = canvas_scale(size());
  canvas_->setTransform(QTransform::fromScale(scale, scale));
}

void main_window::closeEvent(QCloseEvent* event) {
  // A run in progress stops as with Stop (the sheet keeps the posts completed), then the
  // program ends.
  closing_ = true;
  runs_->stop_and_wait();
  event->accept();
}

}  // namespace tagharvest
