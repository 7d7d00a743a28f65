// The console of the command-line program: its arguments, its text, and Ctrl+C.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tagharvest {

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

/// Whether the program is alone on its console: on Windows, started by a double-click in
/// Explorer, whose console window closes as soon as the program ends. Elsewhere false.
bool alone_on_console();

/// Writes `prompt` to `out` and waits until Enter is pressed or the input ends.
void wait_for_enter(std::ostream& out, std::string_view prompt);

/// Tells a Windows console close event, which ends the program once its handler returns, that
/// the program has finished its work; elsewhere it does nothing.
void stop_requests_done();

}  // namespace tagharvest
