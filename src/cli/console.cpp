// The console's arguments, code page and stop requests, one branch per system.
#include "cli/console.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#else
#include <signal.h>
#endif

namespace tagharvest {
namespace {

std::atomic<int> stop_count{0};
std::atomic<int> stop_status{0};
std::atomic<bool> work_done{false};
static_assert(std::atomic<int>::is_always_lock_free, "signal handlers may touch only lock-free atomics");

void count_stop_request(int exit_status) {
  if (stop_count.fetch_add(1) == 0) stop_status.store(exit_status);
}

#ifdef _WIN32
BOOL WINAPI on_console_event(DWORD event) {
  count_stop_request(130);
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
  // Closing the console (or logging off) ends the program as soon as this handler returns:
  // wait a few seconds for the run to finish what it has, as Windows allows.
  for (int waited = 0; waited < 90 && !work_done.load(); ++waited) Sleep(50);
  return TRUE;
}
#else
extern "C" void on_stop_signal(int signal) { count_stop_request(signal == SIGTERM ? 143 : 130); }
#endif

}  // namespace

#ifdef _WIN32

std::vector<std::string> utf8_arguments(int, char**) {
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
}

void use_utf8_console() { SetConsoleOutputCP(CP_UTF8); }

void catch_stop_requests() { SetConsoleCtrlHandler(on_console_event, TRUE); }

bool alone_on_console() {
  DWORD processes[2];
  return GetConsoleProcessList(processes, 2) == 1;
}

#else

std::vector<std::string> utf8_arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

void use_utf8_console() {}

void catch_stop_requests() {
  struct sigaction action = {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool alone_on_console() { return false; }

#endif

void wait_for_enter(std::ostream& out, std::string_view prompt) {
  out << prompt << std::flush;
#ifdef _WIN32
  // The console's own keyboard, whatever the standard input was left as.
  const HANDLE keyboard = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
  if (keyboard != INVALID_HANDLE_VALUE) {
    wchar_t typed[256];
    DWORD read = 0;
    const BOOL ok = ReadConsoleW(keyboard, typed, 256, &read, nullptr);
    CloseHandle(keyboard);
    if (ok) return;
  }
#endif
  std::string line;
  std::getline(std::cin, line);
}

stop_requests stop_requests_so_far() { return {stop_count.load(), stop_status.load()}; }

void stop_requests_done() { work_done.store(true); }

}  // namespace tagharvest
