// The one window: the canvas with its texts, entry fields and buttons, and the run behind START.
#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include "ui/options_dialog.hpp"
#include "ui/progress_view.hpp"
#include "ui/run_controller.hpp"
#include "ui/window_size.hpp"

class QDragEnterEvent;
class QDropEvent;
class QGraphicsScene;
class QGraphicsView;
class QGraphicsProxyWidget;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tagharvest {

/// The main window. Builds every item at once; the logo comes from
/// resource_path("assets/kestrova-transparent.png").
/// Throws std::runtime_error when the logo cannot be opened.
class main_window : public QWidget {
  Q_OBJECT

 public:
  /// `log`, when given, takes every run's lines and details; it outlives the window.
  explicit main_window(run_function run = scrape_hashtag, run_options options = {}, run_log* log = nullptr);
  ~main_window() override;

  /// Takes the largest size that fits the screen's free area with the window's frame, at most
  /// 600 x 800 (fitted_window_size); the program calls it once before it shows the window.
  void fit_to_screen();

  QGraphicsView* canvas() const { return canvas_; }
  bool running() const { return runs_->running(); }

  QLineEdit* download_limit_input() const { return download_limit_input_; }
  QLineEdit* hashtag_input() const { return hashtag_input_; }
  QPushButton* start_button() const { return start_button_; }
  QPushButton* training_button() const { return training_button_; }
  QPushButton* options_button() const { return options_button_; }
  QPushButton* import_button() const { return import_button_; }
  QLabel* options_summary_label() const { return options_summary_; }
  QPushButton* stop_button() const { return progress_->stop_button(); }
  QProgressBar* progress_bar() const { return progress_->progress_bar(); }
  QLabel* step_label() const { return progress_->step_label(); }
  QLabel* file_label() const { return progress_->file_label(); }
  QLabel* wait_label() const { return progress_->wait_label(); }

 public slots:
  /// Starts a run with the two fields' texts exactly as typed.
  void start();
  /// Asks the running run to stop; it ends within about a second.
  void stop();
  /// Opens the options dialog; what it chooses holds for the next runs and is remembered.
  void edit_options();
  /// Asks for one or more browser captures (.har files) and imports them, with the hashtag and
  /// the limit of the two fields, as START runs.
  void choose_captures();
  /// Imports `captures` with the two fields' texts; does nothing while a run goes on.
  void import_captures(const std::vector<std::filesystem::path>& captures);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setup_scene();
  void place_background();
  void place_logo();
  void place_texts();
  void place_inputs();
  void place_buttons();
  void place_options();
  void fit_options_summary();
  void apply_options(const collection_options& options);

  void set_running(bool running);
  void finish(const run_outcome& outcome);
  void show_plain_message(QMessageBox::Icon icon, const QString& text);
  void ask_sheet_retry(const QString& message);

  run_controller* runs_ = nullptr;
  run_log* log_ = nullptr;
  QGraphicsScene* scene_ = nullptr;
  QGraphicsView* canvas_ = nullptr;
  progress_view* progress_ = nullptr;
  bool closing_ = false;
  QLineEdit* download_limit_input_ = nullptr;
  QLineEdit* hashtag_input_ = nullptr;
  QPushButton* start_button_ = nullptr;
  QPushButton* training_button_ = nullptr;
  QPushButton* options_button_ = nullptr;
  QPushButton* import_button_ = nullptr;
  QLabel* options_summary_ = nullptr;
};

}  // namespace tagharvest
