// main() of the tests that drive the window: a QApplication on the offscreen platform unless a
// display is chosen (test discovery runs the program outside CTest's environment), then the tests.
#include <QApplication>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window's remembered options go to a folder of the test's own, never the user's.
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Sorvane"));
  QCoreApplication::setApplicationName(QStringLiteral("Tagharvest test"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
