// An import's own steps: the person's browser captures read before the first download, checked
// to hold posts, and accounted for in the run's notices and the record. The steps that every
// run takes are in scrape.cpp.
#include "collect/run/collection_run.hpp"

#include "collect/base/run_error.hpp"
#include "collect/base/text.hpp"
#include "collect/base/translation.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/run/media_rows.hpp"
#include "collect/service/media_expiry.hpp"

namespace tagharvest {

namespace fs = std::filesystem;

namespace {

// "1 post", "3 posts": in the record's account of an import, which stays in English.
std::string posts_text(std::size_t count) { return std::to_string(count) + (count == 1 ? " post" : " posts"); }

}  // namespace

// An import: the posts come from what the person's browser received, read from their captures
// before the first download; nothing is asked of the service, and no value of the person's
// session is read from the captures.
void collection_run::read_captures() {
  for (const fs::path& file : options_.captures) {
    captures_.push_back(browser_capture::read(file, requests_.service_url(), context_));
    const capture_summary& read = captures_.back().summary();
    context_.log_detail("read the capture " + shown_value(utf8_from_path(file)) + ": " + std::to_string(read.entries) +
                        " entries, " + std::to_string(read.service_answers) + " answers of the service, " +
                        std::to_string(read.posts_found) + " posts, " + std::to_string(read.media_bodies) +
                        " media files held; browser " + shown_value(read.browser));
  }
  if (limit_ < 0) throw run_error(error_kind::bad_input, negative_limit());
  check_captures_hold_posts();
  captured_.emplace(captures_, record_ ? held_before_ : std::set<std::string>{});
  source_ = &*captured_;
  held_ = record_ ? held_before_.size() : 0;
  context_.send_progress({progress_event::type::looked_up, result_.hashtag});
  for (std::size_t i = 0; i < captures_.size(); ++i) {
    if (captures_[i].summary().cut_short) {
      const int entries = count_of(captures_[i].summary().entries);  // lupdate reads a plain name as the count
      //: %1 is a file; %n the entries of the capture that were read whole.
      say(filled(translated("scrape", "The capture %1 ends in the middle, as if its saving was cut short: the %n "
                                      "entries that were whole were read.",
                            nullptr, entries),
                 {utf8_from_path(options_.captures[i])}));
    }
  }
  const int found = count_of(captured_->found());
  say(captures_.size() == 1 ? translated("scrape", "The capture holds %n post(s).", nullptr, found)
                            : translated("scrape", "The captures hold %n post(s) in all.", nullptr, found));
  if (options_.only_new) {
    say(translated("scrape", "Only new posts: passing over the %n post(s) already collected.", nullptr, count_of(held_)));
  }
}

// A capture without a post ends the import with what the person can do about it. With several,
// the import goes on while any of them holds a post; the first one's case is the one told.
void collection_run::check_captures_hold_posts() const {
  for (const browser_capture& capture : captures_) {
    if (!capture.posts().empty()) return;
  }
  const capture_summary& read = captures_.front().summary();
  const std::string path = utf8_from_path(fs::absolute(options_.captures.front()));
  if (read.sign_in_page) {
    //: %1 is a file.
    throw run_error(error_kind::capture_unusable,
                    filled(translated("scrape", "The capture %1 holds the service's sign-in or checkpoint page and no "
                                                "answer with posts: the browser was not showing the hashtag. Open the "
                                                "hashtag's page in your browser, scroll through it, then save the "
                                                "capture again."),
                           {path}),
                    options_.captures.front());
  }
  if (read.service_answers == 0 && read.bodies_missing > 0) {
    //: %1 is a file.
    throw run_error(error_kind::capture_unusable,
                    filled(translated("scrape", "The browser did not keep the bodies of the service's answers in %1: "
                                                "Chrome and Edge keep about 200 MB of them and drop the oldest, and "
                                                "Firefox cuts each at 1 MB unless devtools.netmonitor.responseBodyLimit "
                                                "is raised. Save a shorter capture (in Firefox, raise the limit first) "
                                                "and import it."),
                           {path}),
                    options_.captures.front());
  }
  if (read.service_answers == 0) {
    //: %1 is a file.
    throw run_error(error_kind::capture_unusable,
                    filled(translated("scrape", "The capture %1 holds no answer of the service: it was saved from "
                                                "another tab, or the developer tools were opened after the page. Open "
                                                "the developer tools first, then the hashtag's page, scroll, and save "
                                                "the capture again."),
                           {path}),
                    options_.captures.front());
  }
  std::string seen;
  std::string first_seen;  // the first few, for the sentence; the log has them all
  for (std::size_t i = 0; i < read.answers_seen.size(); ++i) {
    const std::string shown = shown_value(read.answers_seen[i], 120);
    seen += (i ? "; " : "") + shown;
    if (i < 3) first_seen += (i ? "; " : "") + shown;
  }
  context_.log_detail("answers of the service in the capture, none with posts: " + seen);
  //: %1 is a file; %2 the addresses of the first answers, as the service names them.
  throw run_error(error_kind::capture_unusable,
                  filled(translated("scrape", "The capture %1 holds %n answers of the service (%2) but no post in them: "
                                              "the service may have changed the form of its answers. The log names every "
                                              "answer seen; please report them.",
                                    nullptr, count_of(read.service_answers)),
                         {path, first_seen + (read.answers_seen.size() > 3 ? "; \u2026" : "")}),
                  options_.captures.front());
}

// An address the service signed for a time now past is not asked for: the post waits for a
// fresh capture, whole, unless the capture holds the bytes of each file that expired.
bool collection_run::expired_before_taken(const post_record& post) {
  std::size_t expired = 0;
  for (const media_file& file : files_of_post(post)) {
    if (media_address_expired(file.url, context_.now()) && !captured_->holds_media_body(file.url)) ++expired;
  }
  if (expired == 0) return false;
  expired_before_ += expired;
  context_.log_detail("passed over " + shown_value(post.shortcode) + ": " + std::to_string(expired) +
                      " of its addresses had expired");
  return true;
}

// What an import passed over and why, and what the person should do with their captures.
std::vector<std::string> collection_run::what_the_import_left() const {
  std::vector<std::string> notes;
  if (not_carrying_ > 0) {
    // The English verb follows the count ("does", "do"), which "(s)" cannot write: one sentence
    // for one post and one for more, each with the plural forms of its language.
    const int posts = count_of(not_carrying_);
    std::string sentence;
    if (captures_.size() == 1 && posts == 1) {
      //: %1 is the hashtag. Said of one post; the sentence for more has its own text.
      sentence = translated("scrape", "%n post in the capture does not carry #%1 in the caption; the option "
                                      "\"any caption\" (--any-caption) takes them too.", nullptr, posts);
    } else if (captures_.size() == 1) {
      //: %1 is the hashtag. Said of more than one post.
      sentence = translated("scrape", "%n posts in the capture do not carry #%1 in the caption; the option "
                                      "\"any caption\" (--any-caption) takes them too.", nullptr, posts);
    } else if (posts == 1) {
      //: %1 is the hashtag. Said of one post; the sentence for more has its own text.
      sentence = translated("scrape", "%n post in the captures does not carry #%1 in the caption; the option "
                                      "\"any caption\" (--any-caption) takes them too.", nullptr, posts);
    } else {
      //: %1 is the hashtag. Said of more than one post.
      sentence = translated("scrape", "%n posts in the captures do not carry #%1 in the caption; the option "
                                      "\"any caption\" (--any-caption) takes them too.", nullptr, posts);
    }
    notes.push_back(filled(sentence, {hashtag_}));
  }
  if (result_.expired_files > 0) {
    notes.push_back(translated("scrape", "Not saved: %n file(s) whose addresses had expired, and their posts. Save a "
                                         "fresh capture in your browser and import it right after.",
                               nullptr, count_of(result_.expired_files)));
  }
  for (std::size_t i = 0; i < captures_.size(); ++i) {
    if (!captures_[i].summary().holds_cookies) continue;
    //: %1 is a file.
    notes.push_back(filled(translated("scrape", "The capture %1 holds your browser's cookies, which can sign in as you: "
                                                "Tagharvest read none of them. Delete the file now that it is imported."),
                           {utf8_from_path(fs::absolute(options_.captures[i]))}));
  }
  return notes;
}

// The run line's account of an import: each capture's name, SHA-256 and browser, what was read
// and what was found; empty for a run that listed.
std::string collection_run::capture_source_text() const {
  std::string text;
  for (std::size_t i = 0; i < captures_.size(); ++i) {
    const capture_summary& read = captures_[i].summary();
    text += (text.empty() ? "" : "; ") + std::string("capture ") + utf8_from_path(options_.captures[i].filename()) +
            " (SHA-256 " + read.sha256 + ", " + std::to_string(read.bytes) + " bytes" +
            (read.browser.empty() ? "" : ", " + read.browser) + "): " +
            std::to_string(read.entries) + " entries read, " + posts_text(read.posts_found) + " found";
  }
  if (captured_) {
    text += "; " + posts_text(taken_.saved_posts()) + " taken, " + std::to_string(captured_->passed_over()) +
            " passed over as held, " + std::to_string(not_carrying_) + " without the hashtag";
  }
  return text;
}

}  // namespace tagharvest
