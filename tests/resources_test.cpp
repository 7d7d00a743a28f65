// The program's resources: where they are found, and a start-up without its logo.
#include "ui/resources.hpp"

#include <set>
#include <thread>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "collect/run/run_log.hpp"
#include "support/fake_service.hpp"
#include "support/temp_files.hpp"
#include "support/window_helpers.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
namespace fs = std::filesystem;

// The temporary folder holds no assets, so building the window from there must throw a
// std::runtime_error. An exception of another type passes the catch and fails the test.
TEST(window, missing_logo_ends_start_up) {
  temp_folder folder;
  // Declared after the folder, so it is destroyed first, before the folder it was given.
  working_directory cwd(folder.path());
  try {
    main_window window;
    ADD_FAILURE() << "the window was built";
  } catch (const std::runtime_error& error) {
    // Only the relative path is looked for, so the rest of the message may change freely.
    EXPECT_NE(std::string(error.what()).find("assets/kestrova-transparent.png"), std::string::npos);
  }
}

TEST(resource_path, joins_the_absolute_working_directory) {
  temp_folder folder;
  working_directory cwd(folder.path());
  // A fixed expectation: the temporary folder's own path, not the function's recipe again.
  EXPECT_TRUE(fs::equivalent(resource_path("."), folder.path()));
  EXPECT_EQ(resource_path("assets/x.png").filename(), "x.png");
  EXPECT_EQ(resource_path("assets/x.png").parent_path().filename(), "assets");
  // Needed besides the equivalence check above: that one resolves a relative path against the same
  // working directory, so a bare "." would pass it too.
  EXPECT_TRUE(resource_path("a").is_absolute());
}

}  // namespace
