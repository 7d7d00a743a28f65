// Our anonymous client of the photo service: how its requests are made. It opens a session as a
// browser would, and sends API requests with the service's headers and the session's cookies
// through the run's scheduler, which paces them, tries them again and turns refusals into plain
// messages. What the requests ask for is the listing's business (hashtag_listing).
#pragma once

#include <optional>
#include <string>
#include <vector>

// Answers are read in the service layer's own files; only the type is named here.
#include <nlohmann/json_fwd.hpp>

namespace tagharvest {

class scheduler;

class service_client {
 public:
  /// Sends through `requests`, which outlives the client.
  explicit service_client(scheduler& requests);

  /// Opens the service's home page, as a browser would before its first API request, and makes
  /// sure a CSRF cookie is held. `hashtag` is named in refusal messages.
  /// Throws run_error or run_stopped.
  void start_session(const std::string& hashtag);

  /// The JSON answer of an API request (a POST when `form` is given), or nothing when the
  /// service answered 404. Throws run_error or run_stopped.
  std::optional<nlohmann::json> api_request(const std::string& path_and_query,
                                            const std::optional<std::string>& form,
                                            const std::string& hashtag);

  /// The service's address, as configured.
  const std::string& service_url() const;

  /// Logs the beginning of the last answer, which could not be read.
  void log_unreadable_answer() const;

 private:
  std::vector<std::string> api_headers(const std::string& hashtag) const;

  scheduler& requests_;
  std::string www_claim_ = "0";
};

}  // namespace tagharvest
