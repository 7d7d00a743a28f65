// The expiry that a signed media address carries, and the service's refusal of an expired one.
#include "collect/service/media_expiry.hpp"

#include <algorithm>
#include <array>

#include "collect/service/service_protocol.hpp"

namespace tagharvest {
namespace {

// The latest moment a post may carry: 9999-12-31T23:59:59Z.
constexpr std::int64_t latest_moment = 253402300799;

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Reads the first expiry field of the query as hexadecimal seconds since the epoch; a malformed
// value there gives nothing, and later fields are not tried.
std::optional<std::int64_t> media_address_expiry(std::string_view url) {
  // The fragment goes first, so a "?" or a field after "#" is not taken for the query.
  url = url.substr(0, std::min(url.find('#'), url.size()));
  const std::size_t query = url.find('?');
  if (query == std::string_view::npos) return std::nullopt;
  std::string_view rest = url.substr(query + 1);
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('&'), rest.size());
    const std::string_view field = rest.substr(0, end);
    // The last field has no "&" after it; without min(), substr() would start past the end and
    // throw.
    rest = rest.substr(std::min(end + 1, rest.size()));
    // The size test must precede the index, and the "=" check rules out longer names that merely
    // begin alike.
    if (!field.starts_with(protocol::expiry_field) || field.size() <= protocol::expiry_field.size() ||
        field[protocol::expiry_field.size()] != '=') {
      continue;
    }
    const std::string_view digits = field.substr(protocol::expiry_field.size() + 1);
    // Sixteen hex digits fill 64 bits exactly, so the sum below cannot overflow.
    if (digits.empty() || digits.size() > 16) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
      const int digit = hex_digit(c);
      if (digit < 0) return std::nullopt;
      // For "1f": 0 * 16 + 1 = 1, then 1 * 16 + 15 = 31.
      value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    if (value > static_cast<std::uint64_t>(latest_moment)) return std::nullopt;
    return static_cast<std::int64_t>(value);
  }
  return std::nullopt;
}

bool media_address_expired(std::string_view url, std::chrono::system_clock::time_point now) {
  const auto expiry = media_address_expiry(url);
  if (!expiry) return false;
  const auto seconds = std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
  // Strictly less: an address still counts as unexpired throughout its expiry second.
  return *expiry < seconds;
}

bool says_signature_expired(std::string_view body) {
  body = body.substr(0, 4096);  // the service's refusal is a line; a longer body is something else
  return std::any_of(protocol::expired_signature_texts.begin(), protocol::expired_signature_texts.end(),
                     [body](std::string_view text) { return body.find(text) != std::string_view::npos; });
}

}  // namespace tagharvest
