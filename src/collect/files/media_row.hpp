// One line of the metadata spreadsheet.
#pragma once

#include <optional>
#include <string>

namespace tagharvest {

/// One line of the metadata spreadsheet, in column order. Only `username`, `caption` and
/// `description` may be absent; an absent value leaves its cell empty.
struct media_row {
  std::string file_name;
  std::optional<std::string> username;
  std::string profile_url;
  std::string media_url;
  std::string embed_url;
  std::optional<std::string> caption;
  std::optional<std::string> description;  ///< the caption's hashtags joined with ", "

  bool operator==(const media_row&) const = default;
};

}  // namespace tagharvest
