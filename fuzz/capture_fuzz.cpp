// Feeds arbitrary bytes, written to a file, to the browser capture's reader: a capture is a file
// that a person's browser wrote, so every byte of it is outside input. Failures must be
// run_errors, never crashes; what it finds must keep the reader's promises.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "collect/base/run_error.hpp"
#include "collect/service/browser_capture.hpp"

namespace {

using namespace tagharvest;

const std::filesystem::path& capture_file() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("capture_fuzz." + std::to_string(getpid()) + ".har");
  return file;
}

// Each post once, the counts matching what is kept, and each media body read back whole.
void check(const browser_capture& capture, std::size_t size) {
  const capture_summary& summary = capture.summary();
  if (summary.bytes != size || summary.sha256.size() != 64) std::abort();
  if (summary.posts_found != capture.posts().size()) std::abort();
  std::set<std::string> shortcodes;
  for (const post_record& post : capture.posts()) {
    if (post.shortcode.empty() || !shortcodes.insert(post.shortcode).second) std::abort();
    if (const auto body = capture.media_body(post.media_url); body && body->size() > size) std::abort();
  }
  if (summary.answers_seen.size() > 48) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(capture_file(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    check(browser_capture::read(capture_file(), "http://127.0.0.1:8080"), size);
  } catch (const run_error&) {
  }
  return 0;
}
