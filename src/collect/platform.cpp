// Operating-system calls of the core, one branch per platform.
#include "collect/platform.hpp"

#include "collect/url.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <random>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <winhttp.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

std::atomic<int> stop_count{0};
std::atomic<int> stop_status{0};
std::atomic<bool> work_done{false};
static_assert(std::atomic<int>::is_always_lock_free, "signal handlers may touch only lock-free atomics");

void count_stop_request(int exit_status) {
  if (stop_count.fetch_add(1) == 0) stop_status.store(exit_status);
}

std::string probe_name() {
  std::random_device random;
  return ".tagharvest-check-" + std::to_string(random()) + ".tmp";
}

#ifdef _WIN32

std::error_code last_error() { return {static_cast<int>(GetLastError()), std::system_category()}; }

// A handle opened on `file`, closed when it goes.
struct handle_closer {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using file_handle = std::unique_ptr<void, handle_closer>;

file_handle open_file(const fs::path& file, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
  HANDLE handle = CreateFileW(file.c_str(), access, share, nullptr, disposition, flags, nullptr);
  return file_handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

BOOL WINAPI on_console_event(DWORD event) {
  count_stop_request(130);
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
  // Closing the console (or logging off) ends the program as soon as this handler returns:
  // wait a few seconds for the run to finish what it has, as Windows allows.
  for (int waited = 0; waited < 90 && !work_done.load(); ++waited) Sleep(50);
  return TRUE;
}

std::wstring wide(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end())).wstring();
}

std::string narrow(const wchar_t* text) {
  if (!text) return {};
  const std::u8string utf8 = fs::path(text).u8string();
  return std::string(utf8.begin(), utf8.end());
}

// The strings that WinHTTP hands over are the caller's to free.
struct global_string_deleter {
  void operator()(wchar_t* text) const { GlobalFree(text); }
};
using global_string = std::unique_ptr<wchar_t, global_string_deleter>;

struct internet_handle_closer {
  void operator()(void* handle) const { WinHttpCloseHandle(handle); }
};
using internet_handle = std::unique_ptr<void, internet_handle_closer>;

// The answer of a proxy script, or of automatic detection, for `url`; nothing when it failed.
std::optional<proxy_choice> proxy_from_script(const std::string& url, const std::string& scheme, const wchar_t* script) {
  const internet_handle session(WinHttpOpen(L"Tagharvest", WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME,
                                            WINHTTP_NO_PROXY_BYPASS, 0));
  if (!session) return std::nullopt;
  WINHTTP_AUTOPROXY_OPTIONS options = {};
  if (script) {
    options.dwFlags = WINHTTP_AUTOPROXY_CONFIG_URL;
    options.lpszAutoConfigUrl = script;
  } else {
    options.dwFlags = WINHTTP_AUTOPROXY_AUTO_DETECT;
    options.dwAutoDetectFlags = WINHTTP_AUTO_DETECT_TYPE_DHCP | WINHTTP_AUTO_DETECT_TYPE_DNS_A;
  }
  options.fAutoLogonIfChallenged = TRUE;
  WINHTTP_PROXY_INFO info = {};
  const std::wstring target = wide(url);
  if (!WinHttpGetProxyForUrl(session.get(), target.c_str(), &options, &info)) return std::nullopt;
  const global_string proxy(info.lpszProxy);
  const global_string bypass(info.lpszProxyBypass);
  proxy_choice choice{{}, script ? "proxy script" : "automatic detection"};
  if (info.dwAccessType == WINHTTP_ACCESS_TYPE_NAMED_PROXY) choice.proxy = proxy_for_scheme(narrow(proxy.get()), scheme);
  return choice;
}

#else

std::error_code last_error() { return {errno, std::generic_category()}; }

extern "C" void on_stop_signal(int signal) { count_stop_request(signal == SIGTERM ? 143 : 130); }

#endif

}  // namespace

std::error_code flush_to_disk(const fs::path& file) {
#ifdef _WIN32
  const file_handle handle = open_file(file, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL);
  if (!handle) return last_error();
  if (!FlushFileBuffers(handle.get())) return last_error();
  return {};
#else
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return last_error();
  std::error_code error;
  if (::fsync(descriptor) != 0) error = last_error();
  ::close(descriptor);
  return error;
#endif
}

std::error_code replace_file(const fs::path& from, const fs::path& to) {
#ifdef _WIN32
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return last_error();
#else
  if (::rename(from.c_str(), to.c_str()) != 0) return last_error();
#endif
  return {};
}

std::error_code check_replaceable([[maybe_unused]] const fs::path& file) {
#ifdef _WIN32
  // Asking for the right to delete is what a program that holds the file without sharing refuses.
  if (open_file(file, DELETE | GENERIC_WRITE, share_all, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL)) return {};
  const auto error = last_error();
  if (error.value() == ERROR_FILE_NOT_FOUND || error.value() == ERROR_PATH_NOT_FOUND) return {};  // nothing to replace
  return error;
#else
  return {};
#endif
}

std::error_code check_takes_files(const fs::path& folder) {
  const fs::path probe = folder / probe_name();
#ifdef _WIN32
  if (!open_file(probe, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE)) {
    return last_error();
  }
  return {};
#else
  const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor < 0) return last_error();
  ::close(descriptor);
  ::unlink(probe.c_str());
  return {};
#endif
}

std::error_code set_modification_time(const fs::path& file, std::int64_t seconds) {
#ifdef _WIN32
  // FILETIME counts 100-nanosecond steps from 1601 in UTC.
  constexpr std::int64_t seconds_from_1601_to_1970 = 11644473600;
  ULARGE_INTEGER steps;
  steps.QuadPart = static_cast<ULONGLONG>((seconds + seconds_from_1601_to_1970) * 10000000);
  FILETIME time;
  time.dwLowDateTime = steps.LowPart;
  time.dwHighDateTime = steps.HighPart;
  const file_handle handle = open_file(file, FILE_WRITE_ATTRIBUTES, share_all, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  if (!handle) return last_error();
  if (!SetFileTime(handle.get(), nullptr, nullptr, &time)) return last_error();
  return {};
#else
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), 0}};
  if (::utimensat(AT_FDCWD, file.c_str(), times, 0) != 0) return last_error();
  return {};
#endif
}

file_failure classify_file_failure(const std::error_code& error, [[maybe_unused]] const fs::path& path) {
#ifdef _WIN32
  if (error.category() == std::system_category()) {
    switch (error.value()) {
      case ERROR_ACCESS_DENIED:
      case ERROR_WRITE_PROTECT:
        return file_failure::permission_denied;
      case ERROR_SHARING_VIOLATION:
      case ERROR_LOCK_VIOLATION:
      case ERROR_USER_MAPPED_FILE:
        return file_failure::in_use;
      case ERROR_FILENAME_EXCED_RANGE:
        return file_failure::path_too_long;
      case ERROR_DISK_FULL:
      case ERROR_HANDLE_DISK_FULL:
        return file_failure::disk_full;
      default:
        break;
    }
  }
  // Without long paths Windows answers "not found" for a path past MAX_PATH.
  std::error_code ignored;
  const bool long_path = fs::absolute(path, ignored).native().size() >= MAX_PATH;
  if (long_path && (error == std::errc::no_such_file_or_directory || error.value() == ERROR_PATH_NOT_FOUND)) {
    return file_failure::path_too_long;
  }
#endif
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
      error == std::errc::read_only_file_system) {
    return file_failure::permission_denied;
  }
  if (error == std::errc::filename_too_long) return file_failure::path_too_long;
#ifdef EDQUOT
  if (error.category() == std::generic_category() && error.value() == EDQUOT) return file_failure::disk_full;
#endif
  if (error == std::errc::no_space_on_device || error == std::errc::file_too_large) return file_failure::disk_full;
  if (error == std::errc::device_or_resource_busy || error == std::errc::text_file_busy) return file_failure::in_use;
  return file_failure::other;
}

bool may_pass_soon(const std::error_code& error) {
#ifdef _WIN32
  if (error.category() == std::system_category()) {
    return error.value() == ERROR_SHARING_VIOLATION || error.value() == ERROR_LOCK_VIOLATION ||
           error.value() == ERROR_ACCESS_DENIED;
  }
  // The C runtime reports a sharing violation as a denial of access.
  if (error == std::errc::permission_denied) return true;
#endif
  return error == std::errc::device_or_resource_busy || error == std::errc::text_file_busy;
}

std::optional<proxy_choice> system_proxy_for([[maybe_unused]] const std::string& url) {
#ifdef _WIN32
  const auto parts = parse_url(url);
  if (!parts) return std::nullopt;
  WINHTTP_CURRENT_USER_IE_PROXY_CONFIG settings = {};
  if (!WinHttpGetIEProxyConfigForCurrentUser(&settings)) return proxy_choice{{}, "no system settings"};
  const global_string script(settings.lpszAutoConfigUrl);
  const global_string proxy(settings.lpszProxy);
  const global_string bypass(settings.lpszProxyBypass);
  // A script, or detection, decides first; where it cannot be had, the proxy server set by hand.
  if (script || settings.fAutoDetect) {
    if (auto chosen = proxy_from_script(url, parts->scheme, script.get())) return chosen;
  }
  if (!proxy) return proxy_choice{{}, "system settings: no proxy"};
  if (bypassed(parts->host, narrow(bypass.get()))) return proxy_choice{{}, "system settings: bypassed"};
  return proxy_choice{proxy_for_scheme(narrow(proxy.get()), parts->scheme), "system settings"};
#else
  return std::nullopt;
#endif
}

fs::path user_state_folder() {
#ifdef _WIN32
  const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
  if (local && *local) return fs::path(local) / L"Tagharvest";
  return fs::temp_directory_path() / L"Tagharvest";
#else
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') return fs::path(state) / "tagharvest";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/state/tagharvest";
  return fs::temp_directory_path() / "tagharvest";
#endif
}

fs::path user_documents_folder() {
#ifdef _WIN32
  PWSTR folder = nullptr;
  fs::path documents;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &folder))) documents = folder;
  CoTaskMemFree(folder);
  return documents;
#else
  if (const char* home = std::getenv("HOME"); home && *home == '/') return fs::path(home) / "Documents";
  return {};
#endif
}

std::vector<std::string> utf8_arguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; wide && i < count; ++i) {
    // The wide argument as UTF-8, through std::filesystem's own conversion.
    const std::u8string text = std::filesystem::path(wide[i]).u8string();
    args.emplace_back(text.begin(), text.end());
  }
  LocalFree(wide);
  return args;
#else
  return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
#endif
}

void use_utf8_console() {
#ifdef _WIN32
  SetConsoleOutputCP(CP_UTF8);
#endif
}

void catch_stop_requests() {
#ifdef _WIN32
  SetConsoleCtrlHandler(on_console_event, TRUE);
#else
  struct sigaction action = {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
#endif
}

stop_requests stop_requests_so_far() { return {stop_count.load(), stop_status.load()}; }

void stop_requests_done() { work_done.store(true); }

}  // namespace tagharvest
