// Our anonymous client of the photo service: session start, hashtag look-up, a lazy listing of
// posts, and the request policy (pacing, retries, verdicts). A post's media go to the run's
// concurrent downloads (media_downloads), which move on while the client waits between requests.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "collect/http_client.hpp"
#include "collect/media_downloads.hpp"
#include "collect/post_record.hpp"
#include "collect/progress.hpp"
#include "collect/run_error.hpp"
#include "collect/service_answers.hpp"

namespace tagharvest {

struct client_options {
  std::string service_url;  ///< scheme, host and port, no trailing slash
  /// The pause between two API requests; empty means a random 3 to 6 seconds.
  std::optional<std::chrono::milliseconds> pause;
  progress_function progress;        ///< may be empty
  wait_function wait;                ///< empty means wait_interruptibly
  clock_function now;                ///< empty means the system clock; read for Retry-After dates
  std::stop_token stop;
  std::ostream* log = nullptr;       ///< diagnostics for the developer, such as unreadable answers
  http_options http;                 ///< time-outs and bounds; the user agent is set by the client
};

class service_client;

/// The posts of a hashtag in the service's order, each shortcode once, fetched page by page
/// only when asked for more.
class hashtag_listing {
 public:
  /// The next post, or nothing at the end of the listing. Throws run_error or run_stopped.
  std::optional<post_record> next();

 private:
  friend class service_client;
  enum class shape { sections, graphql };
  hashtag_listing(service_client& client, std::string tag, shape kind, listing_page first);
  void fetch_next_page();

  service_client* client_;
  std::string tag_;
  shape shape_;
  std::deque<post_record> pending_;
  std::set<std::string> seen_;
  bool more_ = false;
  std::string next_max_id_;
  nlohmann::json next_page_;
  nlohmann::json next_media_ids_;
};

class service_client {
 public:
  explicit service_client(client_options options);
  ~service_client();

  /// Starts a session and looks the hashtag up; a leading "#" is dropped for the service.
  /// Throws run_error (not found, refusals, unavailable, bad response) or run_stopped.
  hashtag_listing look_up(const std::string& hashtag);

  /// Queues the post's media files for `folder`, created when missing, under the names of the
  /// post's rows; a video child of a multi-media post is saved as "<name>.mp4" beside its
  /// picture. Returns at once with the number of files; they arrive while the run goes on
  /// (finish_downloads). Throws run_error or run_stopped.
  std::size_t queue_download(const post_record& post, const std::filesystem::path& folder);

  /// Downloads until every queued file is complete, then waits until each has its final name.
  /// Throws run_error or run_stopped.
  void finish_downloads();

  /// Waits until every complete file has its final name; after a stop, what was complete is
  /// kept this way. Throws run_error (file system) when one could not be flushed or renamed.
  void finish_files();

  /// The posts, numbered from 0 in the order they were queued, whose files all have their
  /// final names.
  std::vector<std::size_t> saved_posts() const { return downloads_.saved_posts(); }

  /// Removes the ".part" files that an interrupted earlier run left in `folder`; the files
  /// they stood for are fetched again when asked for. A missing folder is fine.
  static void remove_partial_downloads(const std::filesystem::path& folder);

 private:
  friend class hashtag_listing;

  /// The JSON answer of an API request, or nothing when the service answered 404.
  std::optional<nlohmann::json> api_request(const std::string& path_and_query,
                                            const std::optional<std::string>& form,
                                            const std::string& tag);
  judged_answer send_with_retries(const std::string& url, const std::vector<std::string>& headers,
                                  const std::optional<std::string>& form, bool expect_json,
                                  const std::string& tag);
  void start_session(const std::string& tag);
  void pace();
  void wait(std::chrono::milliseconds duration, const std::string& why);
  std::vector<std::string> api_headers(const std::string& tag) const;
  void log_unreadable(std::string_view body) const;
  download_settings download_settings_of();

  /// `parse(answer)`; an answer it cannot read is logged before the failure goes on.
  template <typename Parse>
  auto read_answer(const nlohmann::json& answer, Parse parse) const {
    try {
      return parse(answer);
    } catch (const run_error&) {
      log_unreadable(answer.dump());
      throw;
    }
  }

  client_options options_;
  http_client http_;
  url_origin service_origin_;  ///< of the configured service web address
  media_downloads downloads_;
  std::string www_claim_ = "0";
  /// When the last request to the service ended; the pause counts from there.
  std::optional<std::chrono::system_clock::time_point> last_request_end_;
  bool reached_service_ = false;  ///< any answer at all has come from the service
};

}  // namespace tagharvest
