// The few things the core needs from the operating system beyond the standard library.
#pragma once

#include <filesystem>

namespace tagharvest {

/// Waits until the written content of `file` is on the disk, so that a rename after it cannot
/// leave a file under its final name whose content a power cut has lost. Returns false when
/// the file cannot be opened or flushed.
bool flush_to_disk(const std::filesystem::path& file);

}  // namespace tagharvest
