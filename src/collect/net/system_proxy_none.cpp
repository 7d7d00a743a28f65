// Systems without proxy settings of their own: the environment variables decide, through curl.
#include "collect/net/system_proxy.hpp"

namespace tagharvest {

std::optional<proxy_choice> system_proxy_for(const std::string&) { return std::nullopt; }

}  // namespace tagharvest
