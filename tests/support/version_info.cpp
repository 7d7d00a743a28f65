// version_info.exe FILE: prints the version information that Windows shows in FILE's
// Properties > Details, one "Name=value" line each, read as Explorer reads it (GetFileVersionInfo).
// Exits with 1 when FILE has none.
#include <windows.h>

#include <cwchar>
#include <vector>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  const DWORD size = GetFileVersionInfoSizeW(argv[1], nullptr);
  if (size == 0) return 1;
  std::vector<unsigned char> data(size);
  if (!GetFileVersionInfoW(argv[1], 0, size, data.data())) return 1;
  // The first language and code page that the file lists.
  struct translation {
    WORD language;
    WORD code_page;
  }* translations = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &length) ||
      length < sizeof(translation)) {
    return 1;
  }
  for (const wchar_t* name : {L"ProductName", L"ProductVersion", L"FileVersion", L"CompanyName", L"FileDescription"}) {
    wchar_t query[128];
    swprintf(query, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translations->language, translations->code_page, name);
    wchar_t* value = nullptr;
    if (VerQueryValueW(data.data(), query, reinterpret_cast<void**>(&value), &length) && length > 0) {
      std::wprintf(L"%ls=%ls\n", name, value);
    }
  }
  return 0;
}
