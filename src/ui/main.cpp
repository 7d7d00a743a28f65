// Tagharvest: builds the window and runs the event loop until it is closed.
#include <exception>
#include <iostream>
#include <string_view>

#include <QApplication>

#include "collect/run_log.hpp"
#include "ui/main_window.hpp"

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "tagharvest " << TAGHARVEST_VERSION << '\n';
    return 0;
  }
  QApplication app(argc, argv);
  try {
    tagharvest::run_log log(tagharvest::default_log_path());
    tagharvest::main_window window(tagharvest::scrape_hashtag, {}, &log);
    window.fit_to_screen();
    window.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    std::cerr << "tagharvest: " << error.what() << std::endl;
    return 1;
  }
}
