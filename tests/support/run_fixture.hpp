// Whole runs against the fake service, for the tests of runs.
#pragma once

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "collect/run/scrape.hpp"
#include "support/fake_service.hpp"
#include "support/sheet_reader.hpp"
#include "support/temp_files.hpp"

namespace tagharvest::testing {

using namespace std::chrono_literals;

// A run into a fresh output root against a fake service, with instant waits; the working
// directory is never changed.
class run_fixture : public ::testing::Test {
 protected:
  temp_folder folder;
  std::filesystem::path root = folder.path();
  fake_service service;
  std::ostringstream log;
  std::vector<std::chrono::milliseconds> waits;
  std::vector<progress_event> events;

  run_options options() {
    run_options o;
    o.output_root = root;
    o.service_url = service.url();
    o.pause = 0ms;
    return o;
  }

  run_context context() {
    run_context c;
    c.log = [this](std::string_view line) { log << line << '\n'; };
    c.sleep = [this](std::chrono::milliseconds d, std::stop_token stop) {
      waits.push_back(d);
      return !stop.stop_requested();
    };
    c.progress = [this](const progress_event& e) { events.push_back(e); };
    return c;
  }

  run_result run(std::string_view hashtag, std::string_view limit) {
    return scrape_hashtag(hashtag, limit, options(), context());
  }

  // A context whose run finds, once its downloads have begun, a folder in the sheet's place:
  // something that cannot be replaced, as a sheet opened in another program meanwhile.
  run_context blocked_sheet_context(const std::filesystem::path& sheet) {
    run_context c = context();
    c.progress = [this, sheet](const progress_event& e) {
      if (e.what == progress_event::type::post_started) std::filesystem::create_directories(sheet / "held");
      events.push_back(e);
    };
    return c;
  }

  // Runs and expects a failure of `kind`; returns its message.
  std::string fail(std::string_view hashtag, std::string_view limit, error_kind kind) {
    try {
      run(hashtag, limit);
      ADD_FAILURE() << "the run succeeded";
    } catch (const run_error& error) {
      EXPECT_EQ(error.kind(), kind) << error.what();
      return error.what();
    }
    return {};
  }

  json item(item_spec wanted) { return api_item(service, wanted); }

  // Every file of every row exists with the bytes the fake served for its address.
  void expect_row_files_match(const sheet_contents& sheet, const std::filesystem::path& hashtag_folder) {
    for (std::size_t i = 1; i < sheet.rows.size(); ++i) {
      const auto& row = sheet.rows[i];
      SCOPED_TRACE(*row[0]);
      const auto bytes = file_bytes(hashtag_folder / *row[0]);
      ASSERT_TRUE(bytes);
      const std::string path = row[3]->substr(service.url().size());
      EXPECT_EQ(*bytes, fake_service::media_bytes(path));
    }
  }

  // A path in the output root.
  std::filesystem::path at(const std::filesystem::path& relative) const { return root / relative; }

  std::vector<std::filesystem::path> all_files() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
      if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), folder.path()));
    }
    std::sort(files.begin(), files.end());
    return files;
  }
};

}  // namespace tagharvest::testing
