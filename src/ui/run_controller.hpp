// Runs a collection on a worker thread for the window, so that the window never freezes, and
// tells it what happens through signals on the window's thread.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <filesystem>
#include <thread>

#include <QObject>
#include <QString>

#include "collect/base/run_error.hpp"
#include "collect/run/run_log.hpp"
#include "collect/run/outcome.hpp"
#include "collect/run/scrape.hpp"

namespace tagharvest {

/// The collection behind START; the real one is scrape_hashtag. Tests put a fake in its place.
using run_function = std::function<run_result(std::string_view hashtag_text, std::string_view limit_text,
                                              const run_options& options, const run_context& context)>;

/// One run at a time, on a thread of its own:
///
///     run_controller runs(scrape_hashtag, {});
///     connect(&runs, &run_controller::progressed, this, &window::show_progress);
///     connect(&runs, &run_controller::finished, this, &window::finish);
///     runs.start(hashtag_text, limit_text);
class run_controller : public QObject {
  Q_OBJECT

 public:
  /// Every line of each run goes to `log`, when one is given, from here alone: the start, the
  /// progress, the details and how the run ended. The log outlives the controller.
  run_controller(run_function run, run_options options, run_log* log = nullptr, QObject* parent = nullptr);
  /// Stops a run in progress and waits for its end.
  ~run_controller() override;

  bool running() const { return running_; }

  /// Starts a run with the two texts as typed; does nothing while a run goes on. With
  /// `captures`, the run imports the posts of those browser captures instead of listing them.
  void start(const std::string& hashtag_text, const std::string& limit_text,
             std::vector<std::filesystem::path> captures = {});

  /// The options of the runs started from now on.
  run_options& options() { return options_; }

  /// Asks the run to stop; it ends within about a second, keeping the posts completed.
  void stop();

  /// Asks the run to stop and waits until it has ended. Its `finished` still follows.
  void stop_and_wait();

  /// The answer to `sheet_blocked`: true tries to write the sheet again.
  void answer_sheet_retry(bool retry);

 signals:
  /// The sheet cannot be written at the end of the run (`message` says why); the run keeps its
  /// rows and waits for answer_sheet_retry(). A stop request answers no.
  void sheet_blocked(const QString& message);
  /// A step of the run, on the controller's thread.
  void progressed(const tagharvest::progress_event& event);
  /// The run has ended; the controller is idle again.
  void finished(const tagharvest::run_outcome& outcome);

 private:
  void join_worker();
  bool ask_sheet_retry(const run_error& failure, std::stop_token stop);

  run_function run_;
  run_options options_;
  run_log* log_ = nullptr;
  std::jthread worker_;
  bool running_ = false;
  std::shared_ptr<std::promise<bool>> sheet_answer_;  ///< set while a sheet_blocked waits
};

}  // namespace tagharvest
