// The anonymous service client: the session, and the headers of API requests.
#include "collect/service/service_client.hpp"

#include <random>

#include "collect/net/url.hpp"
#include "collect/service/api_request.hpp"
#include "collect/service/scheduler.hpp"
#include "collect/service/service_answers.hpp"
#include "collect/service/service_protocol.hpp"

namespace tagharvest {
namespace {

// Each character is an independent, uniform pick from the 62 in `alphabet`. The engine belongs to
// the thread and is seeded once, so later calls continue the same sequence.
std::string random_token(std::size_t length) {
  static constexpr std::string_view alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 engine{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string token;
  for (std::size_t i = 0; i < length; ++i) token += alphabet[pick(engine)];
  return token;
}

}  // namespace

service_client::service_client(scheduler& requests) : requests_(requests) {}

const std::string& service_client::service_url() const { return requests_.service_url(); }

void service_client::start_session() {
  // The answer itself is dropped: the request matters for the cookies it brings and for the
  // refusal it may throw. The last field is false because the home page is a page, not JSON.
  requests_.send({service_url() + "/", {"Accept-Language: " + std::string(protocol::accept_language)}, std::nullopt,
                  false});
  // This must follow the home page request, so that a token the service set itself is kept and
  // only an absent one is made up. api_headers repeats the same cookie in X-CSRFToken, so the two
  // agree.
  if (!requests_.cookie(protocol::csrf_cookie)) requests_.set_cookie(protocol::csrf_cookie, random_token(32));
}

service_answer service_client::send_api_request(const std::string& path_and_query, const std::optional<std::string>& form,
                                                const std::string& hashtag) {
  auto headers = api_headers(hashtag);
  if (form) headers.push_back("Content-Type: application/x-www-form-urlencoded");
  service_answer answer = requests_.send({service_url() + path_and_query, std::move(headers), form, true});
  // An absent or empty claim leaves the previous one standing, at first "0". The stored value goes
  // out with the headers of the next call.
  if (const auto claim = answer.response.headers.find(std::string(protocol::www_claim_response_header));
      claim != answer.response.headers.end() && !claim->second.empty()) {
    www_claim_ = claim->second;
  }
  return answer;
}

std::optional<nlohmann::json> api_request(service_client& client, const std::string& path_and_query,
                                          const std::optional<std::string>& form, const std::string& hashtag) {
  service_answer answer = client.send_api_request(path_and_query, form, hashtag);
  // Not found comes back as an empty optional, so a caller can tell it from an answer whose JSON
  // is merely empty.
  if (answer.judged.meaning == verdict::not_found) return std::nullopt;
  return std::move(answer.judged.json);
}

// The list is built anew for each request, because the CSRF cookie and the claim may have changed
// since the last one. Without a cookie the CSRF header goes out with an empty value.
std::vector<std::string> service_client::api_headers(const std::string& hashtag) const {
  const std::string referer = service_url() + std::string(protocol::explore_path_prefix) + url_encode(hashtag) + "/";
  return {
      "Accept: */*",
      "Accept-Language: " + std::string(protocol::accept_language),
      "X-IG-App-ID: " + std::string(protocol::app_id),
      "X-ASBD-ID: " + std::string(protocol::asbd_id),
      "X-CSRFToken: " + requests_.cookie(protocol::csrf_cookie).value_or(""),
      "X-IG-WWW-Claim: " + www_claim_,
      "X-Requested-With: XMLHttpRequest",
      "Referer: " + referer,
      "Sec-Fetch-Dest: empty",
      "Sec-Fetch-Mode: cors",
      "Sec-Fetch-Site: same-origin",
  };
}

void service_client::log_unreadable_answer() const { requests_.log_unreadable_answer(); }

}  // namespace tagharvest
