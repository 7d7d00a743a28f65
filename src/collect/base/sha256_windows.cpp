// SHA-256 through Windows' own CNG: BCryptCreateHash, BCryptHashData and BCryptFinishHash.
#include "collect/base/sha256.hpp"

#include <limits>
#include <stdexcept>

#include <windows.h>
#include <bcrypt.h>

namespace tagharvest {
namespace {

// The algorithm's provider, opened once for the program.
BCRYPT_ALG_HANDLE provider() {
  // A local static is initialised once even when several threads arrive together. If the lambda
  // throws, nothing is kept and the next call tries again.
  static const BCRYPT_ALG_HANDLE opened = [] {
    BCRYPT_ALG_HANDLE handle = nullptr;
    if (BCryptOpenAlgorithmProvider(&handle, BCRYPT_SHA256_ALGORITHM, nullptr, 0) != 0) {
      throw std::runtime_error("Windows offers no SHA-256 (BCryptOpenAlgorithmProvider failed)");
    }
    return handle;
  }();
  return opened;
}

}  // namespace

struct sha256::state {
  BCRYPT_HASH_HANDLE hash = nullptr;
  ~state() {
    if (hash) BCryptDestroyHash(hash);
  }
  void start() {
    // When this throws inside the constructor, state_ already owns the state, so its destructor
    // still runs and finds a null hash.
    if (BCryptCreateHash(provider(), &hash, nullptr, 0, nullptr, 0, 0) != 0) {
      throw std::runtime_error("Windows could not start a SHA-256 (BCryptCreateHash failed)");
    }
  }
};

sha256::sha256() : state_(std::make_unique<state>()) { state_->start(); }
sha256::~sha256() = default;
sha256::sha256(sha256&&) noexcept = default;
sha256& sha256::operator=(sha256&&) noexcept = default;

void sha256::add(std::string_view bytes) {
  while (!bytes.empty()) {
    // BCryptHashData takes its length as a 32-bit ULONG, so a longer view goes in pieces: 5 GiB is
    // fed as 4294967295 bytes and then 1073741825.
    const auto piece = static_cast<ULONG>(std::min<std::size_t>(bytes.size(), std::numeric_limits<ULONG>::max()));
    BCryptHashData(state_->hash, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())), piece, 0);
    bytes.remove_prefix(piece);
  }
}

std::string sha256::hex() {
  UCHAR digest[32];
  BCryptFinishHash(state_->hash, digest, sizeof digest, 0);
  // A finished hash takes no more data, so it is replaced by a new one. The handle is cleared
  // first: if start() throws, the destructor must not destroy the old one again.
  BCryptDestroyHash(state_->hash);
  state_->hash = nullptr;
  state_->start();
  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  for (const UCHAR byte : digest) text += {digits[byte >> 4], digits[byte & 0xF]};
  return text;
}

}  // namespace tagharvest
