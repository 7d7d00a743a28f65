// The collection run, step by step.
#include "collect/scrape.hpp"

#include <iostream>

#include "collect/inputs.hpp"
#include "collect/media_rows.hpp"
#include "collect/run_error.hpp"
#include "collect/service_client.hpp"
#include "collect/service_protocol.hpp"
#include "collect/spreadsheet.hpp"
#include "collect/utf8_path.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

client_options client_options_of(const scrape_options& options) {
  client_options client;
  client.service_url = options.service_url.empty() ? std::string(protocol::service_url) : options.service_url;
  client.pause = options.pause;
  client.progress = options.progress;
  client.wait = options.wait;
  client.now = options.now;
  client.stop = options.stop;
  client.log = options.log ? options.log : &std::cerr;
  client.http = options.http;
  return client;
}

void create_main_folder() {
  std::error_code error;
  fs::create_directory(path_from_utf8(main_folder), error);
  if (error || !fs::is_directory(path_from_utf8(main_folder))) {
    throw run_error(error_kind::file_system,
                    "Could not create the folder \"images\" in the working directory" +
                        (error ? ": " + error.message() : std::string(": a file has that name")) + ".");
  }
}

void report(const scrape_options& options, progress_event event) {
  if (options.progress) options.progress(event);
}

}  // namespace

scrape_result scrape_hashtag(std::string_view hashtag_text, std::string_view limit_text,
                             const scrape_options& options) {
  const client_options client_settings = client_options_of(options);
  service_client client(client_settings);

  scrape_result result;
  result.hashtag = clean_hashtag(hashtag_text);
  const std::int64_t limit = parse_download_limit(limit_text);
  check_hashtag_folder_name(result.hashtag);
  result.folder = path_from_utf8(main_folder) / path_from_utf8("#" + result.hashtag);
  create_main_folder();

  // Each post's rows are made when it is taken from the listing; its files arrive later, while
  // the listing goes on. The sheet gets the rows of the posts whose files were all saved.
  std::vector<std::vector<media_row>> rows_by_post;
  std::vector<std::size_t> files_by_post;
  try {
    hashtag_listing listing = client.look_up(result.hashtag);
    if (limit < 0) {
      throw run_error(error_kind::bad_input, "The download limit cannot be negative; type 0 or more.");
    }
    // A run killed earlier may have left partial files; what they stood for is fetched again.
    service_client::remove_partial_downloads(result.folder);
    remove_spreadsheet_leftovers(result.folder / path_from_utf8(sheet_name));
    for (std::int64_t index = 0; index < limit; ++index) {
      std::optional<post_record> post = listing.next();
      if (!post) break;
      report(options, {progress_event::type::post_started, post->shortcode, index + 1, limit, {}});
      rows_by_post.push_back(rows_of_post(*post, client_settings.service_url));
      files_by_post.push_back(client.queue_download(*post, result.folder));
    }
    client.finish_downloads();
  } catch (const run_stopped&) {
    result.stopped = true;
    client.finish_files();  // what was complete keeps its final name
  }

  std::vector<media_row> rows;
  for (const std::size_t post : client.saved_posts()) {
    std::move(rows_by_post[post].begin(), rows_by_post[post].end(), std::back_inserter(rows));
    result.files += files_by_post[post];
    ++result.posts;
  }
  if (result.stopped && result.posts == 0) return result;  // nothing completed: an earlier sheet stays

  result.sheet = result.folder / path_from_utf8(sheet_name);
  write_spreadsheet(result.sheet, rows);
  result.rows = rows.size();
  report(options, {progress_event::type::sheet_written, utf8_from_path(result.sheet), 0, 0, {}});
  if (!result.stopped) (options.out ? *options.out : std::cout) << success_message << std::endl;
  return result;
}

}  // namespace tagharvest
