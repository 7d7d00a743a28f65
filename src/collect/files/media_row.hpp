// One line of the metadata spreadsheet.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace tagharvest {

/// A text that the rows of one post share: kept once however many rows carry it (a carousel of
/// a hundred items with a long caption holds the caption once). Absent, or a text; compared by
/// value.
class shared_text {
 public:
  shared_text() = default;
  shared_text(std::nullopt_t) {}
  shared_text(const char* text) : text_(std::make_shared<const std::string>(text)) {}
  shared_text(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
  shared_text(std::optional<std::string> text) {
    if (text) text_ = std::make_shared<const std::string>(std::move(*text));
  }

  bool has_value() const { return text_ != nullptr; }
  explicit operator bool() const { return has_value(); }
  const std::string& operator*() const { return *text_; }
  const std::string* operator->() const { return text_.get(); }

  bool operator==(const shared_text& other) const {
    return has_value() == other.has_value() && (!has_value() || *text_ == *other.text_);
  }
  bool operator==(const std::optional<std::string>& other) const {
    return has_value() == other.has_value() && (!has_value() || *text_ == *other);
  }
  bool operator==(std::string_view other) const { return has_value() && *text_ == other; }
  bool operator==(const char* other) const { return *this == std::string_view(other); }

  friend std::ostream& operator<<(std::ostream& out, const shared_text& text) {
    return text ? out << '"' << *text << '"' : out << "(absent)";
  }

 private:
  std::shared_ptr<const std::string> text_;
};

/// A view of a value that may be absent.
inline std::optional<std::string_view> view_of(const std::optional<std::string>& value) {
  return value ? std::optional<std::string_view>(*value) : std::nullopt;
}
inline std::optional<std::string_view> view_of(const shared_text& value) {
  return value ? std::optional<std::string_view>(*value) : std::nullopt;
}

/// A view of a value that may be absent; an absent value is the empty text.
inline std::string_view text_of(const std::optional<std::string>& value) { return view_of(value).value_or(""); }
inline std::string_view text_of(const shared_text& value) { return view_of(value).value_or(""); }

/// One line of the metadata spreadsheet, in column order. Only `username`, `caption` and
/// `description` may be absent; an absent value leaves its cell empty.
struct media_row {
  std::string file_name;
  std::optional<std::string> username;
  std::string profile_url;
  std::string media_url;
  std::string embed_url;
  shared_text caption;
  shared_text description;  ///< the caption's hashtags joined with ", "

  bool operator==(const media_row&) const = default;
};

/// The seven values of `row` in column order, an absent one as nothing: what the sheet, the
/// CSV file and the JSON file each write of a row.
inline std::array<std::optional<std::string_view>, 7> row_values(const media_row& row) {
  return {row.file_name,         view_of(row.username), row.profile_url,         row.media_url,
          row.embed_url,         view_of(row.caption),  view_of(row.description)};
}

}  // namespace tagharvest
