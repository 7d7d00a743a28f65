// What a run writes at its end, from the posts it lists: the sheet, the exports, the folder's
// manifest of checksums and its report page. Each is replaced the safe way by its own writer.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "collect/base/run_context.hpp"
#include "collect/files/collection_record.hpp"
#include "collect/files/media_row.hpp"

namespace tagharvest {

/// The rows of `posts`, post after post.
std::vector<media_row> rows_of(const std::vector<collected_post>& posts);

/// Writes the sheet of `rows` at `sheet`. When that fails in an existing folder (the sheet was
/// opened in another program meanwhile), the front end may have the person clear the way and
/// try again (`run_context::retry_sheet`); the rows are kept until then. Throws run_error.
void write_sheet(const std::filesystem::path& sheet, const std::vector<media_row>& rows, const run_context& context);

/// Removes what a run killed while writing these files left beside them: the temporaries of the
/// sheet at `sheet`, the exports, the manifest and the report page in `folder`.
void remove_end_of_run_leftovers(const std::filesystem::path& folder, const std::filesystem::path& sheet);

/// What the manifest and the report page are made from.
struct collection_pages {
  std::filesystem::path folder;
  std::string hashtag;
  std::vector<collected_post> listed;         ///< the posts the sheet lists, which the page takes over
  const collection_record* record = nullptr;  ///< none for a run without one
  bool with_report = true;
};

/// Writes the folder's manifest of the listed posts' files and, when asked, its report page,
/// which shows them with what the record and the folder say of each file. Gives the page's
/// path, or an empty one when no page was asked for. Throws run_error.
std::filesystem::path write_manifest_and_report(collection_pages pages, const run_context& context);

}  // namespace tagharvest
