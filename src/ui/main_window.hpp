// The one window: the canvas with its texts, entry fields and buttons, and the run behind START.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include <QImage>
#include <QString>
#include <QWidget>

#include "collect/run_error.hpp"
#include "collect/scrape.hpp"

class QGraphicsScene;
class QGraphicsView;
class QGraphicsProxyWidget;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tagharvest {

/// The collection behind START; the real one is scrape_hashtag. Tests put a fake in its place.
using run_function =
    std::function<scrape_result(std::string_view hashtag_text, std::string_view limit_text, const scrape_options&)>;

/// How a run ended, handed from the worker thread to the window.
struct run_outcome {
  std::optional<scrape_result> result;  ///< set when the run returned
  std::optional<error_kind> kind;       ///< set when it failed
  std::string message;                  ///< the failure's plain message
};

/// The main window. Builds every item at once; the logo comes from
/// resource_path("assets/kestrova-transparent.png").
/// Throws std::runtime_error when the logo cannot be opened.
class main_window : public QWidget {
  Q_OBJECT

 public:
  explicit main_window(run_function run = scrape_hashtag, scrape_options options = {});
  ~main_window() override;

  QGraphicsView* canvas() const { return canvas_; }
  bool running() const { return running_; }

  QLineEdit* download_limit_input = nullptr;
  QLineEdit* hashtag_input = nullptr;
  QPushButton* start_button = nullptr;
  QPushButton* training_button = nullptr;
  QPushButton* stop_button = nullptr;
  QProgressBar* progress_bar = nullptr;
  QLabel* step_label = nullptr;
  QLabel* file_label = nullptr;
  QLabel* wait_label = nullptr;

 public slots:
  /// Starts a run with the two fields' texts exactly as typed.
  void start();
  /// Asks the running run to stop; it ends within about a second.
  void stop();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void setup_scene();
  void place_background();
  void place_logo();
  void place_texts();
  void place_inputs();
  void place_buttons();
  void place_progress();
  QGraphicsProxyWidget* place_widget(QWidget* widget, double x, double y, int width, int height);
  void place_text(const QString& text, double x, double y, int point_size, bool bold, const QColor& colour,
                  int max_width);

  void set_running(bool running);
  void show_progress(const progress_event& event);
  void show_wait();
  void end_wait();
  void finish(const run_outcome& outcome);
  void join_worker();

  run_function run_;
  scrape_options options_;
  QGraphicsScene* scene_ = nullptr;
  QGraphicsView* canvas_ = nullptr;
  QImage background_;
  QImage logo_;
  QTimer* wait_timer_ = nullptr;
  QString wait_reason_;
  std::chrono::steady_clock::time_point wait_end_;
  std::jthread worker_;
  bool running_ = false;
  bool closing_ = false;
};

}  // namespace tagharvest
