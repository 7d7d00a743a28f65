// Tagharvest: builds the window and runs the event loop until it is closed.
//   tagharvest                        collects into the working directory
//   tagharvest --start-in-documents   into the user's Documents\Tagharvest (the Start menu
//                                     shortcut's way: one folder per user, made when missing)
//   tagharvest --version | --help
#include <cstdio>
#include <exception>
#include <iostream>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>

#include "collect/base/run_error.hpp"
#include "collect/run/run_log.hpp"
#include "collect/run/scrape.hpp"
#include "languages/languages.hpp"
#include "ui/main_window.hpp"
#include "ui/options_dialog.hpp"
#include "ui/portable_settings.hpp"

namespace {

constexpr std::string_view help_text =
    "usage: tagharvest [--start-in-documents]\n"
    "\n"
    "Opens the Tagharvest window: type a hashtag and a download limit, and press START.\n"
    "\n"
    "  --start-in-documents   collect into Documents\\Tagharvest (made when missing), as the\n"
    "                         Start menu's shortcut does; otherwise into the working directory\n"
    "  --help                 shows this text\n"
    "  --version              shows the program's version\n"
    "\n"
    "tagharvest-cli runs the same collection without the window; tagharvest-cli --help tells more.\n";

// A Windows program with a window has no console of its own: it writes to the console it was
// started from, unless its output goes to a file or a pipe already.
void use_starting_console() {
#ifdef _WIN32
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN) return;
  if (AttachConsole(ATTACH_PARENT_PROCESS) && std::freopen("CONOUT$", "w", stdout)) {
    SetConsoleOutputCP(CP_UTF8);
    std::cout.clear();
  }
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--version" || std::string_view(argv[1]) == "--help")) {
    use_starting_console();
    if (std::string_view(argv[1]) == "--version") {
      std::cout << "tagharvest " << TAGHARVEST_VERSION << '\n';
    } else {
      std::cout << help_text;
    }
    std::cout.flush();
    return 0;
  }
  // Portable mode (tagharvest.portable beside the program) keeps the options below, Qt's own
  // settings and the log in the program's folder instead: decided before Qt reads any setting.
  if (!tagharvest::use_portable_settings_if_marked(argc, argv)) return 1;
  QApplication app(argc, argv);
  // Where the window's options are remembered: HKCU\Software\Sorvane\Tagharvest on Windows,
  // ~/.config/Sorvane/Tagharvest.conf elsewhere.
  QCoreApplication::setOrganizationName(QStringLiteral("Sorvane"));
  QCoreApplication::setApplicationName(QStringLiteral("Tagharvest"));
  // The language chosen in Options, else the system's; a right-to-left one mirrors the window.
  const std::string language_code =
      tagharvest::language_to_use(tagharvest::remembered_language(QSettings()).toStdString(), QLocale::system().uiLanguages());
  tagharvest::person_language language(language_code);
  language.use_in_application();
  QGuiApplication::setLayoutDirection(language.right_to_left() ? Qt::RightToLeft : Qt::LeftToRight);
  // The runs' output root: the user's own folder, or (empty) the working directory.
  tagharvest::run_options options;
  if (argc == 2 && std::string_view(argv[1]) == "--start-in-documents") {
    try {
      options.output_root = tagharvest::documents_output_root();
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
