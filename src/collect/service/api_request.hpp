// An API request's JSON answer, for the service layer's own units: the JSON library is the
// service layer's, and the run, which holds the client, never sees it.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "collect/service/service_client.hpp"

namespace tagharvest {

/// The JSON answer of an API request (a POST when `form` is given), or nothing when the service
/// answered 404. Throws service_refusal, run_error or run_stopped.
std::optional<nlohmann::json> api_request(service_client& client, const std::string& path_and_query,
                                          const std::optional<std::string>& form, const std::string& hashtag);

}  // namespace tagharvest
