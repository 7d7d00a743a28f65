// The main window's canvas: a 600 x 800 scene (scaled down as window_size says on smaller
// screens) and the items placed on it. What a run does with them: main_window.cpp.
#include "ui/main_window.hpp"

#include <algorithm>

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>
#include <QWindow>

#include "collect/base/utf8_path.hpp"
#include "ui/canvas_items.hpp"
#include "ui/canvas_layout.hpp"
#include "ui/gradient.hpp"
#include "ui/progress_view.hpp"
#include "ui/qt_text.hpp"
#include "ui/resources.hpp"
#include "ui/window_size.hpp"

namespace tagharvest {
namespace {

constexpr int column_width = 240;   // room for a text centred in one of the two columns
constexpr int centred_width = 560;  // room for a text centred on the window
constexpr int summary_line = 20;    // the height of one line of the options' summary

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

}  // namespace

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
      {windowTitle(), 300, 250, 20, true, Qt::white, centred_width},  // set before the canvas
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

// Many options, or a longer language, take more lines: they go below the first, which stays
// where a one-line summary stands.
void main_window::fit_options_summary() {
  QGraphicsProxyWidget* line = options_summary_->graphicsProxyWidget();
  line->setGeometry(QRectF(line->geometry().topLeft(),
                           QSizeF(centred_width, std::max(summary_line, options_summary_->heightForWidth(centred_width)))));
}

}  // namespace tagharvest
