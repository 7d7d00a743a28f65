// The proxy that the user's system settings choose, where the system keeps such settings.
#pragma once

#include <optional>
#include <string>

#include "collect/net/proxy.hpp"

namespace tagharvest {

/// The proxy that the current user's system settings choose for `url`, or nothing where the
/// system keeps no proxy settings of its own (everywhere but Windows: there the environment
/// variables are the convention). On Windows: Internet Options as WinHTTP reads them, a proxy
/// server with its bypass list, a proxy script (PAC), or automatic detection when it is on.
std::optional<proxy_choice> system_proxy_for(const std::string& url);

}  // namespace tagharvest
