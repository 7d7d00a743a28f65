// The report page's template (report/page.html, carried in the program): the page with named
// slots, and the named fragments that the writer fills for the parts that repeat or that a
// collection may lack. report/CONTRACT.md says what each slot holds.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tagharvest::report_template {

/// A page's own text in the person's language, for the slot that names it by its English.
struct text {
  std::string_view english;
  std::string translated;
};

/// A data slot's value: markup the writer made, every value from outside in it escaped.
struct value {
  std::string_view slot;
  std::string_view markup;
};

/// A run of the template's text, then the slot after it (empty at the end).
struct piece {
  std::string_view text;
  std::string_view slot;
  bool in_tag = false;  ///< the slot is inside a tag: an attribute's value
};

/// The pieces of fragment `name`, or of the page for "page". Throws std::logic_error for a name
/// the template lacks.
std::span<const piece> fragment(std::string_view name);

/// The text slot `english` onto `out`: its translation from `texts`, else itself, escaped for an
/// attribute's value or for an element's text.
void append_text(std::string& out, std::string_view english, bool in_tag, std::span<const text> texts);

/// Fragment `name` onto `out`: each slot by `data(out, slot)`, which appends its value and says
/// true, or says false for a text slot.
template <typename Data>
void fill(std::string& out, std::string_view name, std::span<const text> texts, Data data) {
  for (const piece& p : fragment(name)) {
    out += p.text;
    if (!p.slot.empty() && !data(out, p.slot)) append_text(out, p.slot, p.in_tag, texts);
  }
}

/// Fragment `name` onto `out`, its data slots from `values`.
void fill(std::string& out, std::string_view name, std::span<const text> texts, std::initializer_list<value> values);

/// Fragment `name` filled.
std::string filled(std::string_view name, std::span<const text> texts, std::initializer_list<value> values);

}  // namespace tagharvest::report_template
