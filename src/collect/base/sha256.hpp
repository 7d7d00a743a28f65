// SHA-256, by a maintained library's code: OpenSSL's libcrypto on Linux, the system's own CNG
// on Windows.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tagharvest {

/// A SHA-256 digest over bytes given piece by piece, as they arrive:
///
///     sha256 digest;
///     digest.add(first_piece);
///     digest.add(second_piece);
///     std::string hex = digest.hex();  // 64 lower-case hexadecimal digits
class sha256 {
 public:
  sha256();
  ~sha256();
  sha256(sha256&&) noexcept;
  sha256& operator=(sha256&&) noexcept;

  void add(std::string_view bytes);

  /// The digest of every byte added, in lower-case hexadecimal; the object starts over after it.
  std::string hex();

 private:
  struct state;
  std::unique_ptr<state> state_;
};

/// The bytes that `hex` (an even number of hexadecimal digits) stands for, in base64: what a
/// Content-Security-Policy wants of a digest.
std::string base64_of_hex(std::string_view hex);

/// The SHA-256 of a file's whole content, read from the disk, or nothing when it cannot be read.
std::optional<std::string> sha256_of_file(const std::filesystem::path& file);

}  // namespace tagharvest
