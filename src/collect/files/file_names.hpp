// What a name must be to stand for one file in a hashtag folder, on every system we run on.
#pragma once

#include <string_view>

namespace tagharvest {

/// Whether the part of `name` before its first dot is a name that Windows keeps for a device
/// (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any letter case): "con.artist_Cx9.jpg".
bool is_device_name(std::string_view name);

/// Whether `name` names one plain file inside a folder, wherever it came from (the service, a
/// record in the folder): not empty, at most 255 bytes of well-formed UTF-8, no separator, no
/// control character or character that Windows forbids in names (<>:"|?*), neither "." nor
/// "..", no trailing dot or space, and no device name. "alice_Cx9.jpg" passes; "../x.jpg",
/// "C:x.jpg", "/etc/passwd", "nul.jpg" and "a.jpg." do not.
bool is_plain_file_name(std::string_view name);

}  // namespace tagharvest
