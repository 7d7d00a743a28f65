// SHA-256 through nettle's sha256_init, sha256_update and sha256_digest.
#include "collect/base/sha256.hpp"

#include <cstdint>

#include <nettle/sha2.h>

namespace tagharvest {

// Keeps a nettle context behind the sha256 class: the constructor initialises it, add() feeds it,
// and hex() takes the digest out and leaves it ready for the next one.
struct sha256::state {
  sha256_ctx context;
};

sha256::sha256() : state_(std::make_unique<state>()) { sha256_init(&state_->context); }
sha256::~sha256() = default;
// A moved-from object holds no state, so add() and hex() must not be called on it.
sha256::sha256(sha256&&) noexcept = default;
sha256& sha256::operator=(sha256&&) noexcept = default;

void sha256::add(std::string_view bytes) {
  sha256_update(&state_->context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
}

std::string sha256::hex() {
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&state_->context, sizeof digest, digest);  // and starts over
  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  for (const std::uint8_t byte : digest) text += {digits[byte >> 4], digits[byte & 0xF]};
  return text;
}

}  // namespace tagharvest
