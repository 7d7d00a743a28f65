// The report page read as a person reads it: the text of an element found by its id, without the
// markup around and inside it, so that a test says what the page shows rather than how it is
// written. The page in a real browser is report_browser_test's; this reads the HTML as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tagharvest::testing {

/// The text of `html`: its tags left out and the page's escapes (&amp; &lt; &gt; &quot; &#39;)
/// read back.
std::string text_without_markup(std::string_view html);

/// The text of the element whose id is `id`, as text_without_markup() reads it. Nothing when the
/// page has no such element.
std::optional<std::string> text_of(std::string_view html, std::string_view id);

/// The text of each `tag` element ("li", "tr") directly or deeper inside the element whose id is
/// `id`, in the page's order, an element inside another of its kind counted in the outer one
/// alone; a table row's cells (th and td) joined by " | ". Empty when the page has no such element.
std::vector<std::string> texts_in(std::string_view html, std::string_view id, std::string_view tag);

}  // namespace tagharvest::testing
