// What the tests of the window share: a shown window, a grab of its canvas, its items, typing,
// clicking, and the message boxes it opens, closed as a person would close them.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include <QApplication>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/gradient.hpp"
#include "ui/main_window.hpp"

namespace tagharvest::testing {

/// Takes the addresses that the program hands to the browser or the file manager.
class url_catcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void handle(const QUrl& url) { urls.push_back(url); }
};

inline QRgb gradient_pixel(int row) {
  return create_gradient(color_start, color_end, 600, 800).pixel(0, row);
}

inline QImage grab(main_window& window) { return window.canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

inline QGraphicsSimpleTextItem* text_item(main_window& window, const QString& text) {
  for (auto* item : window.canvas()->scene()->items()) {
    if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item); simple && simple->text() == text) return simple;
  }
  ADD_FAILURE() << "no text " << text.toStdString();
  return nullptr;
}

inline QPointF centre_of(QGraphicsItem* item) { return item->sceneBoundingRect().center(); }

struct dialog_seen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat format = Qt::AutoText;
};

// Waits up to five seconds, without letting events flow, for `condition`.
inline bool eventually_true(const std::function<bool()>& condition) {
  for (int waited = 0; waited < 250 && !condition(); ++waited) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return condition();
}

// Runs `action`, then lets events flow until a message box has appeared and been accepted.
inline std::optional<dialog_seen> next_dialog(const std::function<void()>& action, int timeout_ms = 20000) {
  std::optional<dialog_seen> seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen = dialog_seen{box->windowTitle(), box->text(), box->icon(), box->textFormat()};
      box->accept();
    }
  });
  poll.start(20);
  action();
  QElapsedTimer clock;
  clock.start();
  while (!seen && clock.elapsed() < timeout_ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return seen;
}

inline void type_into(main_window& window, QLineEdit* field, const QString& text) {
  QGraphicsView* view = window.canvas();
  const QPoint at = view->mapFromScene(field->graphicsProxyWidget()->sceneBoundingRect().center());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  QTest::keyClicks(view->viewport(), text);
}

inline void click(main_window& window, QPushButton* button) {
  QGraphicsView* view = window.canvas();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->mapFromScene(button->graphicsProxyWidget()->sceneBoundingRect().center()));
}

class window_fixture : public ::testing::Test {
 protected:
  void SetUp() override { window.show(); }
  main_window window;
};

// A run that reports a long wait imposed by the service and waits until it is stopped.
struct waiting_run {
  std::atomic<bool> waiting = false;
  std::atomic<bool> stopped = false;

  run_function function() {
    return [this](std::string_view, std::string_view, const run_options&, const run_context& context) {
      context.send_progress({.what = progress_event::type::waiting, .text = "The service asks us to slow down", .wait = std::chrono::seconds(60)});
      waiting = true;
      run_result result;
      result.stopped = !sleep_interruptibly(std::chrono::seconds(60), context.stop);
      stopped = result.stopped;
      return result;
    };
  }

  // Starts the run from `window` and returns once it waits.
  void start(main_window& window) {
    window.show();
    window.start();
    QElapsedTimer clock;
    clock.start();
    while (!waiting && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
  }
};

}  // namespace tagharvest::testing
