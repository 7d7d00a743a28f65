// One run's state and steps, shared by the run's two files: scrape.cpp (the steps of every run)
// and capture_import.cpp (an import's own). The run layer's own header: nothing above it
// includes this; the front ends call scrape_hashtag().
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "collect/base/run_context.hpp"
#include "collect/base/translation.hpp"
#include "collect/files/collection_record.hpp"
#include "collect/files/folder_lock.hpp"
#include "collect/net/http_client.hpp"
#include "collect/net/proxy.hpp"
#include "collect/run/media_downloads.hpp"
#include "collect/run/post_filters.hpp"
#include "collect/run/scrape.hpp"
#include "collect/run/taken_posts.hpp"
#include "collect/service/browser_capture.hpp"
#include "collect/service/captured_posts.hpp"
#include "collect/service/hashtag_listing.hpp"
#include "collect/service/scheduler.hpp"
#include "collect/service/service_client.hpp"

namespace tagharvest {

// A count as the plural forms take it; a run's counts stay far below the bound.
inline int count_of(std::size_t count) { return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max())); }

inline std::string negative_limit() { return translated("scrape", "The download limit cannot be negative; type 0 or more."); }

enum class ending { completed, stopped, failed };

// One run's state from its first step to its last, in the order of the steps.
class collection_run {
 public:
  collection_run(std::string_view hashtag_text, std::string_view limit_text, const run_options& options,
                 const run_context& context);
  void prepare_folder();
  void look_up();
  void read_captures();
  void open_collection();
  void take_posts();
  void finish_downloads();
  void end(ending how);
  run_result write_files();
  void record_run(const std::string& outcome) noexcept;

 private:
  void say(const std::string& line) const { context_.send_progress({progress_event::type::notice, line}); }
  void say_where_the_listing_starts() const;
  void check_captures_hold_posts() const;
  std::vector<std::string> what_the_import_left() const;
  std::string capture_source_text() const;
  void check_files_can_be_written() const;
  bool within_dates(const post_record& post, int& outside_in_a_row);
  bool passed_over_as_saved(const post_record& post);
  bool expired_before_taken(const post_record& post);
  void take(const post_record& post, std::int64_t number);
  void note_saved(const std::vector<std::size_t>& posts);
  void keep_position(ending how);

  const run_options& options_;
  const run_context& context_;
  const std::string hashtag_;
  const std::int64_t limit_;
  const post_filter filter_;
  const std::filesystem::path sheet_;
  proxy_resolver proxies_;
  http_client http_;
  scheduler requests_;
  service_client client_;
  std::optional<hashtag_listing> listing_;
  std::vector<browser_capture> captures_;  ///< an import's, in the order given
  std::optional<captured_posts> captured_;
  post_source* source_ = nullptr;          ///< the listing, or the captures' posts
  std::optional<folder_lock> lock_;
  std::optional<collection_record> record_;
  std::optional<media_downloads> downloads_;
  taken_posts taken_;
  std::optional<kept_position> kept_;  ///< what the record held when the run began
  bool kept_elsewhere_ = false;        ///< the kept position was kept under other settings
  std::size_t held_ = 0;               ///< posts the record held when the run began
  std::set<std::string> held_before_;  ///< their shortcodes, or those held when the record opened
  std::size_t passed_over_saved_ = 0;  ///< posts passed over because their files were whole
  std::size_t place_ = 0;              ///< of the next post that goes into the record
  std::size_t not_carrying_ = 0;       ///< an import's posts passed over: their captions lack the hashtag
  std::size_t expired_before_ = 0;     ///< an import's files not requested: their addresses had expired
  const std::int64_t started_at_;
  run_result result_;
};

}  // namespace tagharvest
