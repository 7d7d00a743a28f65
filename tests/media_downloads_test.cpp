// The download jobs against a fake transport: a post's files saved under their final names,
// recorded, and no partial file left when a file cannot be had.
#include "collect/run/media_downloads.hpp"

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "support/fake_scheduler.hpp"
#include "support/run_error_of.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

post_record carousel(std::size_t items) {
  post_record post;
  post.shortcode = "Cx9";
  post.owner_username = "alice";
  post.type_name = "GraphSidecar";
  post.taken_at = 1700000000;
  for (std::size_t i = 1; i <= items; ++i) post.items.push_back({false, fake_cdn + std::to_string(i) + ".jpg", std::nullopt});
  return post;
}

struct downloads_fixture : ::testing::Test, fake_scheduler {
  temp_folder folder;
  collection_record record{folder.path(), "sunset"};

  // Waits for every file, and gives the post of each file saved.
  static std::vector<std::size_t> finish(media_downloads& downloads) {
    std::vector<std::size_t> saved;
    while (downloads.busy()) {
      for (const auto post : downloads.wait(10ms)) saved.push_back(post);
    }
    return saved;
  }
};

TEST_F(downloads_fixture, each_file_gets_its_final_name_its_post_time_and_its_place_in_the_record) {
  for (int i = 1; i <= 3; ++i) transport.answer(fake_cdn + std::to_string(i) + ".jpg", reply_with("p" + std::to_string(i)));
  media_downloads downloads(requests, context, folder.path(), record);
  const auto queued = downloads.add_post(carousel(3), 7);
  EXPECT_EQ(queued.listed_names, (std::vector<std::string>{"alice_Cx9_1.jpg", "alice_Cx9_2.jpg", "alice_Cx9_3.jpg"}));
  EXPECT_EQ(queued.to_fetch, 3u);
  EXPECT_EQ(finish(downloads), (std::vector<std::size_t>{7, 7, 7}));
  for (int i = 1; i <= 3; ++i) {
    const fs::path file = folder.path() / ("alice_Cx9_" + std::to_string(i) + ".jpg");
    EXPECT_EQ(file_bytes(file), "p" + std::to_string(i));
    EXPECT_EQ(std::chrono::file_clock::to_sys(fs::last_write_time(file)), std::chrono::sys_seconds(1700000000s));
    EXPECT_EQ(record.name_of({"Cx9", i, "media"}), file.filename().string());
  }
  EXPECT_EQ(partial_files(folder.path()), std::vector<std::string>{});

  // Already there and its own: kept, not fetched again.
  media_downloads again(requests, context, folder.path(), record);
  EXPECT_EQ(again.add_post(carousel(3), 0).to_fetch, 0u);
  EXPECT_EQ(transport.count(std::string(fake_cdn) + "1.jpg"), 1);
}

TEST_F(downloads_fixture, a_file_that_cannot_be_had_ends_the_run_and_leaves_no_partial_file) {
  fake_reply cut = reply_with("whole picture");
  cut.bytes_written = 5;
  cut.error = transport_error(transport_error::reason::interrupted, "reset");
  transport.answer(std::string(fake_cdn) + "1.jpg", cut);
  transport.answer(std::string(fake_cdn) + "2.jpg", reply_with("second"));
  {
    media_downloads downloads(requests, context, folder.path(), record);
    const auto error = run_error_of([&] {
      downloads.add_post(carousel(2), 0);
      finish(downloads);
    });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), error_kind::unreachable);
    EXPECT_EQ(transport.count(std::string(fake_cdn) + "1.jpg"), 4);  // the first try and three more
    downloads.finish_files();  // as the run's end does after a failure
  }
  // A post's files are all saved or none: the second arrived whole, but beside a file of its
  // post that could not be had it never gets its final name and goes with the downloads, so no
  // file of a post that the sheet leaves out stays in the folder or the record.
  EXPECT_FALSE(fs::exists(folder.path() / "alice_Cx9_1.jpg"));
  EXPECT_FALSE(fs::exists(folder.path() / "alice_Cx9_2.jpg"));
  EXPECT_TRUE(record.saved_files().empty());
  EXPECT_EQ(partial_files(folder.path()), std::vector<std::string>{});
}

TEST_F(downloads_fixture, ending_early_cancels_the_transfers_and_removes_their_partial_files) {
  transport.answer(std::string(fake_cdn) + "1.jpg", reply_with("picture"));
  transport.hold_transfers();
  {
    media_downloads downloads(requests, context, folder.path(), record);
    downloads.add_post(carousel(1), 0);
    downloads.wait(10ms);
    EXPECT_EQ(partial_files(folder.path()).size(), 1u);
  }
  EXPECT_EQ(transport.cancelled().size(), 1u);
  EXPECT_EQ(partial_files(folder.path()), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(folder.path() / "alice_Cx9_1.jpg"));
}

}  // namespace
