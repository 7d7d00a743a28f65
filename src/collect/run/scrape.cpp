// The collection run, as its steps: prepare the folder, look the hashtag up, open the
// collection, take posts, finish the downloads, end the run the one way, write the files. (An
// import's own steps, its captures read and accounted for, are in capture_import.cpp.)
#include "collect/run/scrape.hpp"
#include "collect/run/collection_run.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "collect/base/run_error.hpp"
#include "collect/base/text.hpp"
#include "collect/base/translation.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/checksums.hpp"
#include "collect/files/collection_record.hpp"
#include "collect/files/data_exports.hpp"
#include "collect/files/folder_lock.hpp"
#include "collect/files/output_folders.hpp"
#include "collect/files/report_page.hpp"
#include "collect/files/spreadsheet.hpp"
#include "collect/net/http_client.hpp"
#include "collect/net/proxy.hpp"
#include "collect/net/system_proxy.hpp"
#include "collect/run/inputs.hpp"
#include "collect/run/media_downloads.hpp"
#include "collect/run/media_rows.hpp"
#include "collect/run/outcome.hpp"
#include "collect/run/sheet_and_report.hpp"
#include "collect/run/taken_posts.hpp"
#include "collect/service/browser_capture.hpp"
#include "collect/service/captured_posts.hpp"
#include "collect/service/hashtag_listing.hpp"
#include "collect/service/media_expiry.hpp"
#include "collect/service/scheduler.hpp"
#include "collect/service/service_client.hpp"
#include "collect/service/service_protocol.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

// How long the run waits for its transfers at a time once no post is left to take.
constexpr auto download_slice = std::chrono::milliseconds(250);

http_options http_options_of(const run_options& options, proxy_resolver& proxies) {
  http_options http;
  static_cast<transfer_bounds&>(http) = options.http;
  http.user_agent = std::string(protocol::user_agent);
  http.proxy = [&proxies](const std::string& url) { return proxies.proxy_for(url); };
  return http;
}

}  // namespace

collection_run::collection_run(std::string_view hashtag_text, std::string_view limit_text, const run_options& options,
                               const run_context& context)
    : options_(options),
      context_(context),
      hashtag_(clean_hashtag(hashtag_text)),
      limit_(parse_download_limit(limit_text)),
      filter_(options.filters),
      sheet_(hashtag_folder(options.output_root, hashtag_) / path_from_utf8(sheet_name)),
      proxies_(system_proxy_for, [&context](const std::string& line) { context.log_detail("network: " + line); }),
      http_(http_options_of(options, proxies_)),
      requests_(http_, {options.service_url.empty() ? std::string(protocol::service_url) : options.service_url, options.pause},
                context),
      client_(requests_),
      taken_(context),
      started_at_(std::chrono::floor<std::chrono::seconds>(context.now()).time_since_epoch().count()) {
  check_hashtag_folder_name(hashtag_);
  result_.hashtag = hashtag_;
  result_.folder = sheet_.parent_path();
}

// "images" made; an only-new run locks the folder and reads its record before the look-up:
// which posts the folder holds, and where the last run that ended early left the listing.
void collection_run::prepare_folder() {
  create_main_folder(options_.output_root);
  if (!options_.only_new || !fs::is_directory(result_.folder)) return;
  check_files_can_be_written();
  lock_.emplace(result_.folder);
  record_.emplace(result_.folder, result_.hashtag);
  kept_ = record_->position();
  held_before_ = record_->collected_shortcodes();
}

void collection_run::look_up() {
  if (!options_.captures.empty()) return read_captures();
  listing_start start;
  // A run that passes over posts reads whole pages: the limit says nothing of how many it reads.
  start.wanted = filter_.any() || options_.only_new ? std::numeric_limits<std::size_t>::max()
                                                    : static_cast<std::size_t>(std::max<std::int64_t>(limit_, 0));
  if (record_) start.held = held_before_;
  held_ = start.held.size();
  // A position is used only under the settings it was kept under: another service, kind or
  // span of days lists other posts, and a post the folder lacks could lie before it.
  if (kept_ && kept_->hashtag == result_.hashtag && kept_->service == requests_.service_url() &&
      kept_->filters == filter_.settings_text()) {
    start.position = kept_->position;
  } else {
    kept_elsewhere_ = kept_.has_value();
  }
  listing_.emplace(hashtag_listing::look_up(client_, result_.hashtag, std::move(start)));
  source_ = &*listing_;
  context_.send_progress({progress_event::type::looked_up, listing_->hashtag()});
  if (limit_ < 0) throw run_error(error_kind::bad_input, negative_limit());
  say_where_the_listing_starts();
}

void collection_run::say_where_the_listing_starts() const {
  const int held = count_of(held_);
  if (listing_->resumed()) {
    say(translated("scrape", "Going on where the last run stopped, passing over the %n post(s) already collected.",
                   nullptr, held));
  } else if (listing_->position_refused()) {
    say(translated("scrape",
                   "The service no longer takes the place where the last run stopped, so the listing starts from the "
                   "top, passing over the %n post(s) already collected.",
                   nullptr, held));
  } else if (kept_elsewhere_) {
    say(translated("scrape",
                   "The last run stopped under other settings (service address, kind or days), so the listing starts "
                   "from the top, passing over the %n post(s) already collected.",
                   nullptr, held));
  } else if (options_.only_new) {
    say(translated("scrape", "Only new posts: passing over the %n post(s) already collected.", nullptr, held));
  }
}

// Nothing is fetched that could not be saved or listed. One run at a time in a folder. A limit
// of 0 only rewrites the sheet of a folder that exists, and makes none. What a run killed
// earlier left half-written goes; what it stood for is fetched again.
void collection_run::open_collection() {
  check_files_can_be_written();
  if (limit_ > 0) create_hashtag_folder(result_.folder);
  if (!lock_ && fs::is_directory(result_.folder)) lock_.emplace(result_.folder);
  if (limit_ > 0) {
    if (!record_) {
      record_.emplace(result_.folder, result_.hashtag);
      held_before_ = record_->collected_shortcodes();
    }
    downloads_.emplace(requests_, context_, result_.folder, *record_);
    if (captured_) {
      downloads_->use_held_bodies([this](const std::string& url) { return captured_->media_body(url); });
      downloads_->pass_over_expired();
    }
  }
  remove_partial_downloads(result_.folder);
  remove_end_of_run_leftovers(result_.folder, sheet_);
}

// Whatever would stop the run at its end is found before its first download: the folder takes
// files, and each file the run replaces at its end (the sheet, the exports asked for, the
// manifest, the report page) and the record it writes as files arrive is no folder, nor held by
// another program (the record's own opening, which follows, asks for its write lock).
void collection_run::check_files_can_be_written() const {
  const fs::path& folder = result_.folder;
  check_run_can_write(folder, sheet_);
  if (options_.exports.csv) check_run_can_write(folder, folder / path_from_utf8(csv_name));
  if (options_.exports.json) check_run_can_write(folder, folder / path_from_utf8(json_name));
  check_run_can_write(folder, folder / path_from_utf8(checksums_name));
  if (options_.report) check_run_can_write(folder, folder / path_from_utf8(report_page_name));
  if (options_.only_new || limit_ > 0) check_record_can_be_written(folder / path_from_utf8(record_file_name));
}

// Posts one after another, up to the limit; the files of those taken arrive meanwhile, in the
// scheduler, and each post goes into the record as soon as its files are all saved.
void collection_run::take_posts() {
  std::int64_t taken = 0;
  int outside_dates = 0;
  while (taken < limit_) {
    note_saved(downloads_->collect());
    std::optional<post_record> post = source_->next();
    if (!post) break;
    if (captured_ && !options_.any_caption && !carries_hashtag(*post, hashtag_)) {
      ++not_carrying_;
      continue;
    }
    if (!within_dates(*post, outside_dates)) {
      if (result_.gave_up_on_dates) break;
      continue;
    }
    if (!filter_.takes_kind(*post)) continue;
    if (options_.only_new && passed_over_as_saved(*post)) continue;
    if (captured_ && expired_before_taken(*post)) continue;
    take(*post, ++taken);
  }
}

// A run with dates gives up after a long run of posts outside them: the listing runs roughly
// from new to old, so the range is behind it, or far ahead.
bool collection_run::within_dates(const post_record& post, int& outside_in_a_row) {
  if (filter_.takes_date(post)) {
    outside_in_a_row = 0;
    return true;
  }
  if (++outside_in_a_row < max_posts_outside_dates) return false;
  result_.gave_up_on_dates = true;
  const std::string since(strip_white_space(options_.filters.since));
  const std::string until(strip_white_space(options_.filters.until));
  const int looked_at = max_posts_outside_dates;
  if (!since.empty() && !until.empty()) {
    //: %1 and %2 are days, such as 2026-01-31.
    say(filled(translated("scrape", "Stopped looking: the last %n post(s) of the listing were all outside the dates "
                                    "from %1 to %2.", nullptr, looked_at),
               {since, until}));
  } else if (!since.empty()) {
    //: %1 is a day, such as 2026-01-31.
    say(filled(translated("scrape", "Stopped looking: the last %n post(s) of the listing were all outside the dates "
                                    "from %1.", nullptr, looked_at),
               {since}));
  } else {
    //: %1 is a day, such as 2026-01-31.
    say(filled(translated("scrape", "Stopped looking: the last %n post(s) of the listing were all outside the dates "
                                    "until %1.", nullptr, looked_at),
               {until}));
  }
  return false;
}

// A post whose files a run killed before it recorded the post left whole is in the folder: an
// only-new run records it and passes over it, as over the posts recorded.
bool collection_run::passed_over_as_saved(const post_record& post) {
  auto names = downloads_->already_saved(post);
  if (!names) return false;
  collected_post collected = collected_post_of(post, client_.service_url(), std::move(*names));
  collected.origin = post_origin_name(source_->origin());
  record_->add_posts({{place_++, std::move(collected)}});
  ++passed_over_saved_;
  context_.log_detail("passed over " + shown_value(post.shortcode) + ": its files are in the folder already");
  return true;
}

// Takes `post`, the run's post `number`, counted from 1 as the person reads it.
void collection_run::take(const post_record& post, std::int64_t number) {
  context_.send_progress({.what = progress_event::type::post_started,
                          .text = shown_value(post.shortcode),
                          .post_number = number,
                          .total = limit_});
  queued_post queued = downloads_->add_post(post, taken_.count());  // its index, from 0
  collected_post collected = collected_post_of(post, client_.service_url(), std::move(queued.listed_names));
  collected.origin = post_origin_name(source_->origin());
  taken_.add(std::move(collected), queued.files, queued.to_fetch, source_->last_post_position(), place_++);
}

void collection_run::note_saved(const std::vector<std::size_t>& posts) {
  for (const std::size_t post : posts) taken_.file_saved(post);
  if (record_) taken_.record_saved(*record_);
}

void collection_run::finish_downloads() {
  if (!downloads_) return;
  while (downloads_->busy()) note_saved(downloads_->wait(download_slice));
  result_.expired_files = expired_before_ + downloads_->expired_files();
  if (captured_ && taken_.saved_posts() == 0 && result_.expired_files > 0) {
    throw run_error(error_kind::expired,
                    translated("scrape", "Every media address of the posts to take had expired (%n file(s)): the "
                                         "service signs its addresses for some days, videos for less. Save a fresh "
                                         "capture in your browser and import it right after.",
                               nullptr, count_of(result_.expired_files)));
  }
}

// The one end of every run: the files complete so far get their final names, the posts whose
// files are all saved go into the record, an only-new run keeps where it stopped when it ended
// early (and forgets it otherwise), and the record commits. After a failure, a failure here
// only goes to the log: the first is what the person hears of.
void collection_run::end(ending how) {
  result_.stopped = how == ending::stopped;
  try {
    if (downloads_) {
      note_saved(downloads_->collect_arrived());
      note_saved(downloads_->finish_files());
    }
    keep_position(how);
    if (record_) record_->commit();
  } catch (const std::exception& also_failed) {
    if (how != ending::failed) throw;
    context_.log_detail(std::string("after the failure: ") + also_failed.what());
  }
}

void collection_run::keep_position(ending how) {
  if (!options_.only_new || !record_ || !listing_) return;  // an import keeps no position
  const std::string position = how == ending::completed ? std::string{} : taken_.position_to_go_on(listing_->position());
  if (position.empty()) {
    if (kept_) record_->forget_position();
    return;
  }
  record_->keep_position({result_.hashtag, position, requests_.service_url(), filter_.settings_text()});
}

// The sheet lists the posts whose files were all saved; an only-new sheet lists the whole
// collection, earlier runs' posts first. A stop before any post was saved leaves an earlier
// sheet as it was.
run_result collection_run::write_files() {
  result_.posts = static_cast<std::int64_t>(taken_.saved_posts());
  result_.files = taken_.saved_files();
  record_run(result_.stopped ? stopped_sentence(result_) : success_sentence());
  if (captured_) result_.notes = what_the_import_left();
  if (result_.stopped && result_.posts == 0) return result_;
  std::vector<collected_post> listed = options_.only_new && record_ ? record_->collected_posts() : taken_.saved();
  {
    // The rows are the posts' values again, row by row: gone before the page is made.
    const std::vector<media_row> rows = rows_of(listed);
    write_sheet(sheet_, rows, context_);
    result_.rows = rows.size();
  }
  result_.sheet = sheet_;  // set only once a sheet is written
  context_.send_progress({progress_event::type::sheet_written, utf8_from_path(result_.sheet)});
  std::error_code ignored;
  context_.log_detail("wrote " + utf8_from_path(fs::absolute(result_.sheet, ignored)) + ": " +
                      std::to_string(result_.rows) + " rows for " + std::to_string(result_.files) + " files in its folder");
  write_exports(result_.folder, listed, options_.exports);
  result_.report = write_manifest_and_report(
      {result_.folder, hashtag_, std::move(listed), record_ ? &*record_ : nullptr, options_.report}, context_);
  return result_;
}

// A line for the report page's list of runs: when, with which options, how many posts were new
// and how many were passed over as held, and how it ended. A run whose folder has no record
// (a limit of 0, a failure before the folder was opened) leaves none. It never fails the run.
void collection_run::record_run(const std::string& outcome) noexcept {
  if (!record_) return;
  try {
    std::int64_t new_posts = 0;
    for (const auto& post : taken_.saved()) new_posts += held_before_.contains(post.shortcode) ? 0 : 1;
    std::string options;
    for (const auto& chosen : chosen_options(options_)) options += (options.empty() ? "" : ", ") + chosen;
    const auto passed = static_cast<std::int64_t>((source_ ? source_->passed_over() : 0) + passed_over_saved_);
    const auto ended = std::chrono::floor<std::chrono::seconds>(context_.now()).time_since_epoch().count();
    record_->add_run({started_at_, ended, options, new_posts, passed, outcome, capture_source_text()});
  } catch (const std::exception& failure) {
    context_.log_detail(std::string("the run's line was not recorded: ") + failure.what());
  }
}

std::filesystem::path documents_output_root() { return documents_work_folder(); }

run_result scrape_hashtag(std::string_view hashtag_text, std::string_view limit_text, const run_options& options,
                          const run_context& context) {
  context.log_detail("Tagharvest " TAGHARVEST_VERSION "; " + http_client::library_version() + "; " +
                     spreadsheet_library_version());
  collection_run run(hashtag_text, limit_text, options, context);
  run.prepare_folder();
  try {
    run.look_up();
    run.open_collection();
    run.take_posts();
    run.finish_downloads();
    run.end(ending::completed);
  } catch (const run_stopped&) {
    run.end(ending::stopped);
  } catch (const run_error& failure) {
    run.end(ending::failed);
    run.record_run(failure.what());
    throw;
  }
  return run.write_files();
}

}  // namespace tagharvest
