// The posts a run took: which are saved, what the record gets of them and in which order, and
// where a later run goes on.
#include "collect/run/taken_posts.hpp"

#include <gtest/gtest.h>

#include "support/temp_files.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;

collected_post post(const std::string& shortcode) {
  return {shortcode, "1", std::nullopt, {{shortcode + ".jpg", "alice", "p", "m", "e", {}, {}}}};
}

TEST(taken_posts, records_each_post_once_its_files_are_saved_in_the_order_taken_whatever_order_they_arrive) {
  temp_folder folder;
  collection_record record(folder.path(), "sunset");
  std::vector<progress_event> events;
  run_context context;
  context.progress = [&](const progress_event& event) { events.push_back(event); };
  taken_posts taken(context);
  const auto first = taken.add(post("A"), 2, 2, "page-1", 0);
  const auto second = taken.add(post("B"), 1, 1, "page-1", 1);
  taken.add(post("C"), 1, 0, "page-2", 2);  // its file was in the folder already
  EXPECT_EQ(taken.position_to_go_on("page-3"), "page-1");

  taken.file_saved(second);  // B's file comes before A's
  taken.record_saved(record);
  taken.file_saved(first);
  taken.record_saved(record);
  EXPECT_EQ(taken.saved_posts(), 2u);
  EXPECT_EQ(taken.position_to_go_on("page-3"), "page-1");
  taken.file_saved(first);
  taken.record_saved(record);

  std::vector<std::string> order;
  for (const auto& kept : record.collected_posts()) order.push_back(kept.shortcode);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(taken.saved_posts(), 3u);
  EXPECT_EQ(taken.saved_files(), 4u);
  EXPECT_EQ(taken.position_to_go_on("page-3"), "page-3");
  // One event per post saved, counting them: C at once, then B, then A.
  std::vector<std::int64_t> counts;
  for (const auto& event : events) {
    if (event.what == progress_event::type::post_saved) counts.push_back(event.saved_posts);
  }
  EXPECT_EQ(counts, (std::vector<std::int64_t>{1, 2, 3}));
}

}  // namespace
