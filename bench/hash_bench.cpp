// Hashing's share of a run: a digest for each of FILES files of BYTES bytes, the bytes given in
// the pieces that a transfer hands over as they arrive (16 KiB at most), timed alone.
//   hash_bench FILES BYTES     prints the seconds taken
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "collect/base/sha256.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: hash_bench FILES BYTES\n");
    return 2;
  }
  const long files = std::stol(argv[1]);
  const std::size_t bytes = std::stoull(argv[2]);
  constexpr std::size_t piece = 16 * 1024;
  const std::string buffer(piece, 'x');
  std::size_t digits = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long file = 0; file < files; ++file) {
    tagharvest::sha256 digest;
    for (std::size_t done = 0; done < bytes; done += piece)
      digest.add(std::string_view(buffer).substr(0, std::min(piece, bytes - done)));
    digits += digest.hex().size();
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  if (digits != static_cast<std::size_t>(files) * 64) return 1;
  std::printf("%.4f\n", seconds.count());
}
