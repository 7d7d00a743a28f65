// The files of tests: a fresh temporary folder each, a working directory for a while, and what a
// folder or a file holds.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tagharvest::testing {

/// A fresh, empty folder under the system's temporary folder, removed with the object.
class temp_folder {
 public:
  temp_folder();
  ~temp_folder();
  temp_folder(const temp_folder&) = delete;
  temp_folder& operator=(const temp_folder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// The names of the partial downloads in `folder` (a run's own names end in ".part"); none when
/// the folder is missing.
std::vector<std::string> partial_files(const std::filesystem::path& folder);

/// Makes `folder` the working directory for the object's lifetime.
class working_directory {
 public:
  explicit working_directory(const std::filesystem::path& folder);
  ~working_directory();
  working_directory(const working_directory&) = delete;
  working_directory& operator=(const working_directory&) = delete;

 private:
  std::filesystem::path previous_;
};

/// The whole content of a file, or nullopt when it does not exist.
std::optional<std::string> file_bytes(const std::filesystem::path& path);

}  // namespace tagharvest::testing
