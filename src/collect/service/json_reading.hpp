// Reading the service's JSON by paths of keys, for the service layer's own files.
#pragma once

#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

namespace tagharvest::json_reading {

using json = nlohmann::json;

// The value at a path of object keys, or nullptr where the path breaks.
inline const json* find(const json& value, std::initializer_list<const char*> keys) {
  const json* at = &value;
  for (const char* key : keys) {
    if (!at->is_object()) return nullptr;
    const auto it = at->find(key);
    if (it == at->end()) return nullptr;
    at = &*it;
  }
  return at;
}

inline std::string text_or_empty(const json* value) {
  return value && value->is_string() ? value->get<std::string>() : std::string{};
}

}  // namespace tagharvest::json_reading
