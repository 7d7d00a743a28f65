// The posts of one or more browser captures as a source of posts for a run: each post once, in
// the order the captures hold them, the first capture's first.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "collect/service/browser_capture.hpp"
#include "collect/service/post_source.hpp"

namespace tagharvest {

/// Usage, by a run that imports:
///
///     captured_posts posts(captures, held);
///     while (auto post = posts.next()) take(*post);
class captured_posts : public post_source {
 public:
  /// The posts of `captures`, which outlive the object. A post in several captures is one post,
  /// at its first place, with the fields of its richest copy. Posts whose shortcodes are in
  /// `held` (collected before) are passed over and counted.
  captured_posts(const std::vector<browser_capture>& captures, std::set<std::string> held);

  std::optional<post_record> next() override;
  post_origin origin() const override { return post_origin::capture; }
  std::size_t passed_over() const override { return passed_over_; }

  /// Distinct posts in all the captures, held ones included.
  std::size_t found() const { return posts_.size(); }

  /// Whether one of the captures holds the bytes of exactly `url`.
  bool holds_media_body(const std::string& url) const;
  /// The bytes that one of the captures holds for exactly `url`, or nothing.
  std::optional<std::string> media_body(const std::string& url) const;

 private:
  const std::vector<browser_capture>* captures_;
  std::vector<post_record> posts_;
  std::set<std::string> held_;
  std::size_t next_ = 0;
  std::size_t passed_over_ = 0;
};

}  // namespace tagharvest
