// Cleaning of the two texts that the user types: the hashtag and the download limit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tagharvest {

/// The hashtag text without white space around it and without any space (U+0020) inside.
/// Letter case, a leading "#" and every other character stay: "  sun set " -> "sunset".
std::string clean_hashtag(std::string_view hashtag_text);

/// The limit text read as a base-10 integer, white space around it and a leading sign allowed.
/// A number beyond the 64-bit range saturates, so a huge limit means "every post".
/// Throws run_error (bad input) for any other text: "3.0", "three", "".
std::int64_t parse_download_limit(std::string_view limit_text);

/// Throws run_error (bad input) unless "#" + `hashtag` names exactly one folder on every
/// platform: no "/", "\", control characters or characters that Windows forbids in names.
void check_hashtag_folder_name(std::string_view hashtag);

/// Whether a service address that a person gave carries a user name or password: a run refuses
/// it, and a front end keeps it out of the log.
bool service_address_holds_credentials(std::string_view address);

}  // namespace tagharvest
