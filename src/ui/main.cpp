// Tagharvest: builds the window and runs the event loop until it is closed.
#include <exception>
#include <iostream>

#include <QApplication>

#include "ui/main_window.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  try {
    tagharvest::main_window window;
    window.fit_to_screen();
    window.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    std::cerr << "tagharvest: " << error.what() << std::endl;
    return 1;
  }
}
