// The collection run, step by step: the inputs, the listing, the downloads, the sheet.
#include "collect/run/scrape.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "collect/files/collection_record.hpp"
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

// Each post taken: its rows, and how many files it has.
struct taken_posts {
  std::vector<std::vector<media_row>> rows;
  std::vector<std::size_t> files;
};

// The rows of the posts whose files were all saved, in listing order, counted into `result`.
std::vector<media_row> rows_of_saved_posts(taken_posts& taken, const std::vector<std::size_t>& saved,
                                           run_result& result) {
  std::vector<media_row> rows;
  for (const std::size_t post : saved) {
    std::move(taken.rows[post].begin(), taken.rows[post].end(), std::back_inserter(rows));
    result.files += taken.files[post];
    ++result.posts;
  }
  return rows;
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
  client.while_waiting([&](std::chrono::milliseconds budget) { return downloads && downloads->work_for(budget); });

  run_result result;
  result.hashtag = clean_hashtag(hashtag_text);
  const std::int64_t limit = parse_download_limit(limit_text);
  check_hashtag_folder_name(result.hashtag);
  result.folder = hashtag_folder(options.output_root, result.hashtag);
  const std::filesystem::path sheet = result.folder / path_from_utf8(sheet_name);
  create_main_folder(options.output_root);

  // Each post's rows are made when it is taken from the listing; its files arrive later, while
  // the listing goes on. The sheet gets the rows of the posts whose files were all saved.
  taken_posts taken;
  try {
    hashtag_listing listing =
        hashtag_listing::look_up(client, result.hashtag, static_cast<std::size_t>(std::max<std::int64_t>(limit, 0)));
    context.report({progress_event::type::looked_up, listing.tag(), 0, 0, {}});
    if (limit < 0) {
      throw run_error(error_kind::bad_input, "The download limit cannot be negative; type 0 or more.");
    }
    // Nothing is fetched that could not be saved or listed.
    check_run_can_write(result.folder, sheet);
    // One run at a time in a folder. A limit of 0 only empties the sheet of a folder that
    // exists, and makes none.
    if (limit > 0) create_hashtag_folder(result.folder);
    if (std::filesystem::is_directory(result.folder)) lock.emplace(result.folder);
    if (limit > 0) {
      record.emplace(result.folder);
      downloads.emplace(http, download_settings_of(client), context, result.folder, *record);
    }
    // A run killed earlier may have left partial files; what they stood for is fetched again.
    remove_partial_downloads(result.folder);
    remove_spreadsheet_leftovers(sheet);
    for (std::int64_t index = 0; index < limit; ++index) {
      std::optional<post_record> post = listing.next();
      if (!post) break;
      context.report({progress_event::type::post_started, shown_value(post->shortcode), index + 1, limit, {}});
      std::vector<media_row> rows = rows_of_post(*post, client.service_url());
      queued_post queued = downloads->add_post(*post);
      // The rows name the files as they are saved.
      for (std::size_t row = 0; row < rows.size() && row < queued.listed_names.size(); ++row) {
        rows[row].file_name = std::move(queued.listed_names[row]);
      }
      taken.rows.push_back(std::move(rows));
      taken.files.push_back(queued.files);
    }
    if (downloads) downloads->finish();
  } catch (const run_stopped&) {
    result.stopped = true;
    if (downloads) downloads->finish_files();  // what was complete keeps its final name
  }

  const std::vector<media_row> rows =
      downloads ? rows_of_saved_posts(taken, downloads->saved_posts(), result) : std::vector<media_row>{};
  if (result.stopped && result.posts == 0) return result;  // nothing completed: an earlier sheet stays

  result.sheet = sheet;  // set only once a sheet is written
  write_sheet(result.sheet, rows, context);
  result.rows = rows.size();
  context.report({progress_event::type::sheet_written, utf8_from_path(result.sheet), 0, 0, {}});
  std::error_code ignored;
  context.record("wrote " + utf8_from_path(std::filesystem::absolute(result.sheet, ignored)) + ": " +
               std::to_string(result.rows) + " rows for " + std::to_string(result.files) + " files in its folder");
  return result;
}

}  // namespace tagharvest
