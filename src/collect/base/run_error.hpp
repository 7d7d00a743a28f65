// The one kind of failure that ends a collection run, with a message a user can read.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tagharvest {

/// What went wrong, in the classes that a user can act on.
enum class error_kind {
  bad_input,       ///< the typed hashtag or limit cannot be used
  blocked,         ///< the service has flagged this network
  login_required,  ///< the service shows the hashtag only to signed-in users
  rate_limited,    ///< the service asked us to slow down and kept asking
  not_found,       ///< the service does not know the hashtag
  retired,         ///< not found, or the service retired the interface we speak
  unreachable,     ///< the service or a media file could not be reached
  bad_response,    ///< the service answered in a form we do not understand
  file_system,     ///< a folder or file could not be written
  capture_unusable,  ///< a browser capture holds no post to take: not one, cut, or of no answer of the service
  expired,         ///< every media address to fetch had expired
};

/// A failure that ends the run. `what()` is one plain sentence for the user; `path()` the file
/// or folder it concerns, when it concerns one.
class run_error : public std::runtime_error {
 public:
  run_error(error_kind kind, const std::string& message, std::filesystem::path path = {})
      : std::runtime_error(message), kind_(kind), path_(std::move(path)) {}

  error_kind kind() const noexcept { return kind_; }
  const std::filesystem::path& path() const noexcept { return path_; }

 private:
  error_kind kind_;
  std::filesystem::path path_;
};

}  // namespace tagharvest
