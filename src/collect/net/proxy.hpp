// Which proxy a request goes through: the system's settings as Windows keeps them (a proxy list,
// a bypass list, a proxy script), and the environment variables that win over them, as curl's
// convention has it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tagharvest {

/// The proxy chosen for one origin, and where the choice came from (for the log).
struct proxy_choice {
  std::string proxy;   ///< "http://host:port"; empty for a direct connection
  std::string source;  ///< "system settings", "proxy script", "automatic detection", ...
};

/// The proxy for `scheme` ("http" or "https") in a Windows proxy list, or empty when the list
/// names none for it. The list is "host:port" for every scheme, or per scheme as
/// "http=host:port;https=host:port"; several entries (';' or white space between them) are tried
/// in order by Windows, and the first is taken here. A bare "host:port" gains "http://";
/// "socks=host:port" is "socks4://host:port".
std::string proxy_for_scheme(std::string_view list, std::string_view scheme);

/// Whether `host` is in a Windows bypass list: entries between ';', ',' or white space;
/// "<local>" stands for every name without a dot; "*" for any text ("*.corp.example",
/// "10.*"); case does not count; an entry's scheme ("https://") and port are not compared.
bool bypassed(std::string_view host, std::string_view bypass_list);

/// `proxy` without a user name or password in it, for a log.
std::string without_credentials(std::string_view proxy);

/// Whether the environment names a proxy (http_proxy, https_proxy, all_proxy, in either case).
/// curl then chooses from the environment, no_proxy included, and the system is not asked.
bool environment_names_a_proxy();

/// The system's choice for `url`, or nothing where the system has no proxy settings of its own
/// (system_proxy.hpp: system_proxy_for).
using system_proxy_function = std::function<std::optional<proxy_choice>(const std::string& url)>;

/// Chooses the proxy of each origin once per run. Where the environment names a proxy, or the
/// system has no settings of its own, curl is left to choose (nothing is returned).
class proxy_resolver {
 public:
  /// `note` takes one line for the log per origin, as "proxy for https://host:443: ...".
  proxy_resolver(system_proxy_function system, std::function<void(const std::string&)> note);

  /// The proxy for `url` ("" for a direct connection), or nothing to leave it to curl.
  std::optional<std::string> proxy_for(const std::string& url);

 private:
  system_proxy_function system_;
  std::function<void(const std::string&)> note_;
  bool from_environment_;
  std::map<std::string, std::optional<std::string>> by_origin_;
};

}  // namespace tagharvest
