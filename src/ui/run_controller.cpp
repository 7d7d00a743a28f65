// The window's runs on a worker thread, and how each way a run can end is told.
#include "ui/run_controller.hpp"

#include <filesystem>
#include <iostream>
#include <new>

#include "collect/base/utf8_path.hpp"

namespace tagharvest {

run_controller::run_controller(run_function run, run_options options, run_log* log, QObject* parent)
    : QObject(parent), run_(std::move(run)), options_(std::move(options)), log_(log) {}

run_controller::~run_controller() { join_worker(); }

void run_controller::start(const std::string& hashtag_text, const std::string& limit_text,
                           std::vector<std::filesystem::path> captures) {
  if (running_) return;
  join_worker();
  running_ = true;
  run_options options = options_;
  options.captures = std::move(captures);

  if (log_) {
    std::string started = "tagharvest " TAGHARVEST_VERSION ": START with the limit \"" + limit_text + "\" and the hashtag \"" +
                          hashtag_text + "\"";
    for (const auto& capture : options.captures) started += ", importing " + utf8_from_path(capture);
    log_->write(started);
  }
  run_context context;
  context.progress = [this, log = log_](const progress_event& event) {
    if (log) {
      const std::string line = progress_line(event);
      if (!line.empty()) log->write(line);
    }
    QMetaObject::invokeMethod(this, [this, event] { emit progressed(event); }, Qt::QueuedConnection);
  };
  // The details go to standard error (a terminal, where there is one) and to the log.
  context.log = [log = log_](std::string_view line) {
    std::cerr << line << std::endl;
    if (log) log->write(line);
  };
  if (log_) context.details = [log = log_](std::string_view line) { log->write(line); };
  worker_ = std::jthread([this, context, run = run_, options = std::move(options), hashtag_text,
                          limit_text](std::stop_token stop) mutable {
    context.stop = stop;
    context.retry_sheet = [this, stop](const run_error& failure) { return ask_sheet_retry(failure, stop); };
    const run_outcome outcome = outcome_of([&] { return run(hashtag_text, limit_text, options, context); });
    if (log_) log_->write(outcome.failed() ? "error: " + outcome.sentence : outcome.sentence);
    QMetaObject::invokeMethod(
        this,
        [this, outcome] {
          join_worker();
          running_ = false;
          emit finished(outcome);
        },
        Qt::QueuedConnection);
  });
}

void run_controller::stop() {
  if (running_) worker_.request_stop();
}

void run_controller::stop_and_wait() { join_worker(); }

// On the run's thread: asks the window, and waits for its answer or a stop request, whichever
// comes first, so that closing the window never waits on a question nobody answers.
bool run_controller::ask_sheet_retry(const run_error& failure, std::stop_token stop) {
  auto answer = std::make_shared<std::promise<bool>>();
  std::future<bool> answered = answer->get_future();
  const QString message = QString::fromUtf8(failure.what());
  QMetaObject::invokeMethod(
      this,
      [this, answer, message] {
        sheet_answer_ = answer;
        emit sheet_blocked(message);
      },
      Qt::QueuedConnection);
  using namespace std::chrono_literals;
  while (answered.wait_for(100ms) != std::future_status::ready) {
    if (stop.stop_requested()) return false;
  }
  return answered.get();
}

void run_controller::answer_sheet_retry(bool retry) {
  if (!sheet_answer_) return;
  sheet_answer_->set_value(retry);
  sheet_answer_.reset();
}

void run_controller::join_worker() {
  if (!worker_.joinable()) return;
  worker_.request_stop();
  worker_.join();
}

}  // namespace tagharvest
