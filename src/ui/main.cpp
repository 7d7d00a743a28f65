// Tagharvest: builds the window and runs the event loop until it is closed.
//   tagharvest                        collects into the working directory
//   tagharvest --start-in-documents   into the user's Documents\Tagharvest (the Start menu
//                                     shortcut's way: one folder per user, made when missing)
//   tagharvest --version
#include <exception>
#include <iostream>
#include <string_view>

#include <QApplication>
#include <QMessageBox>

#include "collect/files/output_folders.hpp"
#include "collect/base/run_error.hpp"
#include "collect/run/run_log.hpp"
#include "ui/main_window.hpp"

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "tagharvest " << TAGHARVEST_VERSION << '\n';
    return 0;
  }
  QApplication app(argc, argv);
  // Where the window's options are remembered: HKCU\Software\Sorvane\Tagharvest on Windows,
  // ~/.config/Sorvane/Tagharvest.conf elsewhere.
  QCoreApplication::setOrganizationName(QStringLiteral("Sorvane"));
  QCoreApplication::setApplicationName(QStringLiteral("Tagharvest"));
  // The runs' output root: the user's own folder, or (empty) the working directory.
  tagharvest::run_options options;
  if (argc == 2 && std::string_view(argv[1]) == "--start-in-documents") {
    try {
      options.output_root = tagharvest::documents_work_folder();
    } catch (const tagharvest::run_error& error) {
      QMessageBox box(QMessageBox::Critical, "Tagharvest", QString::fromStdString(error.what()));
      box.setTextFormat(Qt::PlainText);  // a path may hold anything
      box.exec();
      return 1;
    }
  }
  try {
    tagharvest::run_log log(tagharvest::default_log_path());
    tagharvest::main_window window(tagharvest::scrape_hashtag, options, &log);
    window.fit_to_screen();
    window.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    std::cerr << "tagharvest: " << error.what() << std::endl;
    return 1;
  }
}
