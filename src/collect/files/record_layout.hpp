// The record's layouts: the tables each layout version adds, and the schema they make, which a
// record's own schema is compared with before any statement of ours touches it.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace tagharvest {

/// The layout version that this Tagharvest writes.
inline constexpr int record_layout_version = 5;

/// "Tagh" in the database header: a file that carries another application's id is not ours.
inline constexpr int application_id = 0x54616768;

/// The layout whose step made the table that names the record's hashtag.
inline constexpr int layout_with_hashtag = 3;

/// Each layout's tables, from an empty file or from the layout before it: a record of version n
/// is brought to the current one by the steps from n on (record_layout_version of them).
extern const char* const layout_steps[];

/// One object of a database's schema, as sqlite_schema lists it.
struct schema_object {
  std::string type;
  std::string name;
  std::string table;
  std::optional<std::string> sql;  ///< none for the indexes that SQLite makes for UNIQUE
  auto operator<=>(const schema_object&) const = default;
};

/// The objects of `db`'s schema, ordered by type and name; `code` is SQLite's result (SQLITE_OK
/// when every object was read).
std::vector<schema_object> schema_of(sqlite3* db, int& code);

/// What the layout steps make of an empty database, up to `version`.
std::vector<schema_object> layout_schema(int version);

}  // namespace tagharvest
