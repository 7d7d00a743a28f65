// Program resources and the training page.
#include "ui/resources.hpp"

#include <QDesktopServices>
#include <QUrl>

#include "collect/base/utf8_path.hpp"

namespace tagharvest {

std::filesystem::path resource_path(std::string_view relative_path) {
#ifdef TAGHARVEST_PACKAGED
  // The package's files are compiled into the program and unpacked by Qt under ":/".
  return path_from_utf8(":/" + std::string(relative_path));
#else
  return std::filesystem::absolute(std::filesystem::current_path()) / path_from_utf8(relative_path);
#endif
}

void open_url_training() {
  QDesktopServices::openUrl(QUrl(QString::fromUtf8(training_url.data(), static_cast<qsizetype>(training_url.size()))));
}

}  // namespace tagharvest
