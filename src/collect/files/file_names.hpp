// What a name must be to stand for one file in a hashtag folder on every system we run on, and
// which name each file of a run gets there: its own, or a clash form when another file has it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "collect/base/run_context.hpp"
#include "collect/files/collection_record.hpp"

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

/// A clash form of `name` for `slot`, for when another file has the name: "alice_Cx9.jpg" ->
/// "alice_Cx9-1f0e3dad.jpg", the digits drawn from the slot, so the same file of the same post
/// gets the same form in every run; `attempt` 2 and later add "-2", "-3", ….
std::string clash_name(std::string_view name, const file_slot& slot, int attempt);

/// The name a file is saved under, whether the file there is already complete as its own, and
/// whether the record holds it so.
struct chosen_name {
  std::string name;
  bool complete = false;
  bool recorded = false;
};

/// The names of one run's files in a hashtag folder, whose lock the run holds:
///
///     file_naming names(folder, record, context);
///     chosen_name chosen = names.pick("alice_Cx9.jpg", {"Cx9", 0, "media"}, taken_at);
///     names.reserve(chosen.name, slot);
class file_naming {
 public:
  /// `record` and `context` outlive the object.
  file_naming(std::filesystem::path folder, const collection_record& record, const run_context& context);

  /// The name for the file of `slot` whose own name is `own_name`: the name the record holds for
  /// it (when it is a plain file name; else a log line, and the rest of the rule); else its own
  /// name unless a file of this run, a file that the record holds for another item, or a file
  /// on disk that is not its own has it (compared as Windows and macOS compare names), and its
  /// clash form then. A file there is complete as its own when the record says so or when it
  /// bears the post's time `taken_at`, as a run leaves every file it saves.
  chosen_name pick(std::string_view own_name, const file_slot& slot, std::optional<std::int64_t> taken_at) const;

  /// Keeps `name` for `slot` in this run.
  void reserve(const std::string& name, const file_slot& slot);

 private:
  std::filesystem::path folder_;
  const collection_record& record_;
  const run_context& context_;
  std::map<std::string, file_slot> reserved_;  ///< name_key -> slot, of this run's files
};

}  // namespace tagharvest
