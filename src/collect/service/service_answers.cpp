// The service's pages of posts: both shapes of answer turned into one raw record, and each record
// into a typed post. What an answer means is verdicts.cpp's business.
#include "collect/service/service_answers.hpp"

#include <algorithm>
#include <climits>
#include <initializer_list>

#include "collect/base/run_error.hpp"
#include "collect/service/json_reading.hpp"
#include "collect/service/service_protocol.hpp"
#include "collect/base/text.hpp"
#include "collect/base/translation.hpp"
#include "collect/net/url.hpp"

namespace tagharvest {
namespace {

using namespace json_reading;

// Ends the reading of the whole answer: posts already read from it are lost with the exception.
// read_items() goes the other way and notes the trouble in the one post. As this call does not
// return, required() may use its pointer after it.
[[noreturn]] void malformed(const std::string& what) {
  //: %1 is what was wrong in the answer, in English: a detail for whoever reads the answer's fields.
  throw run_error(error_kind::bad_response,
                  filled(translated("service_answers", "The service answered in a form Tagharvest does not understand (%1)."),
                         {what}));
}

// The reference points into `value`, so the answer must outlive it. A field that is there but null
// counts as missing. `keys` is the path to follow down, while `name` only goes into the message.
const json& required(const json& value, std::initializer_list<const char*> keys, const char* name) {
  const json* found = find(value, keys);
  if (!found || found->is_null()) malformed(std::string("no \"") + name + "\"");
  return *found;
}

// Ids beyond 2^53 arrive as integers: print them from the integer, never through a double.
std::string id_text(const json* value) {
  if (!value) return {};
  if (value->is_string()) return value->get<std::string>();
  // The library's is_number_integer() is true for unsigned numbers too, so this case comes first:
  // an id above the signed 64-bit maximum would otherwise print as a negative number. An absent
  // id, or one of another type, gives empty text and no error.
  if (value->is_number_unsigned()) return std::to_string(value->get<std::uint64_t>());
  if (value->is_number_integer()) return std::to_string(value->get<std::int64_t>());
  return {};
}

// A width or height in pixels: a whole number up to max_picture_side, else 0 (unknown), so that
// neither a conversion nor the area can overflow.
long long pixels(const json* side) {
  if (!side || !(side->is_number_integer() || side->is_number_unsigned())) return 0;
  if (side->is_number_unsigned()) {
    // The limit is checked while the value is still unsigned, so a huge number is turned into 0
    // before a cast could change it.
    const auto value = side->get<std::uint64_t>();
    return value <= max_picture_side ? static_cast<long long>(value) : 0;
  }
  const auto value = side->get<std::int64_t>();
  return value >= 0 && value <= max_picture_side ? value : 0;
}

// The largest of a list of {width, height, url} versions, the first on ties.
std::string largest_version(const json* versions) {
  if (!versions || !versions->is_array()) return {};
  std::string best;
  // Starts below zero so that a version of unknown size, whose area is 0, still beats having none.
  // With areas of 0, 409600 (640 by 640) and 409600 again, the second is kept, since the third is
  // not strictly larger.
  long long best_area = -1;
  for (const auto& version : *versions) {
    const json* url = find(version, {"url"});
    if (!url || !url->is_string()) continue;
    const long long area = pixels(find(version, {"width"})) * pixels(find(version, {"height"}));
    if (area > best_area) {
      best_area = area;
      best = url->get<std::string>();
    }
  }
  return best;
}

// A missing or non-integer value is read as 1, and whatever is neither 2 nor 8 becomes
// "GraphImage", so an unknown kind of media does not stop the page.
std::string type_of_media_type(const json* media_type) {
  const long type = media_type && media_type->is_number_integer() ? media_type->get<long>() : 1;
  if (type == 2) return "GraphVideo";
  if (type == 8) return std::string(protocol::sidecar_type);
  return "GraphImage";
}

// The fields that an API item and a carousel child share.
json media_fields(const json& item) {
  const json* media_type = find(item, {"media_type"});
  json fields = json::object();
  // The fields carry the names of a GraphQL node, so that post_from_raw() and read_items() can
  // read both shapes alike. `display_url` is set even when no version was found, then to empty
  // text; `video_url` is left out in that case.
  fields["__typename"] = type_of_media_type(media_type);
  fields["is_video"] = media_type && media_type->is_number_integer() && media_type->get<long>() == 2;
  fields["display_url"] = largest_version(find(item, {"image_versions2", "candidates"}));
  const std::string video_url = largest_version(find(item, {"video_versions"}));
  if (!video_url.empty()) fields["video_url"] = video_url;
  return fields;
}

// Collects pointers into the answer, not copies, so `out` is good only while the answer lives
// unchanged. A missing list or an element without an `inner` record is passed over, whereas
// append_nodes() throws for a malformed one.
void append_media(const json* list, const char* inner, std::vector<const json*>& out) {
  if (!list || !list->is_array()) return;
  for (const auto& element : *list) {
    if (const json* media = find(element, {inner}); media && media->is_object()) out.push_back(media);
  }
}

listing_page page_of_items(const std::vector<const json*>& items, post_budget& budget) {
  listing_page page;
  for (const json* item : items) {
    // The budget is asked before the item is converted, so a refused item costs no parsing and its
    // malformed fields cannot end the page. An admitted one that is malformed does.
    if (budget.admits(find(*item, {"code"}))) page.posts.push_back(post_from_raw(raw_from_api_item(*item)));
  }
  return page;
}

void append_nodes(const json* edges, std::vector<post_record>& posts, post_budget& budget) {
  // An absent list means no posts from that part of the page; a value of another type is an error.
  if (!edges) return;
  if (!edges->is_array()) malformed("a list of posts that is not a list");
  for (const auto& edge : *edges) {
    const json& node = required(edge, {"node"}, "node");
    if (budget.admits(find(node, {"shortcode"}))) posts.push_back(post_from_raw(raw_from_graphql_node(node)));
  }
}

bool is_true(const json* value) { return value && value->is_boolean() && value->get<bool>(); }

// A multi-media post's items; what is missing or malformed becomes the post's items_problem.
void read_items(const json& raw, post_record& post) {
  const std::string code = shown_value(post.shortcode);
  // Drops the items read so far, so a post with a problem does not carry a partial list that looks
  // complete.
  const auto problem = [&post](std::string sentence) {
    post.items.clear();
    post.items_problem = std::move(sentence);
  };
  const auto without = [&](std::string_view field) {
    //: %1 is a post's code; %2 the name of a field of the service's answer.
    return problem(filled(translated("service_answers", "The service sent the multi-media post %1 without its \"%2\" field."),
                          {code, field}));
  };
  const json* children = find(raw, {"edge_sidecar_to_children"});
  if (!children) return without("edge_sidecar_to_children");
  const json* edges = find(*children, {"edges"});
  if (!edges) return without("edges");
  if (!edges->is_array()) {
    //: %1 is a post's code.
    return problem(filled(translated("service_answers", "The service sent the multi-media post %1 with a malformed list of items."),
                          {code}));
  }
  // Checked before the first item is read, so an oversized list is not copied. The count is capped
  // at INT_MAX below because the plural form takes an int.
  if (edges->size() > max_items_per_post) {
    const int items = static_cast<int>(std::min<std::size_t>(edges->size(), INT_MAX));
    //: %1 is a post's code; %2 the most items a post of the service holds.
    return problem(filled(translated("service_answers",
                                     "The service sent the multi-media post %1 with %n item(s), more than any post of "
                                     "the service holds (%2).",
                                     nullptr, items),
                          {code, std::to_string(max_items_per_post)}));
  }
  for (const auto& edge : *edges) {
    const json* node = find(edge, {"node"});
    if (!node) return without("node");
    const json* url = find(*node, {"display_url"});
    // media_fields() sets this field for each carousel child, so for posts from the API shape it
    // is there, though it may be empty text. A post from a GraphQL node is copied as it came and
    // can lack it.
    if (!url) return without("display_url");
    if (!url->is_string()) {
      //: %1 is a post's code.
      return problem(filled(translated("service_answers", "The service sent the multi-media post %1 with a malformed address."),
                            {code}));
    }
    post_item item{is_true(find(*node, {"is_video"})), url->get<std::string>(), std::nullopt};
    const json* video = find(*node, {"video_url"});
    // A video without an address is still kept as an item, with its `video_url` unset; it is no
    // items_problem.
    if (item.is_video && video && video->is_string()) item.video_url = video->get<std::string>();
    post.items.push_back(std::move(item));
  }
}

}  // namespace

bool post_budget::admits(const json* shortcode) {
  // With left_ at 2, the codes A, A, B, C, D, of which B is held, go like this: A is admitted, the
  // second A is a repeat, B is noted in held_met_ at no cost, C takes the last place, and D is
  // refused here without being recorded.
  if (left_ == 0) return false;
  if (shortcode && shortcode->is_string()) {
    const auto& code = shortcode->get_ref<const std::string&>();
    if ((taken_ && taken_->contains(code)) || !on_page_.insert(code).second) return false;  // a repeat
    brought_new_ = true;
    if (held_ && held_->contains(code)) {
      if (held_met_) held_met_->insert(code);
      return false;
    }
  }
  // A record without a text shortcode cannot be compared, so it is admitted and uses up a place;
  // the parsing that follows then throws for it.
  brought_new_ = true;
  --left_;
  return true;
}

std::optional<listing_page> parse_look_up(const json& answer) {
  // A new budget for each call, so the codes it notes in on_page_ are those of this answer alone.
  post_budget every_post;
  return parse_look_up(answer, every_post);
}

listing_page parse_sections_block(const json& block) {
  post_budget every_post;
  return parse_sections_block(block, every_post);
}

std::optional<listing_page> parse_graphql_page(const json& answer) {
  post_budget every_post;
  return parse_graphql_page(answer, every_post);
}

std::optional<listing_page> parse_look_up(const json& answer, post_budget& budget) {
  const json* data = find(answer, {"data"});
  if (!data) malformed("no \"data\"");
  // A null `data`, or one with neither block, gives no page, which the caller can tell from a page
  // without posts. A missing `data` is an error instead.
  if (data->is_null()) return std::nullopt;
  const json* top = find(*data, {"top"});
  const json* recent = find(*data, {"recent"});
  if (!top && !recent) return std::nullopt;

  listing_page first;
  // Only the posts of the top block are kept, not its paging fields. It is read first, so a post
  // found in both blocks stays here and the shared budget refuses it in the recent one.
  if (top && !top->is_null()) first.posts = parse_sections_block(*top, budget).posts;
  if (recent && !recent->is_null()) {
    auto page = parse_sections_block(*recent, budget);
    // The recent posts go behind the top ones, and the joined list then moves into `page`, which
    // holds the paging fields to continue from.
    std::move(page.posts.begin(), page.posts.end(), std::back_inserter(first.posts));
    page.posts = std::move(first.posts);
    return page;  // the listing continues from the recent block
  }
  return first;
}

listing_page parse_sections_block(const json& block, post_budget& budget) {
  const json& sections = required(block, {"sections"}, "sections");
  if (!sections.is_array()) malformed("\"sections\" is not a list");
  // The items of all sections are gathered first, in page order, so that the budget is spent from
  // the top of the page down. A section may hold any of the three layouts below.
  std::vector<const json*> items;
  for (const auto& section : sections) {
    const json* content = find(section, {"layout_content"});
    if (!content) continue;
    append_media(find(*content, {"medias"}), "media", items);
    append_media(find(*content, {"fill_items"}), "media", items);
    append_media(find(*content, {"one_by_two_item", "clips", "items"}), "media", items);
  }
  listing_page page = page_of_items(items, budget);
  const json* more = find(block, {"more_available"});
  page.more_available = more && more->is_boolean() && more->get<bool>();
  page.next_max_id = text_or_empty(find(block, {"next_max_id"}));
  // Both go back to the service as they came; ids past 2^53 stay integers in the dump.
  if (const json* next_page = find(block, {"next_page"})) {
    // Text is taken as it is because dump() would put quotes around it: the number 3 and the text
    // "3" both become 3.
    page.next_page = next_page->is_string() ? next_page->get<std::string>() : next_page->dump();
  }
  if (const json* ids = find(block, {"next_media_ids"}); ids && ids->is_array()) page.next_media_ids = ids->dump();
  return page;
}

std::optional<listing_page> parse_graphql_page(const json& answer, post_budget& budget) {
  const json* hashtag = find(answer, {"data", "hashtag"});
  if (!hashtag) malformed("no \"data\" -> \"hashtag\"");
  // A null hashtag gives no page, while a missing one is an error.
  if (hashtag->is_null()) return std::nullopt;
  listing_page page;
  append_nodes(find(*hashtag, {"edge_hashtag_to_top_posts", "edges"}), page.posts, budget);
  append_nodes(find(*hashtag, {"edge_hashtag_to_media", "edges"}), page.posts, budget);
  const json* has_next = find(*hashtag, {"edge_hashtag_to_media", "page_info", "has_next_page"});
  page.more_available = has_next && has_next->is_boolean() && has_next->get<bool>();
  // The cursor shares the field that parse_sections_block() fills from `next_max_id`.
  page.next_max_id = text_or_empty(find(*hashtag, {"edge_hashtag_to_media", "page_info", "end_cursor"}));
  return page;
}

json raw_from_api_item(const json& item) {
  json raw = media_fields(item);
  raw["shortcode"] = required(item, {"code"}, "code");
  raw["id"] = id_text(find(item, {"pk"}));
  if (const json* user = find(item, {"user", "username"}); user && user->is_string()) {
    raw["owner"] = {{"username", *user}};
  }
  json caption_edges = json::array();
  if (const json* text = find(item, {"caption", "text"}); text && text->is_string()) {
    // The doubled braces matter: the library makes an object from a list of pairs that begin with
    // text. With one pair fewer this would be an array holding "node" and the record.
    caption_edges.push_back({{"node", {{"text", *text}}}});
  }
  raw["edge_media_to_caption"] = {{"edges", std::move(caption_edges)}};
  if (const json* taken_at = find(item, {"taken_at"}); taken_at && taken_at->is_number_integer()) {
    raw["taken_at_timestamp"] = *taken_at;
  }
  if (const json* children = find(item, {"carousel_media"}); children && children->is_array()) {
    json edges = json::array();
    for (const auto& child : *children) edges.push_back({{"node", media_fields(child)}});
    // A carousel may come without a picture of its own; its first child's then stands for the
    // post. media_fields() has set both fields as text, so neither read can fail on the type.
    if (raw["display_url"].get<std::string>().empty() && !edges.empty()) {
      raw["display_url"] = edges.front()["node"]["display_url"];
    }
    raw["edge_sidecar_to_children"] = {{"edges", std::move(edges)}};
  }
  return raw;
}

json raw_from_graphql_node(const json& node) {
  if (!node.is_object()) malformed("a post that is not a record");
  json raw = node;
  std::string type = text_or_empty(find(node, {"__typename"}));
  // "XDTGraphVideo" becomes "GraphVideo", so later comparisons need one spelling. A node left
  // without a type is named from `is_video`, and so is not taken for a multi-media post.
  if (type.starts_with("XDT")) type.erase(0, 3);
  if (type.empty()) {
    const json* is_video = find(node, {"is_video"});
    type = is_video && is_video->is_boolean() && is_video->get<bool>() ? "GraphVideo" : "GraphImage";
  }
  raw["__typename"] = type;
  return raw;
}

post_record post_from_raw(const json& raw) {
  post_record post;
  const json& shortcode = required(raw, {"shortcode"}, "shortcode");
  if (!shortcode.is_string()) malformed("a shortcode that is not text");
  post.shortcode = shortcode.get<std::string>();
  // Emptiness needs its own test, since is_safe_name_part() accepts an empty name.
  if (post.shortcode.empty() || !is_safe_name_part(post.shortcode)) {
    malformed("a shortcode that cannot be part of a file name: \"" + shown_value(post.shortcode) + "\"");
  }
  post.id = id_text(find(raw, {"id"}));
  if (const json* user = find(raw, {"owner", "username"}); user && user->is_string()) {
    post.owner_username = user->get<std::string>();
    if (!is_safe_name_part(*post.owner_username)) {
      malformed("a user name that cannot be part of a file name: \"" + shown_value(*post.owner_username) + "\"");
    }
  }
  if (const json* edges = find(raw, {"edge_media_to_caption", "edges"});
      edges && edges->is_array() && !edges->empty()) {
    // Hashtags are taken from the shortened caption, so one beyond the cut is not found. Only the
    // first caption edge is read.
    post.caption = std::string(utf8_prefix(text_or_empty(find(edges->front(), {"node", "text"})), max_caption_bytes));
    post.caption_hashtags = caption_hashtags(*post.caption);
  }
  // Outside 1970 to 9999 the time is no post's, and a file's time could not hold it.
  if (const json* taken = find(raw, {"taken_at_timestamp"}); taken && taken->is_number_integer()) {
    // The signed read is made only for a number not stored as unsigned, since a very large
    // unsigned one could come out negative. Once negatives are ruled out, both kinds are compared
    // as unsigned.
    const bool negative = !taken->is_number_unsigned() && taken->get<std::int64_t>() < 0;
    if (!negative && taken->get<std::uint64_t>() <= latest_post_time) {
      post.taken_at = static_cast<std::int64_t>(taken->get<std::uint64_t>());
    }
  }
  post.type_name = text_or_empty(find(raw, {"__typename"}));
  post.media_url = text_or_empty(find(raw, {"display_url"}));
  post.is_video = is_true(find(raw, {"is_video"}));
  if (const json* video = find(raw, {"video_url"}); video && video->is_string()) post.video_url = video->get<std::string>();
  // Comes after the shortcode is set, because read_items() puts it into its messages.
  if (post.type_name == protocol::sidecar_type) read_items(raw, post);
  return post;
}

// Letters are compared as plain ASCII ranges, so the locale has no say, and slashes, colons,
// spaces and bytes of accented letters are refused. Dots are allowed within a name, as in "a..b",
// but "." and ".." alone would name directories.
bool is_safe_name_part(std::string_view name) {
  if (name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '.' || c == '_' || c == '-';
  });
}

}  // namespace tagharvest
