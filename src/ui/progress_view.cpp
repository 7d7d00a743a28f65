// The run's progress on the canvas, and its lines as screen readers hear them.
#include "ui/progress_view.hpp"

#include <algorithm>
#include <limits>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "ui/canvas_layout.hpp"
#include "ui/qt_text.hpp"

namespace tagharvest {
namespace {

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

// The progress lines take the room of a text centred on the window; a line the step needs
// beyond the first pushes the items below it down.
constexpr int line_width = 560;
constexpr int line_height = 22;
constexpr double step_y = 600;

}  // namespace

progress_view::progress_view(QGraphicsScene& scene, QObject* parent) : QObject(parent) {
  static const bool factory_installed = (QAccessible::installFactory(progress_line_factory), true);
  (void)factory_installed;
  const QString label_style = QStringLiteral("QLabel { color: white; background: transparent; }");
  auto label = [&](double y, bool wraps) {
    auto* text = new QLabel;
    text->setObjectName(progress_line_name);
    text->setTextFormat(Qt::PlainText);  // the lines carry the run's words, which may hold anything
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(label_style);
    text->setAttribute(Qt::WA_TranslucentBackground);
    text->setWordWrap(wraps);
    place_widget(scene, {text, 300, y, line_width, line_height, {}, {}})->setVisible(false);
    return text;
  };
  step_label_ = label(step_y, true);
  progress_bar_ = new QProgressBar;
  progress_bar_->setTextVisible(true);
  place_widget(scene, {progress_bar_, 300, 630, 400, 20, {}, {}})->setVisible(false);
  file_label_ = label(660, false);
  wait_label_ = label(690, false);
  wait_timer_ = new QTimer(this);
  wait_timer_->setInterval(1000);
  wait_timer_->setTimerType(Qt::PreciseTimer);
  connect(wait_timer_, &QTimer::timeout, this, &progress_view::show_wait);
  stop_button_ = new QPushButton(tr("Stop"));
  place_widget(scene, {stop_button_, 300, 725, 150, 25, tr("Stop"), tr("Stops the run, keeping the posts saved so far")})
      ->setVisible(false);
  for (QWidget* below : std::initializer_list<QWidget*>{progress_bar_, file_label_, wait_label_, stop_button_}) {
    below_step_.push_back({below->graphicsProxyWidget(), below->graphicsProxyWidget()->pos().y()});
  }
}

// A notice, or a step in a longer language, may need more than the window's width: it wraps, and
// the bar, the lines and Stop move down by the lines it adds, so that a one-line step leaves
// everything where it always stands.
void progress_view::set_step(const QString& text) {
  step_label_->setText(text);
  const int height = std::max(line_height, step_label_->heightForWidth(line_width));
  QGraphicsProxyWidget* step = step_label_->graphicsProxyWidget();
  step->setGeometry(QRectF(step->geometry().x(), step_y - line_height / 2.0, line_width, height));
  for (const auto& [item, y] : below_step_) item->setY(y + height - line_height);
}

void progress_view::set_visible(bool visible) {
  stop_button_->setEnabled(visible);
  for (QWidget* widget : std::initializer_list<QWidget*>{step_label_, progress_bar_, file_label_, wait_label_, stop_button_}) {
    widget->graphicsProxyWidget()->setVisible(visible);
  }
}

void progress_view::begin(const QString& hashtag) {
  set_step(tr("Looking up #%1").arg(hashtag));
  file_label_->clear();
  end_wait();
  progress_bar_->setRange(0, 0);  // busy until the number of posts is known
  set_visible(true);
}

void progress_view::stopping() {
  set_step(tr("Stopping"));
  stop_button_->setEnabled(false);
}

void progress_view::end() {
  end_wait();
  set_visible(false);
}

void progress_view::show(const progress_event& event) {
  using type = progress_event::type;
  switch (event.what) {
    case type::looked_up:
      set_step(tr("Found #%1").arg(qt_text(event.text)));
      break;
    case type::post_started:
      // The bar counts the posts whose files are all saved, out of the limit.
      if (event.post_number == 1 && event.total < std::numeric_limits<int>::max()) {
        progress_bar_->setRange(0, static_cast<int>(event.total));
        progress_bar_->setValue(0);
      }
      if (progress_bar_->maximum() == 0) set_step(tr("Saving posts"));
      break;
    case type::post_saved:
      if (progress_bar_->maximum() > 0) {
        progress_bar_->setValue(static_cast<int>(event.saved_posts));
        set_step(tr("Saved %1 of at most %2 posts").arg(event.saved_posts).arg(progress_bar_->maximum()));
      } else {
        set_step(tr("Saved %1 posts").arg(event.saved_posts));
      }
      break;
    case type::saving:
      file_label_->setText(qt_text(event.text));
      end_wait();
      break;
    case type::sheet_written:
      if (progress_bar_->maximum() > 0) progress_bar_->setValue(progress_bar_->maximum());
      set_step(tr("Spreadsheet written"));
      break;
    case type::notice:
      set_step(qt_text(event.text));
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
void progress_view::show_wait() {
  const auto left = std::chrono::ceil<std::chrono::seconds>(wait_end_ - std::chrono::steady_clock::now()).count();
  if (left <= 0) {
    end_wait();
    return;
  }
  //: a wait's reason, then the seconds left: "The service asks us to slow down (42 s)"
  wait_label_->setText(tr("%1 (%2 s)").arg(wait_reason_, QString::number(left)));
}

void progress_view::end_wait() {
  wait_timer_->stop();
  wait_label_->clear();
}

}  // namespace tagharvest
