// hold_file.exe PATH: opens PATH as another Windows program would while a person looks at it
// (no sharing at all), writes "hold_file.ready" in the working directory, and keeps the file
// open until "hold_file.ready" is removed or a minute has passed. Tests use it to hold a
// spreadsheet open while a run tries to replace it.
#include <windows.h>

#include <filesystem>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  HANDLE held = CreateFileW(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (held == INVALID_HANDLE_VALUE) return 1;
  const std::filesystem::path ready = L"hold_file.ready";
  HANDLE marker = CreateFileW(ready.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  CloseHandle(marker);
  for (int waited = 0; waited < 600 && std::filesystem::exists(ready); ++waited) Sleep(100);
  CloseHandle(held);
  return 0;
}
