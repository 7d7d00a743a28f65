// window_bench: starts the window as the program does and prints, at its first painted frame,
// the milliseconds since the process started and the peak resident memory in KiB. Linux only.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QGraphicsView>
#include <QTimer>

#include "ui/main_window.hpp"

namespace {

// Milliseconds since this process started, from its start time in /proc.
double milliseconds_since_start() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22; ++i) fields >> field;  // field 22: start time in clock ticks after boot
  const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return (static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - started) * 1000.0;
}

class first_paint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      const double elapsed = milliseconds_since_start();
      QTimer::singleShot(0, [elapsed] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%.1f %ld\n", elapsed, usage.ru_maxrss);
        QApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tagharvest::main_window window;
  first_paint watcher;
  window.canvas()->viewport()->installEventFilter(&watcher);
  window.show();
  return QApplication::exec();
}
