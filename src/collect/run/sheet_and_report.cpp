// What a run writes at its end: the sheet, then the manifest and the report page.
#include "collect/run/sheet_and_report.hpp"

#include "collect/base/run_error.hpp"
#include "collect/base/translation.hpp"
#include "collect/base/utf8_path.hpp"
#include "collect/files/checksums.hpp"
#include "collect/files/data_exports.hpp"
#include "collect/files/output_folders.hpp"
#include "collect/files/report_page.hpp"
#include "collect/files/spreadsheet.hpp"

namespace tagharvest {

namespace fs = std::filesystem;

// Flattens the posts into sheet rows, keeping the posts' order and each post's own row order:
// posts with 3 rows and 1 row give 4 rows, and a post without rows adds nothing.
std::vector<media_row> rows_of(const std::vector<collected_post>& posts) {
  std::vector<media_row> rows;
  for (const auto& post : posts) rows.insert(rows.end(), post.rows.begin(), post.rows.end());
  return rows;
}

// Returns only once the sheet is written; every other way out is an exception. After a failure
// `retry_sheet` decides: true goes round the loop with the same rows, false ends in the error
// below.
void write_sheet(const fs::path& sheet, const std::vector<media_row>& rows, const run_context& context) {
  for (;;) {
    try {
      write_spreadsheet(sheet, rows);
      return;
    } catch (const run_error& failure) {
      // With no one to ask, or with the folder itself gone, the first error goes on unchanged: the
      // message below would be untrue of a missing folder.
      if (!context.retry_sheet || !fs::is_directory(sheet.parent_path())) throw;
      if (!context.retry_sheet(failure)) {
        //: %1 is a folder.
        throw run_error(error_kind::file_system,
                        filled(translated("sheet_and_report",
                                          "This run's files are saved in %1, but the spreadsheet there was not "
                                          "replaced, so they are not listed in it. A later run for the same hashtag "
                                          "lists them."),
                               {utf8_from_path(sheet.parent_path())}));
      }
    }
  }
}

// open_collection() calls this after taking the lock of a folder that exists, so one run does not
// clear away what another is still writing.
void remove_end_of_run_leftovers(const fs::path& folder, const fs::path& sheet) {
  remove_write_leftovers(sheet);
  remove_export_leftovers(folder);
  remove_report_page_leftovers(folder);
  remove_checksums_leftovers(folder);
}

// Takes `pages` by value because its posts are moved into the page at the end. The manifest is
// written with or without a report; an empty path tells the caller that no page was made.
fs::path write_manifest_and_report(collection_pages pages, const run_context& context) {
  // The record is null when the run opened none, as with a limit of 0 outside an only-new run.
  const std::vector<saved_file> recorded = pages.record ? pages.record->saved_files() : std::vector<saved_file>{};
  write_checksums(pages.folder, pages.listed, recorded);
  if (!pages.with_report) return {};
  const std::int64_t now = std::chrono::floor<std::chrono::seconds>(context.now()).time_since_epoch().count();
  // Has to come before the move below, which empties `pages.listed`.
  auto files = report_files(pages.folder, pages.listed, recorded);
  // The page takes the posts over: a copy of a large collection's posts costs a tenth of a second.
  write_report_page(pages.folder, {pages.hashtag, std::move(pages.listed), std::move(files),
                                   pages.record ? pages.record->runs() : std::vector<run_line>{}, now});
  const fs::path page = pages.folder / path_from_utf8(report_page_name);
  context.log_detail("wrote " + utf8_from_path(page));
  return page;
}

}  // namespace tagharvest
