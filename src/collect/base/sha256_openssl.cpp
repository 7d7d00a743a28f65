// SHA-256 through OpenSSL's libcrypto (EVP), which the Linux build already has for libcurl and
// which uses the processor's SHA instructions where it has them.
#include "collect/base/sha256.hpp"

#include <stdexcept>

#include <openssl/evp.h>

namespace tagharvest {

struct sha256::state {
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  ~state() { EVP_MD_CTX_free(context); }
  void start() {
    if (!context || EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1) {
      throw std::runtime_error("OpenSSL could not start a SHA-256");
    }
  }
};

sha256::sha256() : state_(std::make_unique<state>()) { state_->start(); }
sha256::~sha256() = default;
sha256::sha256(sha256&&) noexcept = default;
sha256& sha256::operator=(sha256&&) noexcept = default;

void sha256::add(std::string_view bytes) { EVP_DigestUpdate(state_->context, bytes.data(), bytes.size()); }

std::string sha256::hex() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(state_->context, digest, &length);
  state_->start();
  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) text += {digits[digest[i] >> 4], digits[digest[i] & 0xF]};
  return text;
}

}  // namespace tagharvest
