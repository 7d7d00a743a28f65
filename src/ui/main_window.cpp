// The main window: a 600 x 800 canvas, scaled down to fit smaller screens, its items, and what a
// run shows on it.
#include "ui/main_window.hpp"

#include <algorithm>
#include <iostream>
#include <limits>
#include <stdexcept>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QUrl>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <QFontMetricsF>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "collect/run/inputs.hpp"
#include "collect/base/utf8_path.hpp"
#include "ui/canvas_items.hpp"
#include "ui/gradient.hpp"
#include "ui/resources.hpp"

namespace tagharvest {
namespace {

constexpr int column_width = 240;   // room for a text centred in one of the two columns
constexpr int centred_width = 560;  // room for a text centred on the window
const QString window_title = QStringLiteral("Tagharvest");

QString qt_text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "Nexa" when installed; otherwise the system's sans-serif, made smaller until the text fits.
QFont fitted_font(const QString& text, int point_size, bool bold, int max_width) {
  QFont font(QStringLiteral("Nexa"));
  font.setStyleHint(QFont::SansSerif);
  font.setBold(bold);
  font.setPointSize(point_size);
  if (QFontInfo(font).family() == QStringLiteral("Nexa")) return font;
  while (font.pointSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > max_width) {
    font.setPointSize(font.pointSize() - 1);
  }
  return font;
}


// A widget's accessible name and description: the title and the hint drawn beside it, which
// screen readers cannot see as scene text.
void describe(QWidget* widget, const QString& name, const QString& description) {
  widget->setAccessibleName(name);
  widget->setAccessibleDescription(description);
}

// The progress lines are a status bar to screen readers, whose changes they announce; the name
// is the line's text.
const QString progress_line_name = QStringLiteral("tagharvest_progress_line");

class progress_line_accessible : public QAccessibleWidget {
 public:
  explicit progress_line_accessible(QWidget* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* progress_line_factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType() || object->objectName() != progress_line_name) return nullptr;
  return new progress_line_accessible(static_cast<QWidget*>(object));
}

}  // namespace

QSize fitted_window_size(QSize available, QMargins frame) {
  const int width = available.width() - frame.left() - frame.right();
  const int height = available.height() - frame.top() - frame.bottom();
  if (width >= canvas_width && height >= canvas_height) return {canvas_width, canvas_height};
  // Whole steps of 3 x 4, so that the scaled canvas fills the window exactly.
  const int steps = std::max(1, std::min(width / 3, height / 4));
  return {3 * steps, 4 * steps};
}

double canvas_scale(QSize window) {
  return std::min({1.0, double(window.width()) / canvas_width, double(window.height()) / canvas_height});
}

main_window::main_window(run_function run, run_options options, run_log* log)
    : runs_(new run_controller(std::move(run), std::move(options), log, this)), log_(log) {
  connect(runs_, &run_controller::progressed, this, &main_window::show_progress);
  connect(runs_, &run_controller::finished, this, &main_window::finish);
  connect(runs_, &run_controller::sheet_blocked, this, &main_window::ask_sheet_retry);
  static const bool factory_installed = (QAccessible::installFactory(progress_line_factory), true);
  (void)factory_installed;
  setWindowTitle(window_title);
  resize(canvas_width, canvas_height);
  setup_scene();
  place_background();
  place_logo();
  place_texts();
  place_inputs();
  place_buttons();
  place_progress();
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

void main_window::place_text(const QString& text, double x, double y, int point_size, bool bold,
                             const QColor& colour, int max_width) {
  auto* item = scene_->addSimpleText(text, fitted_font(text, point_size, bold, max_width));
  item->setBrush(colour);
  const QRectF bounds = item->boundingRect();
  item->setPos(x - bounds.width() / 2, y - bounds.height() / 2);
}

QGraphicsProxyWidget* main_window::place_widget(QWidget* widget, double x, double y, int width, int height) {
  QGraphicsProxyWidget* proxy = scene_->addWidget(widget);
  proxy->setGeometry(QRectF(x - width / 2.0, y - height / 2.0, width, height));
  return proxy;
}

void main_window::place_texts() {
  place_text(tr("Sorvane"), 300, 185, 16, true, QColor(0, 8, 24), centred_width);
  place_text(window_title, 300, 250, 20, true, Qt::white, centred_width);
}

void main_window::place_inputs() {
  place_text(tr("Download Limit"), 175, 325, 16, true, Qt::white, column_width);
  place_text(tr("Number of images to download"), 175, 350, 10, false, Qt::white, column_width);
  download_limit_input_ = new QLineEdit;
  download_limit_input_->setAlignment(Qt::AlignCenter);
  describe(download_limit_input_, tr("Download Limit"), tr("Number of images to download"));
  connect(download_limit_input_, &QLineEdit::returnPressed, this, &main_window::start);
  place_widget(download_limit_input_, 175, 387.5, 150, 25);

  place_text(tr("Hashtag Term To Search"), 425, 325, 16, true, Qt::white, column_width);
  place_text(tr("Do not include the #"), 425, 350, 10, false, Qt::white, column_width);
  hashtag_input_ = new QLineEdit;
  hashtag_input_->setAlignment(Qt::AlignCenter);
  describe(hashtag_input_, tr("Hashtag Term To Search"), tr("Do not include the #"));
  connect(hashtag_input_, &QLineEdit::returnPressed, this, &main_window::start);
  place_widget(hashtag_input_, 425, 387.5, 150, 25);
}

void main_window::place_buttons() {
  start_button_ = new QPushButton(tr("START"));
  // Flat, with its own border, so that no platform style shades the colour; dimmed during a run.
  start_button_->setStyleSheet(QStringLiteral(
      "QPushButton { background-color: #35CDFF; color: #000818; border: 1px solid #1C8FB8; }"
      "QPushButton:pressed { background-color: #1FB3E8; }"
      "QPushButton:disabled { background-color: #A9C7D3; color: #5B6B73; border-color: #8AA5B0; }"));
  describe(start_button_, tr("START"), tr("Collects the posts of the hashtag, up to the download limit"));
  connect(start_button_, &QPushButton::clicked, this, &main_window::start);
  place_widget(start_button_, 300, 550, 150, 25);

  training_button_ = new QPushButton(tr("Training"));
  describe(training_button_, tr("Training"), tr("Opens the training page in your web browser"));
  connect(training_button_, &QPushButton::clicked, this, [] { open_url_training(); });
  place_widget(training_button_, 500, 775, 125, 25);
}

// What a run shows: below START, hidden while idle so the idle window is the plain one.
void main_window::place_progress() {
  const QString label_style = QStringLiteral("QLabel { color: white; background: transparent; }");
  auto label = [&](double y) {
    auto* text = new QLabel;
    text->setObjectName(progress_line_name);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(label_style);
    text->setAttribute(Qt::WA_TranslucentBackground);
    place_widget(text, 300, y, 460, 22)->setVisible(false);
    return text;
  };
  step_label_ = label(600);
  progress_bar_ = new QProgressBar;
  progress_bar_->setTextVisible(true);
  place_widget(progress_bar_, 300, 630, 400, 20)->setVisible(false);
  file_label_ = label(660);
  wait_label_ = label(690);
  wait_timer_ = new QTimer(this);
  wait_timer_->setInterval(1000);
  wait_timer_->setTimerType(Qt::PreciseTimer);
  connect(wait_timer_, &QTimer::timeout, this, &main_window::show_wait);
  stop_button_ = new QPushButton(tr("Stop"));
  describe(stop_button_, tr("Stop"), tr("Stops the run, keeping the posts saved so far"));
  // Escape asks for Stop during a run, as the button does.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &main_window::stop);
  connect(stop_button_, &QPushButton::clicked, this, &main_window::stop);
  place_widget(stop_button_, 300, 725, 150, 25)->setVisible(false);
}

void main_window::set_running(bool running) {
  start_button_->setEnabled(!running);
  download_limit_input_->setReadOnly(running);
  hashtag_input_->setReadOnly(running);
  stop_button_->setEnabled(running);
  for (QWidget* widget : std::initializer_list<QWidget*>{step_label_, progress_bar_, file_label_, wait_label_, stop_button_}) {
    widget->graphicsProxyWidget()->setVisible(running);
  }
}

void main_window::start() {
  if (runs_->running()) return;
  const std::string hashtag_text = hashtag_input_->text().toStdString();
  const std::string limit_text = download_limit_input_->text().toStdString();
  step_label_->setText(tr("Looking up #") + QString::fromStdString(clean_hashtag(hashtag_text)));
  file_label_->clear();
  end_wait();
  progress_bar_->setRange(0, 0);  // busy until the number of posts is known
  set_running(true);
  runs_->start(hashtag_text, limit_text);
}

void main_window::stop() {
  if (!runs_->running()) return;
  runs_->stop();
  step_label_->setText(tr("Stopping"));
  stop_button_->setEnabled(false);
}

void main_window::show_progress(const progress_event& event) {
  using type = progress_event::type;
  switch (event.what) {
    case type::looked_up:
      step_label_->setText(tr("Found #") + qt_text(event.text));
      break;
    case type::post_started:
      // The bar counts the posts whose files are all saved, out of the limit.
      if (event.index == 1 && event.total < std::numeric_limits<int>::max()) {
        progress_bar_->setRange(0, static_cast<int>(event.total));
        progress_bar_->setValue(0);
      }
      if (progress_bar_->maximum() == 0) step_label_->setText(tr("Saving posts"));
      break;
    case type::post_saved:
      if (progress_bar_->maximum() > 0) {
        progress_bar_->setValue(static_cast<int>(event.index));
        step_label_->setText(tr("Saved %1 of at most %2 posts").arg(event.index).arg(progress_bar_->maximum()));
      } else {
        step_label_->setText(tr("Saved %1 posts").arg(event.index));
      }
      break;
    case type::saving:
      file_label_->setText(qt_text(event.text));
      end_wait();
      break;
    case type::sheet_written:
      if (progress_bar_->maximum() > 0) progress_bar_->setValue(progress_bar_->maximum());
      step_label_->setText(tr("Spreadsheet written"));
      break;
    case type::waiting:
      wait_reason_ = qt_text(event.text);
      wait_end_ = std::chrono::steady_clock::now() + event.wait;
      show_wait();
      wait_timer_->start();
      break;
  }
}

// The wait's reason and the seconds left, counted down once a second.
void main_window::show_wait() {
  const auto left = std::chrono::ceil<std::chrono::seconds>(wait_end_ - std::chrono::steady_clock::now()).count();
  if (left <= 0) {
    end_wait();
    return;
  }
  wait_label_->setText(wait_reason_ + QStringLiteral(" (%1 s)").arg(left));
}

void main_window::end_wait() {
  wait_timer_->stop();
  wait_label_->clear();
}

void main_window::finish(const run_outcome& outcome) {
  end_wait();
  set_running(false);
  if (closing_) return;
  // The console, the log and the dialog say what the command line says for the same outcome.
  if (outcome.failed()) {
    std::cerr << "error: " << outcome.sentence << std::endl;
    if (log_) log_->write("error: " + outcome.sentence);
    QString text = qt_text(outcome.sentence);
    if (log_ && log_->writable()) {
      text += tr("\n\nThe details of this run are in the log %1.").arg(QString::fromStdU16String(log_->path().u16string()));
    }
    QMessageBox::warning(this, window_title, text);
    return;
  }
  const run_result& result = *outcome.result;
  if (outcome.kind == outcome_kind::stopped) {
    if (log_) log_->write(outcome.sentence);
    QMessageBox::information(this, window_title, qt_text(outcome.sentence));
    return;
  }
  // The console line and the dialog say the same; the dialog can open the hashtag's folder.
  std::cout << outcome.sentence << std::endl;
  if (log_) log_->write(outcome.sentence);
  QMessageBox done(QMessageBox::Information, window_title, qt_text(outcome.sentence), QMessageBox::Ok, this);
  QPushButton* open_folder = done.addButton(tr("Open folder"), QMessageBox::ActionRole);
  done.setEscapeButton(QMessageBox::Ok);  // Escape and closing the dialog mean OK
  done.exec();
  if (done.clickedButton() == open_folder) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdU16String(std::filesystem::absolute(result.folder).u16string())));
  }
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
