// Reading the service's answers: what an answer means (a refusal, a page of posts) and the
// normalisation of both post shapes to one raw record. Pure functions, no network.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "collect/net/transport.hpp"
#include "collect/service/post_record.hpp"
#include "collect/service/verdicts.hpp"

namespace tagharvest {

/// The verdict on an answer, and its JSON body when the verdict is ok and JSON was expected.
struct judged_answer {
  verdict meaning = verdict::ok;
  nlohmann::json json;
};

/// The final answer to a service_request: ok, or not found (404). The scheduler returns it
/// without naming its JSON, so that the layers above see no JSON type.
struct service_answer {
  http_response response;
  judged_answer judged;
};

/// The largest width or height in pixels read from the service; a larger one counts as unknown.
/// The service's pictures are at most 1,440 pixels wide, its videos about 1,920.
inline constexpr std::int64_t max_picture_side = 100000;

/// The most items a multi-media post may hold: the service allows 20 today. A post with more
/// fails when a run takes it, and no file of it is fetched.
inline constexpr std::size_t max_items_per_post = 100;

/// The longest caption kept, in bytes: the service allows 2,200 characters (at most about
/// 8.8 KB); a longer one is cut at a character's edge, so that one post cannot fill the memory.
inline constexpr std::size_t max_caption_bytes = 64 * 1024;

/// The latest time a post may carry, 9999-12-31T23:59:59Z in seconds since 1970; a later one, or
/// one before 1970, is no post's time and is left out.
inline constexpr std::uint64_t latest_post_time = 253402300799;

/// How deeply an answer may nest its lists and records. The service's own answers go to 15
/// levels; an answer deeper than this is not read at all.
inline constexpr int max_answer_depth = 64;

/// Whether the JSON text `body` opens more than `depth` lists and records inside each other
/// (brackets inside strings do not count). Reads each byte once, without recursion.
bool nested_deeper_than(std::string_view body, int depth);

/// Replaces in the JSON text `text` each escaped surrogate that is not one half of a pair
/// ("\ud83d" alone: an emoji cut in half) with "\ufffd", the replacement character, in place
/// (both are six bytes). Escaped backslashes are honoured; well-formed JSON is left as it is.
void replace_lone_surrogates(std::string& text);

/// Judges an answer. A redirect is judged by its target; a refusal in a JSON body (blocked,
/// login) wins over the status; then the status decides (429, 404, 5xx, other non-2xx). With
/// `expect_json` false (the home page) a 2xx answer is ok whatever its body; otherwise a body
/// that is not JSON means a login page (HTML) or an unusable answer.
judged_answer judge_answer(const http_response& response, bool expect_json);

/// One page of a hashtag's listing and how to ask for the next.
struct listing_page {
  std::vector<post_record> posts;
  bool more_available = false;
  std::string next_max_id;                ///< the sections cursor, or the GraphQL end cursor
  std::string next_page;                  ///< sections listing only, as the next request sends it
  std::string next_media_ids = "[]";      ///< sections listing only: a JSON list, ids as integers
};

/// Which posts of a page are worth reading into records: those that were not taken before and
/// are not repeats on the page, up to as many as the run still needs. A page of thousands of
/// posts costs only the ones taken; the rest are neither read nor checked.
class post_budget {
 public:
  /// Every post.
  post_budget() = default;
  /// At most `wanted` posts whose shortcodes are in neither `taken` (taken by this run) nor
  /// `held` (collected by earlier runs); the held ones met go into `held_met` when given. All
  /// three outlive the budget.
  post_budget(std::size_t wanted, const std::set<std::string>& taken, const std::set<std::string>* held = nullptr,
              std::set<std::string>* held_met = nullptr)
      : left_(wanted), taken_(&taken), held_(held), held_met_(held_met) {}

  /// Whether to read the post whose shortcode is `shortcode` (any JSON value: a post without a
  /// readable shortcode is read, to fail as malformed); counts it when so.
  bool admits(const nlohmann::json* shortcode);

  /// Whether the page brought a post that this run had not taken yet, held ones included: a
  /// page without one would repeat forever.
  bool brought_new() const { return brought_new_; }
  /// Whether the budget ran out on this page, so that later posts of it were not read.
  bool ran_out() const { return left_ == 0; }

 private:
  std::size_t left_ = std::numeric_limits<std::size_t>::max();
  const std::set<std::string>* taken_ = nullptr;
  const std::set<std::string>* held_ = nullptr;
  std::set<std::string>* held_met_ = nullptr;
  std::set<std::string> on_page_;
  bool brought_new_ = false;
};

/// The first page from a look-up answer ("data" with "top" and "recent" blocks), or nothing
/// when the service does not know the hashtag; its posts as `budget` admits them, top posts
/// first. Throws run_error (bad response).
std::optional<listing_page> parse_look_up(const nlohmann::json& answer, post_budget& budget);
std::optional<listing_page> parse_look_up(const nlohmann::json& answer);

/// A further page of the sections listing: one block at top level. Throws run_error.
listing_page parse_sections_block(const nlohmann::json& block, post_budget& budget);
listing_page parse_sections_block(const nlohmann::json& block);

/// A page of the GraphQL listing ("data" -> "hashtag"), or nothing when the hashtag is unknown.
/// Throws run_error (bad response).
std::optional<listing_page> parse_graphql_page(const nlohmann::json& answer, post_budget& budget);
std::optional<listing_page> parse_graphql_page(const nlohmann::json& answer);

/// The raw record of a post in the sections shape. Throws run_error (bad response).
nlohmann::json raw_from_api_item(const nlohmann::json& item);

/// The raw record of a post in the GraphQL shape. Throws run_error (bad response).
nlohmann::json raw_from_graphql_node(const nlohmann::json& node);

/// The post record read from a raw record. Throws run_error (bad response) when the shortcode
/// is missing, or when the shortcode or user name could change a file's path.
post_record post_from_raw(const nlohmann::json& raw);

/// True when `name` may stand in a file name as it is: ASCII letters, digits, ".", "_" and "-",
/// and neither "." nor "..". The empty name passes (an absent owner).
bool is_safe_name_part(std::string_view name);

}  // namespace tagharvest
