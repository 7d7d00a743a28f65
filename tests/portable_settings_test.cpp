// The window in portable mode: its options and Qt's own dialog state in INI files in the
// program's folder, and the real program, copied beside a marker, leaving nothing in the home.
#include "ui/portable_settings.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/temp_files.hpp"
#include "ui/main_window.hpp"
#include "ui/options_dialog.hpp"

#ifndef _WIN32
#include <signal.h>

#include "support/child_process.hpp"
#endif

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

// Every file under `folder`, relative to it, sorted.
std::vector<std::string> files_under(const fs::path& folder) {
  std::vector<std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string text_of(const fs::path& file) { return file_bytes(file).value_or(""); }

// The settings' places as the test program set them (qt_test_main: a folder of its own), put
// back after a test that moved them, so that the other tests keep theirs.
struct settings_places_guard {
  ~settings_places_guard() {
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    const QString user = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString system = QLibraryInfo::path(QLibraryInfo::SettingsPath);
    for (const auto format : {QSettings::IniFormat, QSettings::NativeFormat}) {
      QSettings::setPath(format, QSettings::UserScope, user);
      QSettings::setPath(format, QSettings::SystemScope, system);
    }
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
  }
};

TEST(portable_settings, the_window_s_options_and_qt_s_file_dialog_keep_their_state_in_the_folder) {
  temp_folder program;
  const fs::path profile = qEnvironmentVariable("XDG_CONFIG_HOME").toStdU16String();
  const auto profile_before = files_under(profile);
  settings_places_guard restore;
  use_portable_settings(program.path() / "settings");
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));  // Windows' dialog writes the registry
  {
    main_window window;
    window.show();
    // Options chosen as a person chooses them: the dialog, CSV ticked, OK.
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<options_dialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialog->csv_box()->setChecked(true);
      dialog->accept();
    });
    window.options_button()->click();
    // Qt's file dialog keeps its last folder and history when it goes, chosen or cancelled.
    QFileDialog dialog(&window, QStringLiteral("Import browser capture"), QString::fromStdU16String(program.path().u16string()));
  }
  const fs::path settings = program.path() / "settings";
  const std::string options = text_of(settings / "Sorvane" / "Tagharvest test.ini");
  EXPECT_NE(options.find("[options]"), std::string::npos) << options;
  EXPECT_NE(options.find("csv=true"), std::string::npos) << options;
  // Qt's dialogs take the native format (a .conf file here; our Windows Qt, the default's .ini).
  std::string dialog_state = text_of(settings / "QtProject.conf") + text_of(settings / "QtProject.ini");
  EXPECT_NE(dialog_state.find("[FileDialog]"), std::string::npos) << ::testing::PrintToString(files_under(settings));
  EXPECT_EQ(files_under(profile), profile_before);  // nothing in the user's own settings
}

#ifndef _WIN32
// The built program, copied into a folder of its own as the zip unpacks, started with the
// user's home elsewhere and ended as the system ends it.
class copied_window : public ::testing::Test {
 protected:
  temp_folder place;
  fs::path program = place.path() / "Tagharvest";
  fs::path home = place.path() / "home";
  std::optional<std::string> saved[3];
  static constexpr const char* variables[3] = {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"};

  void SetUp() override {
    fs::create_directories(program);
    fs::create_directories(home);
    fs::copy_file(TAGHARVEST_WINDOW, program / "tagharvest");
    for (int i = 0; i < 3; ++i) {
      if (const char* value = std::getenv(variables[i])) saved[i] = value;
    }
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_STATE_HOME");
  }
  void TearDown() override {
    for (int i = 0; i < 3; ++i) {
      if (saved[i]) setenv(variables[i], saved[i]->c_str(), 1);
      else unsetenv(variables[i]);
    }
  }

  // Starts the copy in the working folder, waits until its window has read its settings and
  // opened its log (`log` appears), then ends it with TERM.
  void start_and_end(const fs::path& log) {
    working_directory cwd(place.path());
    child_process window({(program / "tagharvest").string()});
    ASSERT_TRUE(eventually([&] { return fs::exists(log); })) << window.err();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the window is built after the log
    window.signal(SIGTERM);
    window.wait();
  }
};

TEST_F(copied_window, with_the_marker_keeps_its_settings_and_log_beside_it_and_nothing_in_the_home) {
  std::ofstream(program / "tagharvest.portable") << "";
  start_and_end(program / "tagharvest.log");
  EXPECT_TRUE(fs::is_directory(program / "settings"));
  EXPECT_EQ(files_under(home), std::vector<std::string>());
}

// The zip unpacked where the person may not write: the window says so, naming the folder (in its
// message box, and on stderr where this test reads it), and writes nothing anywhere.
TEST_F(copied_window, with_the_marker_in_a_folder_it_cannot_write_names_the_folder_and_writes_nothing) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to become the unprivileged user";
  if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "setpriv is missing: cannot drop root";
  std::ofstream(program / "tagharvest.portable") << "";
  fs::permissions(place.path(), fs::perms::all);
  fs::permissions(home, fs::perms::all);
  fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  working_directory cwd(place.path());
  child_process window({"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                        (program / "tagharvest").string()});
  const std::string expected = "cannot write to " + program.string() + ": it is read-only, or you may not write there.";
  // The message box waits for a person; the line before it is what this test reads.
  EXPECT_TRUE(eventually([&] { return window.err().find(expected) != std::string::npos; }, std::chrono::seconds(20)))
      << window.err();
  EXPECT_NE(window.err().find("delete tagharvest.portable from " + program.string()), std::string::npos);
  window.signal(SIGKILL);
  window.wait();
  fs::permissions(program, fs::perms::all);
  EXPECT_EQ(files_under(home), std::vector<std::string>());
  EXPECT_FALSE(fs::exists(program / "settings"));
}

TEST_F(copied_window, without_the_marker_keeps_its_log_in_the_profile_as_before) {
  start_and_end(home / ".local/state/tagharvest/tagharvest.log");
  EXPECT_FALSE(fs::exists(program / "settings"));
  EXPECT_FALSE(fs::exists(program / "tagharvest.log"));
}
#endif

}  // namespace
