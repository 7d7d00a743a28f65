// The window's settings in portable mode: QSettings' format and paths, set before Qt reads any.
#include "ui/portable_settings.hpp"

#include <iostream>
#include <optional>
#include <string>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QSettings>
#include <QString>

#include "collect/base/run_error.hpp"
#include "collect/base/text.hpp"
#include "collect/run/portable_mode.hpp"

namespace tagharvest {

void use_portable_settings(const std::filesystem::path& settings_folder) {
  const QString folder = QString::fromStdU16String(settings_folder.u16string());
  // The window's options (Sorvane/Tagharvest.ini) and the file dialog's history (QtProject.ini).
  QSettings::setDefaultFormat(QSettings::IniFormat);
  // Qt 6 gives its dialogs the native format whatever the default (our Windows build of Qt has
  // them follow the default): where that is a file (Linux), it goes here as well.
  for (const auto format : {QSettings::IniFormat, QSettings::NativeFormat}) {
    QSettings::setPath(format, QSettings::UserScope, folder);
    QSettings::setPath(format, QSettings::SystemScope, folder);
  }
  // Windows' own file dialog remembers recent folders and files in the user's registry, which no
  // setting of ours reaches: Qt's dialog keeps them in its INI file instead.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

bool use_portable_settings_if_marked(int& argc, char** argv) {
  std::optional<portable_places> portable;
  try {
    portable = running_portable_mode();
  } catch (const run_error& error) {
    // Said on the console as well, for a start from one (and a script that checks the zip).
    std::cerr << one_line(std::string("tagharvest: ") + error.what()) << std::endl;
    QApplication app(argc, argv);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tagharvest"), QString::fromStdString(error.what()));
    box.setTextFormat(Qt::PlainText);  // a path may hold anything
    box.exec();
    return false;
  }
  if (portable) use_portable_settings(portable->settings_folder);
  return true;
}

}  // namespace tagharvest
