// What a run shows below START: the step, a bar of the posts saved, the files being saved, any
// wait the service imposes counted down, and Stop. Hidden while no run goes on.
#pragma once

#include <chrono>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>

#include "collect/base/run_context.hpp"

class QGraphicsProxyWidget;
class QGraphicsScene;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tagharvest {

class progress_view : public QObject {
  Q_OBJECT

 public:
  /// Places its items on `scene`, hidden.
  progress_view(QGraphicsScene& scene, QObject* parent);

  /// Shows the view for a run that looks up `hashtag`, its bar busy until the limit is known.
  void begin(const QString& hashtag);
  /// Says that the run is stopping; Stop is no longer offered.
  void stopping();
  /// Shows a step of the run.
  void show(const progress_event& event);
  /// Hides the view.
  void end();

  QPushButton* stop_button() const { return stop_button_; }
  QProgressBar* progress_bar() const { return progress_bar_; }
  QLabel* step_label() const { return step_label_; }
  QLabel* file_label() const { return file_label_; }
  QLabel* wait_label() const { return wait_label_; }

 private:
  void set_visible(bool visible);
  void set_step(const QString& text);
  void show_wait();
  void end_wait();

  QProgressBar* progress_bar_ = nullptr;
  QLabel* step_label_ = nullptr;
  QLabel* file_label_ = nullptr;
  QLabel* wait_label_ = nullptr;
  QPushButton* stop_button_ = nullptr;
  QTimer* wait_timer_ = nullptr;
  std::vector<std::pair<QGraphicsProxyWidget*, double>> below_step_;  ///< each item under the step, at its own height
  QString wait_reason_;
  std::chrono::steady_clock::time_point wait_end_;
};

}  // namespace tagharvest
