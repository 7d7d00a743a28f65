// One HTTP transfer on one libcurl easy handle: the request's options, where its bytes go, and
// how it ended. http_client owns the handles and runs the transfers beside each other; this
// header is the network layer's own.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <stop_token>

#include <curl/curl.h>

#include "collect/base/sha256.hpp"
#include "collect/net/http_client.hpp"

namespace tagharvest {

struct curl_easy_deleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct curl_slist_deleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using curl_easy_ptr = std::unique_ptr<CURL, curl_easy_deleter>;
using curl_slist_ptr = std::unique_ptr<curl_slist, curl_slist_deleter>;

/// Sets the options that a handle keeps for the whole run.
void set_fixed_options(CURL* handle, const http_options& options);

/// Where the bytes of a transfer in progress go. The callbacks never throw: they record what
/// went wrong and return a value that makes libcurl stop.
struct transfer_state {
  CURL* handle = nullptr;
  http_response response;
  std::ofstream* file = nullptr;  ///< set for downloads: a 2xx body streams here
  std::size_t max_body_bytes = 0;
  std::uint64_t max_file_bytes = 0;
  std::stop_token stop;
  sha256 digest;  ///< of the bytes written to `file`, as they come: no second read of the file
  bool too_large = false;
  bool file_failed = false;
  std::error_code file_error;  ///< what the system said when the file failed

  bool body_to_file() const;
};

/// One transfer: made ready on `handle` for `request`, then added to a multi handle by the pool,
/// which finds it again through CURLINFO_PRIVATE.
class curl_transfer {
 public:
  curl_transfer(CURL* handle, const transfer_request& request, const http_options& options, std::stop_token stop,
                std::uint64_t id, std::size_t slot);
  /// Closes the file as it stands and detaches what the handle borrowed from the transfer.
  ~curl_transfer();
  curl_transfer(const curl_transfer&) = delete;
  curl_transfer& operator=(const curl_transfer&) = delete;

  CURL* handle() const { return state_.handle; }
  std::uint64_t id() const { return id_; }
  std::size_t slot() const { return slot_; }

  /// Whether its file could not be opened, so that it must not be sent at all.
  bool file_failed_at_start() const { return state_.file_failed; }

  /// How the transfer ended, once libcurl is done with it with `code`.
  transfer_result finish(CURLcode code);

 private:
  void release_handle();

  transfer_state state_;
  curl_slist_ptr header_list_;
  std::unique_ptr<std::ofstream> file_;
  std::uint64_t id_ = 0;
  std::size_t slot_ = 0;
  char error_buffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace tagharvest
