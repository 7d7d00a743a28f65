// The few things the core needs from the operating system beyond the standard library.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "collect/proxy.hpp"

namespace tagharvest {

/// Waits until the written content of `file` is on the disk, so that a rename after it cannot
/// leave a file under its final name whose content a power cut has lost. Returns the failure.
std::error_code flush_to_disk(const std::filesystem::path& file);

/// Moves `from` to `to`, replacing a file there, in one step. Returns the failure.
std::error_code replace_file(const std::filesystem::path& from, const std::filesystem::path& to);

/// Whether `file`, when it exists, can be replaced now: on Windows, that no other program holds
/// it open without sharing it (as Excel holds a workbook). Elsewhere nothing holds files so.
std::error_code check_replaceable(const std::filesystem::path& file);

/// Creates and removes a small file in `folder`, to learn whether the folder takes new files.
std::error_code check_takes_files(const std::filesystem::path& folder);

/// Sets the modification time of `file` to `seconds` since 1970 in UTC, without a detour
/// through local time (which is an hour off across daylight saving time on Windows).
std::error_code set_modification_time(const std::filesystem::path& file, std::int64_t seconds);

/// What a failed file-system call means for the person, whatever system said it.
enum class file_failure { permission_denied, path_too_long, disk_full, in_use, other };

/// The class of `error`, a failure of a file-system call on `path`.
file_failure classify_file_failure(const std::error_code& error, const std::filesystem::path& path);

/// Whether `error` may pass within a moment: a file held briefly by antivirus, a sync client or
/// the search indexer (on Windows a sharing or lock violation, or a denial of access).
bool may_pass_soon(const std::error_code& error);

/// The proxy that the current user's system settings choose for `url`, or nothing where the
/// system keeps no proxy settings of its own (everywhere but Windows: there the environment
/// variables are the convention). On Windows: Internet Options as WinHTTP reads them, a proxy
/// server with its bypass list, a proxy script (PAC), or automatic detection when it is on.
std::optional<proxy_choice> system_proxy_for(const std::string& url);

/// The folder for what a program keeps for its user between runs (its log): on Windows
/// %LOCALAPPDATA%\Tagharvest; elsewhere $XDG_STATE_HOME/tagharvest, by default
/// ~/.local/state/tagharvest. Not created here.
std::filesystem::path user_state_folder();

/// The current user's Documents folder: on Windows the known folder, which follows a move to
/// another drive or to OneDrive; elsewhere $HOME/Documents. Empty when the system does not say.
std::filesystem::path user_documents_folder();

/// The program's arguments after its name, as UTF-8. On Windows `argv` is in the ANSI code page,
/// which loses a hashtag such as 日本, so they are read again from the wide command line.
std::vector<std::string> utf8_arguments(int argc, char** argv);

/// Makes a console show the UTF-8 that the program writes (Windows consoles default to an
/// old code page); elsewhere it does nothing.
void use_utf8_console();

/// From now on counts the requests to stop the program: Ctrl+C and TERM (SIGINT, SIGTERM), and
/// on Windows the console's Ctrl+C, Ctrl+Break and close events. The handlers only count.
void catch_stop_requests();

/// The stop requests counted so far, and the exit status that the first one asks for (130
/// after Ctrl+C, 143 after TERM).
struct stop_requests {
  int count = 0;
  int exit_status = 0;
};
stop_requests stop_requests_so_far();

/// Tells a Windows console close event, which ends the program once its handler returns, that
/// the program has finished its work; elsewhere it does nothing.
void stop_requests_done();

}  // namespace tagharvest
