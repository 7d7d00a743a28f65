// sheet_bench [--unlinked] ROWS PATH: writes ROWS rows of realistic values through the project's
// sheet writer. The rows are built in memory first, as a run holds them, then written in one go.
// --unlinked gives the three addresses the scheme "hxxps", which the writer keeps as plain text:
// the same bytes without links, to measure what the links cost.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "collect/files/spreadsheet.hpp"

namespace {

std::string padded(long value, int width) {
  std::string text = std::to_string(value);
  return std::string(width > static_cast<int>(text.size()) ? width - text.size() : 0, '0') + text;
}

// The same values as sheet_openpyxl.py builds, character for character.
tagharvest::media_row realistic_row(long i) {
  const std::string user = "user_" + padded(i % 997, 3) + ".name";
  const std::string code = "C" + padded(i, 10) + "x";
  std::string caption = "Evening light over the harbour \U0001F305 day " + std::to_string(i) +
                        "\nShot on a walk with friends \U0001F60D\U0001F389\n";
  for (int k = 0; k < 3; ++k) caption += "A longer line about the place, the weather and the food we had there. ";
  caption += "#sunset #travel #photo #t" + std::to_string(i % 50);
  return {user + "_" + code + ".jpg",
          user,
          "https://www.instagram.com/" + user + "/",
          "https://scontent-cdg4-1.cdninstagram.com/v/t51.2885-15/" + padded(i, 12) +
              "_n.jpg?stp=dst-jpg_e35_p1080x1080&_nc_ht=scontent-cdg4-1.cdninstagram.com&_nc_cat=10" +
              std::to_string(i % 7) + "&_nc_ohc=AbCdEfGhIjKlMnOp&edm=AA5fTDYBAAAA&ccb=7-5&oh=00_" +
              std::string(40, 'A') + "&oe=6" + padded(i, 7) + "&_nc_sid=328259",
          "https://www.instagram.com/p/" + code + "/embed/",
          caption,
          "sunset, travel, photo, t" + std::to_string(i % 50)};
}

// "https://..." becomes "hxxps://...": the same length, and not a scheme the writer links.
void make_unlinkable(std::string& address) { address.replace(0, 5, "hxxps"); }

}  // namespace

int main(int argc, char** argv) {
  const bool unlinked = argc == 4 && std::strcmp(argv[1], "--unlinked") == 0;
  if (argc != 3 && !unlinked) {
    std::fprintf(stderr, "usage: sheet_bench [--unlinked] ROWS PATH\n");
    return 2;
  }
  const long count = std::stol(argv[argc - 2]);
  std::vector<tagharvest::media_row> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    rows.push_back(realistic_row(i));
    if (unlinked) {
      make_unlinkable(rows.back().profile_url);
      make_unlinkable(rows.back().media_url);
      make_unlinkable(rows.back().embed_url);
    }
  }
  tagharvest::write_spreadsheet(argv[argc - 1], rows);
  return 0;
}
