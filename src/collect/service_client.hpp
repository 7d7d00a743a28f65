// Our anonymous client of the photo service: session start, hashtag look-up, a lazy listing of
// posts, and downloads of a post's media into a folder.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "collect/file_finisher.hpp"
#include "collect/http_client.hpp"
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

  /// Saves the post's media files into `folder`, created when missing, under the names of the
  /// post's rows; a video child of a multi-media post is saved as "<name>.mp4" beside its
  /// picture. A file already there under its final name is complete and is kept.
  /// Returns the number of files saved or kept. Files get their final names on a thread of
  /// their own (see finish_files). Throws run_error or run_stopped.
  std::size_t download(const post_record& post, const std::filesystem::path& folder);

  /// Waits until every downloaded file has its final name. Throws run_error (file system) when
  /// one could not be flushed or renamed. A run calls it before writing its sheet.
  void finish_files();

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
  struct media_file {
    std::string name;
    std::string url;
  };
  void fetch_media(const std::vector<media_file>& files, const std::filesystem::path& folder,
                   const nlohmann::json& raw);
  void check_media_address(const std::string& url, const std::string& file_name) const;
  void log_unreadable(std::string_view body) const;
  void report_saved(const std::vector<std::string>& names) const;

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
  file_finisher finisher_;
  std::string www_claim_ = "0";
  bool any_api_request_ = false;
};

}  // namespace tagharvest
