// The digest of a file read from the disk, over either library.
#include "collect/base/sha256.hpp"

#include <fstream>
#include <vector>

namespace tagharvest {

// Hashes a file by streaming it through the sha256 class in 256 KiB pieces, so memory use does not
// grow with the file, and turns a hexadecimal digest into base64.
std::optional<std::string> sha256_of_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  sha256 digest;
  std::vector<char> buffer(256 * 1024);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The last read usually comes up short and sets the fail bit, yet gcount() still counts what
    // arrived, so the tail is hashed before the loop ends.
    digest.add(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
  }
  // Reaching the end sets the fail bit too, so only the bad bit tells a read error from a normal
  // end.
  if (in.bad()) return std::nullopt;
  return digest.hex();
}

std::string base64_of_hex(std::string_view hex) {
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  std::vector<unsigned char> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<unsigned char>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
  }
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Three bytes make 24 bits, read as four 6-bit digits: the lone byte 4D gives 0x4D0000, digits
    // 19 and 16, hence "TQ==".
    const unsigned value = (bytes[i] << 16) | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                           (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    text += alphabet[(value >> 18) & 63];
    text += alphabet[(value >> 12) & 63];
    text += i + 1 < bytes.size() ? alphabet[(value >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? alphabet[value & 63] : '=';
  }
  return text;
}

}  // namespace tagharvest
