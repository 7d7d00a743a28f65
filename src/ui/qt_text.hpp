// UTF-8 text from the core as Qt's text.
#pragma once

#include <string_view>

#include <QString>

namespace tagharvest {

/// `text`, UTF-8, as a QString.
inline QString qt_text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tagharvest
