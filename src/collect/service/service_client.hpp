// Our anonymous client of the photo service: how its requests are made. It opens a session as a
// browser would, and sends API requests with the service's headers and the session's cookies
// through the run's scheduler, which paces them, tries them again and turns refusals into plain
// messages. What the requests ask for is the listing's business (hashtag_listing).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tagharvest {

class scheduler;
struct service_answer;

class service_client {
 public:
  /// Sends through `requests`, which outlives the client.
  explicit service_client(scheduler& requests);

  /// Opens the service's home page, as a browser would before its first API request, and makes
  /// sure a CSRF cookie is held. Throws service_refusal, run_error or run_stopped.
  void start_session();

  /// The answer of an API request (a POST when `form` is given) made from `hashtag`'s page,
  /// judged; its JSON is read in the service layer alone (api_request.hpp). Throws
  /// service_refusal, run_error or run_stopped.
  service_answer send_api_request(const std::string& path_and_query, const std::optional<std::string>& form,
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
