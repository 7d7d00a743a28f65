// The few things the core needs from the operating system beyond the standard library.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tagharvest {

/// Waits until the written content of `file` is on the disk, so that a rename after it cannot
/// leave a file under its final name whose content a power cut has lost. Returns false when
/// the file cannot be opened or flushed.
bool flush_to_disk(const std::filesystem::path& file);

/// The program's arguments after its name, as UTF-8. On Windows `argv` is in the ANSI code page,
/// which loses a hashtag such as 日本, so they are read again from the wide command line.
std::vector<std::string> utf8_arguments(int argc, char** argv);

/// Makes a console show the UTF-8 that the program writes (Windows consoles default to an
/// old code page); elsewhere it does nothing.
void use_utf8_console();

}  // namespace tagharvest
