// A record file made as another program would make it, for the tests of what the record refuses.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "collect/base/utf8_path.hpp"

namespace tagharvest::testing {

/// Runs `sql` on the SQLite database at `path`, which is made when missing.
inline void make_database(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(utf8_from_path(path).c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

}  // namespace tagharvest::testing
