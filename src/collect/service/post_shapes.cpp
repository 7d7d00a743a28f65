// Posts found by shape while an answer is parsed: each record is looked at as it closes, so a
// post is read when it is whole, and the answer's other records never need a second walk.
#include "collect/service/post_shapes.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "collect/base/run_error.hpp"
#include "collect/service/service_answers.hpp"
#include "collect/service/service_protocol.hpp"

namespace tagharvest {
namespace {

using json = nlohmann::json;

bool has_any(const json& record, std::initializer_list<const char*> keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* key) { return record.contains(key); });
}

bool is_text(const json& record, const char* key) {
  const auto it = record.find(key);
  return it != record.end() && it->is_string();
}

// The API item shape ("code", "pk", image_versions2 ...), which the service's own pages use today.
bool has_item_shape(const json& record) {
  return is_text(record, "code") && has_any(record, {"pk", "id"}) &&
         has_any(record, {"image_versions2", "video_versions", "carousel_media"});
}

// The GraphQL node shape ("shortcode", "id", display_url ...), of the older listings.
bool has_node_shape(const json& record) {
  return is_text(record, "shortcode") && has_any(record, {"id", "pk"}) &&
         has_any(record, {"display_url", "video_url", "edge_sidecar_to_children"});
}

// The lists that hold a carousel's items: a record in them is an item, never a post of its own.
bool holds_items(std::string_view key) { return key == "carousel_media" || key == "edge_sidecar_to_children"; }

// The members of a post that hold lists or records of its own fields, at any depth in it; any
// other list or record is of no use to a post around it, once closed.
bool is_post_part(std::string_view key) {
  static constexpr std::array<std::string_view, 11> parts = {
      "image_versions2", "candidates", "video_versions", "carousel_media", "user", "owner", "caption",
      "edge_media_to_caption", "edge_sidecar_to_children", "edges", "node"};
  return std::find(parts.begin(), parts.end(), key) != parts.end();
}

/// The most values of one answer held at a time, about 30 MB: what is held is the answer's top
/// two levels, the open path and the post being read, a few thousand values in the service's
/// answers; only an answer made to fill the memory holds more.
constexpr std::size_t max_held_values = 300000;

bool is_refusal(const json& root) {
  if (!root.is_object()) return false;
  if (const auto message = root.find("message"); message != root.end() && message->is_string()) {
    const auto& text = message->get_ref<const std::string&>();
    if (text == protocol::login_message) return true;
    if (std::find(protocol::blocked_messages.begin(), protocol::blocked_messages.end(), text) !=
        protocol::blocked_messages.end()) {
      return true;
    }
  }
  const auto require_login = root.find("require_login");
  if (require_login != root.end() && require_login->is_boolean() && require_login->get<bool>()) return true;
  return root.contains("checkpoint_url");
}

// Builds the answer's value as nlohmann's own DOM builder does, with each post taken out of it
// when its record closes.
class post_finder {
 public:
  explicit post_finder(answer_reading& reading) : reading_(reading) {}

  bool null() { return add(nullptr); }
  bool boolean(bool value) { return add(value); }
  bool number_integer(json::number_integer_t value) { return add(value); }
  bool number_unsigned(json::number_unsigned_t value) { return add(value); }
  bool number_float(json::number_float_t value, const json::string_t&) { return add(value); }
  bool string(json::string_t& value) { return add(std::move(value)); }
  bool binary(json::binary_t& value) { return add(json::binary(std::move(value))); }

  bool start_object(std::size_t) { return open(json::object()); }
  bool start_array(std::size_t) { return open(json::array()); }

  bool key(json::string_t& name) {
    key_ = name;
    member_ = &(*open_.back().value)[name];
    return true;
  }

  bool end_object() {
    const level closed = open_.back();
    open_.pop_back();
    if (items_depth_ == 0 && has_post_shape(*closed.value)) {
      take_post(closed);
      held_ -= closed.values;
    } else {
      keep_or_drop(closed);
    }
    if (holds_items(closed.key)) --items_depth_;
    return true;
  }

  bool end_array() {
    const level closed = open_.back();
    open_.pop_back();
    keep_or_drop(closed);
    if (holds_items(closed.key)) --items_depth_;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    reading_.complete = false;
    return false;
  }

  // The top-level facts, from what is left of the value once its posts are out.
  void finish() {
    if (!root_.is_object()) return;
    reading_.sign_in_refusal = is_refusal(root_);
    const auto data = root_.find("data");
    if (data == root_.end() || !data->is_object()) return;
    for (const auto& [name, value] : data->items()) {
      if (reading_.data_names.size() == max_data_names) break;
      reading_.data_names.push_back(name);
    }
  }

 private:
  struct level {
    json* value;
    std::string key;        // the member's name in its record; in a list, the list's
    std::uint64_t serial;   // the order in which the records and lists began
    std::size_t values;     // held in it, itself included
  };

  template <typename Value>
  json* place(Value&& value) {
    if (open_.empty()) {
      root_ = json(std::forward<Value>(value));
      return &root_;
    }
    json& parent = *open_.back().value;
    if (parent.is_array()) {
      parent.emplace_back(std::forward<Value>(value));
      return &parent.back();
    }
    *member_ = json(std::forward<Value>(value));
    return member_;
  }

  template <typename Value>
  bool add(Value&& value) {
    place(std::forward<Value>(value));
    if (!open_.empty()) ++open_.back().values;
    return held();
  }

  // Stops the reading of a value too large to hold, keeping the posts found in it so far.
  bool held() {
    if (++held_ <= max_held_values) return true;
    reading_.complete = false;
    reading_.too_large = true;
    return false;
  }

  // A closed list or record that no post around it can use leaves the value, which keeps a null
  // in its place: what is left of an answer is its top two levels and the open path. The top
  // level's members stay, for the names under "data".
  void keep_or_drop(const level& closed) {
    if (open_.size() >= 2 && !is_post_part(closed.key)) {
      *closed.value = nullptr;
      held_ -= closed.values;
    } else if (!open_.empty()) {
      open_.back().values += closed.values;
    }
  }

  bool open(json&& container) {
    const bool in_record = !open_.empty() && open_.back().value->is_object();
    // An element of a list goes by the list's name: the items of "candidates" are a post's parts.
    std::string key = in_record ? key_ : open_.empty() ? std::string{} : open_.back().key;
    if (holds_items(key)) ++items_depth_;
    json* value = place(std::move(container));
    open_.push_back({value, std::move(key), serial_++, 1});
    return held();
  }

  // Reads the closed record as a post and drops it from the value, which then holds a null in
  // its place. The posts found inside it (none of a carousel's items: those are not looked at)
  // were parts of it, not posts of their own.
  void take_post(const level& closed) {
    while (!starts_.empty() && starts_.back() > closed.serial) {
      starts_.pop_back();
      reading_.posts.pop_back();
    }
    try {
      reading_.posts.push_back(post_of_shape(*closed.value));
      starts_.push_back(closed.serial);
    } catch (const run_error& not_a_post) {
      reading_.passed_over.emplace_back(not_a_post.what());
    }
    *closed.value = nullptr;
  }

  answer_reading& reading_;
  json root_;
  std::vector<level> open_;
  json* member_ = nullptr;
  std::string key_;
  std::uint64_t serial_ = 0;
  int items_depth_ = 0;
  std::size_t held_ = 0;  // values in the answer's value now
  std::vector<std::uint64_t> starts_;  // the serial of each post in reading_.posts
};

}  // namespace

bool has_post_shape(const json& value) {
  return value.is_object() && (has_item_shape(value) || has_node_shape(value));
}

post_record post_of_shape(const json& value) {
  if (has_item_shape(value)) return post_from_raw(raw_from_api_item(value));
  return post_from_raw(raw_from_graphql_node(value));
}

answer_reading read_answer_value(std::string_view text) {
  answer_reading reading;
  post_finder finder(reading);
  const bool parsed = json::sax_parse(text.begin(), text.end(), &finder, json::input_format_t::json, true);
  if (!parsed) reading.complete = false;
  finder.finish();
  return reading;
}

}  // namespace tagharvest
