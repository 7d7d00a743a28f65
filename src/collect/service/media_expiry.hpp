// When a media address of the service stops working: its signature carries the moment.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tagharvest {

/// The moment after which the service refuses the signed media address `url`, in seconds since
/// 1970: the query's "oe" field, Unix time in hexadecimal. Nothing when the address carries none
/// or one that is no such time (not hexadecimal, longer than 16 digits, beyond the year 9999).
std::optional<std::int64_t> media_address_expiry(std::string_view url);

/// Whether `url` carries an expiry that is before `now`. An address without one never counts as
/// expired: only the service's answer can tell.
bool media_address_expired(std::string_view url, std::chrono::system_clock::time_point now);

/// Whether the body of a refused media request (HTTP 403) says that the address's signature has
/// expired or does not match: the service's words for an address that only a fresh capture mends.
bool says_signature_expired(std::string_view body);

}  // namespace tagharvest
