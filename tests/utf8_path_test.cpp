// UTF-8 text to paths and back: the same folder name on Windows and Linux, whatever the locale.
#include "collect/base/utf8_path.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_files.hpp"

namespace tagharvest {
namespace {

using namespace tagharvest::testing;

TEST(utf8_path, names_the_file_its_text_says_and_gives_the_text_back) {
  const struct {
    const char* name;
    const wchar_t* characters;  // as Windows names the file: UTF-16
  } cases[] = {
      {"sunset", L"sunset"},
      {"#\xE6\x97\xA5\xE6\x9C\xAC", L"#\u65E5\u672C"},                   // #日本
      {"caf\xC3\xA9 \xF0\x9F\x8C\x85", L"caf\u00E9 \U0001F305"},           // outside the BMP too
      {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", L"\u0633\u0644\u0627\u0645"},  // right to left
  };
  temp_folder folder;
  for (const auto& [name, characters] : cases) {
    SCOPED_TRACE(name);
    const std::filesystem::path path = path_from_utf8(name);
    EXPECT_EQ(utf8_from_path(path), name);
#ifdef _WIN32
    // The text's characters, whatever the code page of the system.
    EXPECT_EQ(path.native(), characters);
#else
    EXPECT_EQ(path.native(), name) << "the bytes as they are";
    (void)characters;
#endif
    std::ofstream(folder.path() / path) << "x";
    ASSERT_TRUE(std::filesystem::exists(folder.path() / path));
    bool listed = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      listed = listed || utf8_from_path(entry.path().filename()) == name;
    }
    EXPECT_TRUE(listed) << "the folder lists the file under another name";
  }
}

}  // namespace
}  // namespace tagharvest
