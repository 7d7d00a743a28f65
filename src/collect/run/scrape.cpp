// The collection run, step by step: the inputs, the listing, the downloads, the sheet.
#include "collect/run/scrape.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "collect/files/collection_record.hpp"
#include "collect/files/data_exports.hpp"
#include "collect/files/folder_lock.hpp"
#include "collect/service/hashtag_listing.hpp"
#include "collect/run/inputs.hpp"
#include "collect/run/media_downloads.hpp"
#include "collect/run/media_rows.hpp"
#include "collect/net/system_proxy.hpp"
#include "collect/net/proxy.hpp"
#include "collect/base/run_error.hpp"
#include "collect/base/text.hpp"
#include "collect/service/service_client.hpp"
#include "collect/service/service_protocol.hpp"
#include "collect/files/spreadsheet.hpp"
#include "collect/base/utf8_path.hpp"

namespace tagharvest {
namespace {

http_options http_options_of(const run_options& options) {
  http_options http = options.http;
  http.user_agent = std::string(protocol::user_agent);
  return http;
}

service_settings service_settings_of(const run_options& options) {
  return {options.service_url.empty() ? std::string(protocol::service_url) : options.service_url, options.pause};
}

// Media requests look like the service's own pages' and retry as its API requests do.
download_settings download_settings_of(const service_client& client) {
  download_settings settings;
  settings.headers = client.media_headers();
  settings.service = client.service_address();
  settings.backoff.assign(transient_backoff.begin(), transient_backoff.end());
  settings.max_tries = max_transient_retries;
  return settings;
}

// A post taken from the listing: what the record and the sheet get once its files are saved,
// and the listing's position of the page it came from.
struct taken_post {
  collected_post post;
  std::size_t files = 0;
  std::string page_position;
  std::size_t place = 0;  ///< among the posts the run met that go into the record, in listing order
};

// The posts taken in a run, and which of them the record holds already.
class taken_posts {
 public:
  void add(taken_post post) {
    posts_.push_back(std::move(post));
    recorded_.push_back(false);
  }

  // Records the posts whose files are all saved and that are not recorded yet, in one change,
  // whatever the order their files arrived in: each takes its place in the collection by the
  // order the run took it, so a kill loses no post whose files were whole a commit before.
  void record_saved(const media_downloads& downloads, collection_record& record) {
    std::vector<saved_post> batch;
    for (const std::size_t index : downloads.saved_posts()) {
      if (recorded_[index]) continue;
      recorded_[index] = true;
      batch.push_back({posts_[index].place, posts_[index].post});
    }
    record.add_posts(batch);
  }

  // The saved posts in listing order, counted into `result`.
  std::vector<collected_post> saved(const media_downloads& downloads, run_result& result) const {
    std::vector<collected_post> saved;
    for (const std::size_t index : downloads.saved_posts()) {
      saved.push_back(posts_[index].post);
      result.files += posts_[index].files;
      ++result.posts;
    }
    return saved;
  }

  // Where a later listing goes on so that no post of this one is missed: the page of the first
  // post taken but not saved, or, when every post taken was saved, where the listing stands.
  std::string resume_position(const hashtag_listing& listing) const {
    for (std::size_t index = 0; index < posts_.size(); ++index) {
      if (!recorded_[index]) return posts_[index].page_position;
    }
    return listing.position();
  }

 private:
  std::vector<taken_post> posts_;
  std::vector<bool> recorded_;
};

// The rows of `post`, naming its files as they are saved.
std::vector<media_row> named_rows(const post_record& post, std::string_view service_url, std::vector<std::string> names) {
  std::vector<media_row> rows = rows_of_post(post, service_url);
  for (std::size_t row = 0; row < rows.size() && row < names.size(); ++row) rows[row].file_name = std::move(names[row]);
  return rows;
}

collected_post collected_of(const post_record& post, std::vector<media_row> rows) {
  return {post.shortcode, post.id, post.taken_at, std::move(rows)};
}

std::vector<media_row> rows_of(const std::vector<collected_post>& posts) {
  std::vector<media_row> rows;
  for (const auto& post : posts) rows.insert(rows.end(), post.rows.begin(), post.rows.end());
  return rows;
}

std::string posts_text(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " post" : " posts");
}

// Writes the sheet. When that fails in an existing folder (the sheet was opened in another
// program meanwhile), the front end may have the person clear the way and try again; the rows
// are kept until then.
void write_sheet(const std::filesystem::path& sheet, const std::vector<media_row>& rows, const run_context& context) {
  for (;;) {
    try {
      write_spreadsheet(sheet, rows);
      return;
    } catch (const run_error& failure) {
      if (!context.retry_sheet || !std::filesystem::is_directory(sheet.parent_path())) throw;
      if (!context.retry_sheet(failure)) {
        throw run_error(error_kind::file_system,
                        "This run's files are saved in " + utf8_from_path(sheet.parent_path()) +
                            ", but the spreadsheet there was not replaced, so they are not listed in it. "
                            "A later run for the same hashtag lists them.");
      }
    }
  }
}

}  // namespace

run_result scrape_hashtag(std::string_view hashtag_text, std::string_view limit_text,
                          const run_options& options, const run_context& context) {
  context.record("Tagharvest " TAGHARVEST_VERSION "; " + http_client::library_version() + "; " +
               spreadsheet_library_version());
  // One HTTP client for the run: the API requests and the downloads share its connections,
  // through the proxy that the system (or the environment) chooses for each origin.
  proxy_resolver proxies(system_proxy_for, [&context](const std::string& line) { context.record("network: " + line); });
  http_options http_settings = http_options_of(options);
  http_settings.proxy = [&proxies](const std::string& url) { return proxies.proxy_for(url); };
  http_client http(http_settings);
  service_client client(http, service_settings_of(options), context);
  // The downloads begin once the folder is locked, and end before its lock goes; from then on
  // they go on while the client pauses between its requests.
  std::optional<folder_lock> lock;
  std::optional<collection_record> record;
  std::optional<media_downloads> downloads;
  // Each post's rows are made when it is taken from the listing; its files arrive later, while
  // the listing goes on. The record gets each post as soon as its files are all saved, and the
  // sheet the rows of the posts whose files were all saved.
  taken_posts taken;
  client.while_waiting([&](std::chrono::milliseconds budget) {
    if (!downloads || !downloads->work_for(budget)) return false;
    taken.record_saved(*downloads, *record);
    return true;
  });

  run_result result;
  result.hashtag = clean_hashtag(hashtag_text);
  const std::int64_t limit = parse_download_limit(limit_text);
  check_hashtag_folder_name(result.hashtag);
  const post_filter filter(options.filters);
  result.folder = hashtag_folder(options.output_root, result.hashtag);
  const std::filesystem::path sheet = result.folder / path_from_utf8(sheet_name);
  create_main_folder(options.output_root);

  // An only-new run reads the record before the look-up: which posts the folder holds and where
  // the last run that ended early left the listing. It locks the folder first.
  if (options.only_new && std::filesystem::is_directory(result.folder)) {
    check_run_can_write(result.folder, sheet);
    lock.emplace(result.folder);
    record.emplace(result.folder, result.hashtag);
  }
  // A run that passes over posts reads whole pages: the limit says nothing of how many it reads.
  listing_start start;
  start.wanted = filter.any() || options.only_new ? std::numeric_limits<std::size_t>::max()
                                                  : static_cast<std::size_t>(std::max<std::int64_t>(limit, 0));
  // A position is used only under the settings it was kept under: another service, kind or span
  // of days lists other posts, and a post the folder lacks could lie before it.
  const kept_position here{result.hashtag, {}, client.service_url(), filter.settings_text()};
  std::optional<kept_position> kept;
  bool kept_elsewhere = false;
  if (options.only_new && record) {
    start.held = record->collected_shortcodes();
    kept = record->position();
    if (kept && kept->tag == here.tag && kept->service == here.service && kept->filters == here.filters) {
      start.resume_from = kept->position;
    } else {
      kept_elsewhere = kept.has_value();
    }
  }
  const std::size_t held = start.held.size();

  std::optional<hashtag_listing> listing;
  // Keeps where an only-new listing stands when the run ends early; forgets it when the run
  // went as far as it wanted.
  const auto keep_position = [&](bool ended_early) {
    if (!options.only_new || !record || !listing) return;
    const std::string position = ended_early ? taken.resume_position(*listing) : std::string{};
    if (position.empty()) {
      if (kept) record->forget_position();
    } else {
      kept_position keep = here;
      keep.position = position;
      record->keep_position(keep);
    }
  };
  try {
    listing.emplace(hashtag_listing::look_up(client, result.hashtag, std::move(start)));
    context.report({progress_event::type::looked_up, listing->tag(), 0, 0, {}});
    if (limit < 0) {
      throw run_error(error_kind::bad_input, "The download limit cannot be negative; type 0 or more.");
    }
    if (listing->resumed()) {
      context.report({progress_event::type::notice, "Going on where the last run stopped, passing over the " +
                                                        posts_text(held) + " already collected.", 0, 0, {}});
    } else if (listing->position_refused()) {
      context.report({progress_event::type::notice, "The service no longer takes the place where the last run "
                                                    "stopped, so the listing starts from the top, passing over the " +
                                                        posts_text(held) + " already collected.", 0, 0, {}});
    } else if (kept_elsewhere) {
      context.report({progress_event::type::notice, "The last run stopped under other settings (service address, "
                                                    "kind or days), so the listing starts from the top, passing "
                                                    "over the " + posts_text(held) + " already collected.", 0, 0, {}});
    } else if (options.only_new) {
      context.report({progress_event::type::notice, "Only new posts: passing over the " + posts_text(held) +
                                                        " already collected.", 0, 0, {}});
    }
    // Nothing is fetched that could not be saved or listed.
    check_run_can_write(result.folder, sheet);
    if (options.also.csv) check_run_can_write(result.folder, result.folder / path_from_utf8(csv_name));
    if (options.also.json) check_run_can_write(result.folder, result.folder / path_from_utf8(json_name));
    // One run at a time in a folder. A limit of 0 only rewrites the sheet of a folder that
    // exists, and makes none.
    if (limit > 0) create_hashtag_folder(result.folder);
    if (!lock && std::filesystem::is_directory(result.folder)) lock.emplace(result.folder);
    if (limit > 0) {
      if (!record) record.emplace(result.folder, result.hashtag);
      downloads.emplace(http, download_settings_of(client), context, result.folder, *record);
    }
    // A run killed earlier may have left partial files; what they stood for is fetched again.
    remove_partial_downloads(result.folder);
    remove_write_leftovers(sheet);
    remove_extra_format_leftovers(result.folder);
    std::int64_t taken_count = 0;
    std::size_t place = 0;  // of the next post that goes into the record
    int outside_dates = 0;
    while (taken_count < limit) {
      std::optional<post_record> post = listing->next();
      if (!post) break;
      if (!filter.takes_date(*post)) {
        if (++outside_dates < max_posts_outside_dates) continue;
        result.gave_up_on_dates = true;
        context.report({progress_event::type::notice,
                        "Stopped looking: the last " + std::to_string(max_posts_outside_dates) +
                            " posts of the listing were all outside the dates " + filter.dates_text() + ".",
                        0, 0, {}});
        break;
      }
      outside_dates = 0;
      if (!filter.takes_kind(*post)) continue;
      // A post whose files a run killed before it recorded the post left whole is in the
      // folder: an only-new run records it and passes over it, as over the posts recorded.
      if (options.only_new) {
        if (auto names = downloads->already_saved(*post)) {
          record->add_posts({{place++, collected_of(*post, named_rows(*post, client.service_url(), std::move(*names)))}});
          context.record("passed over " + shown_value(post->shortcode) + ": its files are in the folder already");
          continue;
        }
      }
      ++taken_count;
      context.report({progress_event::type::post_started, shown_value(post->shortcode), taken_count, limit, {}});
      queued_post queued = downloads->add_post(*post);
      taken.add({collected_of(*post, named_rows(*post, client.service_url(), std::move(queued.listed_names))),
                 queued.files, listing->page_position(), place++});
      taken.record_saved(*downloads, *record);
    }
    if (downloads) {
      downloads->finish([&] { taken.record_saved(*downloads, *record); });
      taken.record_saved(*downloads, *record);
    }
    keep_position(false);
    if (record) record->commit();
  } catch (const run_stopped&) {
    result.stopped = true;
    if (downloads) {
      downloads->finish_files();  // what was complete keeps its final name
      taken.record_saved(*downloads, *record);
    }
    keep_position(true);
    if (record) record->commit();
  } catch (const run_error&) {
    // What was saved before the failure stays recorded, and an only-new run goes on from here
    // next time; the failure is what the person hears of, whatever happens to these steps.
    try {
      if (downloads) {
        downloads->finish_files();
        taken.record_saved(*downloads, *record);
      }
      keep_position(true);
      if (record) record->commit();
    } catch (const std::exception& also_failed) {
      context.record(std::string("after the failure: ") + also_failed.what());
    }
    throw;
  }

  const std::vector<collected_post> saved =
      downloads ? taken.saved(*downloads, result) : std::vector<collected_post>{};
  if (result.stopped && result.posts == 0) return result;  // nothing completed: an earlier sheet stays

  // An only-new sheet lists the whole collection, earlier runs' posts first.
  const std::vector<collected_post> listed = options.only_new && record ? record->collected_posts() : saved;
  const std::vector<media_row> rows = rows_of(listed);
  result.sheet = sheet;  // set only once a sheet is written
  write_sheet(result.sheet, rows, context);
  result.rows = rows.size();
  context.report({progress_event::type::sheet_written, utf8_from_path(result.sheet), 0, 0, {}});
  std::error_code ignored;
  context.record("wrote " + utf8_from_path(std::filesystem::absolute(result.sheet, ignored)) + ": " +
               std::to_string(result.rows) + " rows for " + std::to_string(result.files) + " files in its folder");
  write_extra_formats(result.folder, listed, options.also);
  return result;
}

}  // namespace tagharvest
