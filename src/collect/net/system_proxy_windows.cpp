// The proxy of Internet Options on Windows, as WinHTTP reads it: a proxy server with its bypass
// list, a proxy script, or automatic detection.
#include "collect/net/system_proxy.hpp"

#include <filesystem>
#include <memory>

#include <windows.h>
#include <winhttp.h>

#include "collect/base/utf8_path.hpp"
#include "collect/net/url.hpp"

namespace tagharvest {
namespace {

namespace fs = std::filesystem;

// UTF-8 to and from Windows' own text, through the one conversion that paths use.
std::wstring wide(const std::string& text) { return path_from_utf8(text).wstring(); }

std::string narrow(const wchar_t* text) { return text ? utf8_from_path(fs::path(text)) : std::string{}; }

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

}  // namespace

std::optional<proxy_choice> system_proxy_for(const std::string& url) {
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
}

}  // namespace tagharvest
