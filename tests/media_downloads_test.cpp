// The downloads against a fake transport: redirects, refused addresses, partial files and the
// bound on transfers at once.
#include "collect/run/media_downloads.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "collect/base/run_error.hpp"
#include "support/fake_transport.hpp"
#include "support/run_error_of.hpp"
#include "support/sheet_reader.hpp"

namespace {

using namespace tagharvest;
using namespace tagharvest::testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* cdn = "https://scontent-cdg4-1.cdninstagram.com/";

post_record carousel(std::size_t items) {
  post_record post;
  post.shortcode = "Cx9";
  post.owner_username = "alice";
  post.type_name = "GraphSidecar";
  for (std::size_t i = 1; i <= items; ++i) post.items.push_back({false, cdn + std::to_string(i) + ".jpg", std::nullopt});
  return post;
}

fake_reply bytes(std::string body) {
  fake_reply reply;
  reply.body = std::move(body);
  return reply;
}

struct downloads_fixture : ::testing::Test {
  temp_folder folder;
  collection_record record{folder.path(), "sunset"};
  fake_transport transport;
  std::vector<std::chrono::milliseconds> waits;
  run_context context;
  download_settings settings;

  void SetUp() override {
    context.sleep = [this](std::chrono::milliseconds wait, std::stop_token) {
      waits.push_back(wait);
      return true;
    };
    settings.service = *parse_url("https://service.test");
    settings.backoff = {5s, 10s, 20s};
  }

  std::string saved(const std::string& name) const {
    std::ifstream file(folder.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

TEST_F(downloads_fixture, a_redirect_is_followed_and_the_file_saved_under_its_final_name) {
  fake_reply moved;
  moved.status = 302;
  moved.location = "https://video.xx.fbcdn.net/1.jpg";
  transport.answer(std::string(cdn) + "1.jpg", moved);
  transport.answer("https://video.xx.fbcdn.net/1.jpg", bytes("picture"));
  media_downloads downloads(transport, settings, context, folder.path(), record);
  downloads.add_post(carousel(1));
  downloads.finish();
  EXPECT_EQ(saved("alice_Cx9_1.jpg"), "picture");
  EXPECT_EQ(partial_files(folder.path()), std::vector<std::string>{});
  EXPECT_EQ(downloads.saved_posts(), std::vector<std::size_t>{0});
}

TEST_F(downloads_fixture, only_the_content_network_over_https_or_the_service_itself_is_fetched) {
  struct {
    std::string address;
    bool fetched;
  } cases[] = {
      {"https://scontent.cdninstagram.com/1.jpg", true},
      {"https://fbcdn.net/1.jpg", true},
      {"https://service.test/media/1.jpg", true},  // the configured service, as a fake is
      {"http://scontent.cdninstagram.com/1.jpg", false},
      {"https://cdninstagram.com.example.test/1.jpg", false},
      {"https://evilcdninstagram.com/1.jpg", false},
      {"https://127.0.0.1:8443/1.jpg", false},
      {"https://169.254.169.254/latest/meta-data", false},
      {"https://[::1]/1.jpg", false},
      {"https://intranet.corp/1.jpg", false},
      {"http://elsewhere.test/1.jpg", false},
      {"file:///etc/passwd", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    fake_transport fresh;
    fresh.answer(c.address, bytes("picture"));
    post_record post = carousel(1);
    post.items[0].display_url = c.address;
    media_downloads downloads(fresh, settings, context, folder.path(), record);
    const auto error = run_error_of([&] {
      downloads.add_post(post);
      downloads.finish();
    });
    EXPECT_EQ(!error, c.fetched) << (error ? error->what() : "fetched");
    EXPECT_EQ(fresh.count(c.address), c.fetched ? 1 : 0);
    if (error) {
      EXPECT_EQ(error->kind(), error_kind::bad_response);
    }
    fs::remove(folder.path() / "alice_Cx9_1.jpg");
  }
}

TEST_F(downloads_fixture, a_redirect_into_this_machine_is_refused_before_it_is_followed) {
  fake_reply moved;
  moved.status = 302;
  moved.location = "https://127.0.0.1:22/";
  transport.answer(std::string(cdn) + "1.jpg", moved);
  media_downloads downloads(transport, settings, context, folder.path(), record);
  const auto error = run_error_of([&] {
    downloads.add_post(carousel(1));
    downloads.finish();
  });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), error_kind::bad_response);
  EXPECT_EQ(transport.count("https://127.0.0.1:22/"), 0);
}

TEST_F(downloads_fixture, a_transfer_cut_short_is_fetched_again_and_never_saved_half) {
  fake_reply cut = bytes("whole picture");
  cut.bytes_written = 5;
  cut.error = transport_error(transport_error::reason::interrupted, "the body is shorter than announced");
  transport.answer(std::string(cdn) + "1.jpg", cut);
  transport.answer(std::string(cdn) + "1.jpg", bytes("whole picture"));
  media_downloads downloads(transport, settings, context, folder.path(), record);
  downloads.add_post(carousel(1));
  downloads.finish();
  EXPECT_EQ(saved("alice_Cx9_1.jpg"), "whole picture");
  EXPECT_EQ(transport.count(std::string(cdn) + "1.jpg"), 2);
  EXPECT_EQ(waits, std::vector<std::chrono::milliseconds>{5s});
}

TEST_F(downloads_fixture, a_file_that_keeps_failing_ends_the_run_and_leaves_no_partial_file) {
  fake_reply cut = bytes("whole picture");
  cut.bytes_written = 5;
  cut.error = transport_error(transport_error::reason::interrupted, "reset");
  transport.answer(std::string(cdn) + "1.jpg", cut);
  media_downloads downloads(transport, settings, context, folder.path(), record);
  const auto error = run_error_of([&] {
    downloads.add_post(carousel(1));
    downloads.finish();
  });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind(), error_kind::unavailable);
  EXPECT_EQ(transport.count(std::string(cdn) + "1.jpg"), 4);  // the first try and three more
  EXPECT_FALSE(fs::exists(folder.path() / "alice_Cx9_1.jpg"));
  EXPECT_EQ(partial_files(folder.path()), std::vector<std::string>{});
}

TEST_F(downloads_fixture, no_more_transfers_run_at_once_than_the_bound) {
  for (int i = 1; i <= 7; ++i) transport.answer(cdn + std::to_string(i) + ".jpg", bytes("p" + std::to_string(i)));
  media_downloads downloads(transport, settings, context, folder.path(), record);
  transport.hold_transfers();
  downloads.add_post(carousel(7));
  downloads.work_for(10ms);
  EXPECT_EQ(transport.in_flight(), settings.max_parallel);
  transport.release_transfers();
  downloads.finish();
  EXPECT_EQ(transport.max_in_flight(), settings.max_parallel);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(saved("alice_Cx9_" + std::to_string(i) + ".jpg"), "p" + std::to_string(i));
}

}  // namespace
