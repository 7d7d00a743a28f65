// One line of the metadata spreadsheet.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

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

/// A value that is always there, viewed as one that may be absent.
inline std::optional<std::string_view> view_of(const std::string& value) { return value; }

/// A view of a value that may be absent; an absent value is the empty text.
inline std::string_view text_of(const std::optional<std::string>& value) { return view_of(value).value_or(""); }
inline std::string_view text_of(const shared_text& value) { return view_of(value).value_or(""); }

/// One line of the metadata spreadsheet, in column order. Only `username`, `caption` and
/// `description` may be absent; an absent value leaves its cell empty. Each field has its entry
/// in `media_columns`, which the sheet, the CSV file and the JSON file write from.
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

/// Where a column's value sits in a media_row.
using media_field = std::variant<std::string media_row::*, std::optional<std::string> media_row::*,
                                 shared_text media_row::*>;

/// One column of the sheet and the CSV file, and one field of each row in the JSON file.
struct media_column {
  std::string_view title;      ///< the column's header in the sheet and the CSV file
  std::string_view json_name;  ///< the row's key for it in the JSON file
  double width;                ///< the sheet's column width, in characters
  bool link;                   ///< the sheet makes a web address in it a link
  media_field field;
};

/// The output columns, in order: the one list that the sheet, the CSV file and the JSON file
/// read. A new column is a field of media_row and its entry here; the collection record keeps
/// each post's values in columns of its own, so it needs one for the new field too, or an
/// only-new run would write earlier posts' cells empty (the record's tests fail until it has).
inline constexpr media_column media_columns[] = {
    {"Image Name", "image_name", 34, false, &media_row::file_name},
    {"Username", "username", 20, false, &media_row::username},
    {"Profile URL", "profile_url", 42, true, &media_row::profile_url},
    {"Media URL", "media_url", 50, true, &media_row::media_url},
    {"Embed URL", "embed_url", 48, true, &media_row::embed_url},
    {"Caption", "caption", 60, false, &media_row::caption},
    {"Hashtags", "hashtags", 30, false, &media_row::description},
};

namespace detail {

/// Converts to any type: counts an aggregate's fields by how many of it initialise one.
struct any_value {
  template <class T>
  operator T() const;
};
template <class T, class... Values>
constexpr std::size_t field_count() {
  if constexpr (requires { T{Values{}..., any_value{}}; }) {
    return field_count<T, Values..., any_value>();
  } else {
    return sizeof...(Values);
  }
}

}  // namespace detail

static_assert(detail::field_count<media_row>() == std::size(media_columns),
              "each field of media_row needs its entry in media_columns");

/// The value of `column` in `row`, an absent one as nothing.
inline std::optional<std::string_view> column_value(const media_row& row, const media_column& column) {
  return std::visit([&](auto field) { return std::optional<std::string_view>(view_of(row.*field)); }, column.field);
}

/// The values of `row` in column order, an absent one as nothing: what the sheet, the CSV file
/// and the JSON file each write of a row.
inline std::array<std::optional<std::string_view>, std::size(media_columns)> row_values(const media_row& row) {
  std::array<std::optional<std::string_view>, std::size(media_columns)> values;
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = column_value(row, media_columns[i]);
  return values;
}

}  // namespace tagharvest
