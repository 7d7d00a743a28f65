// A certificate authority of the tests' own and a server certificate for 127.0.0.1 that it
// signed, made with the openssl command in a folder of the test's.
#pragma once

#include <filesystem>

#include "support/fake_service.hpp"

namespace tagharvest::testing {

struct test_certificates {
  std::filesystem::path authority;  ///< the CA's certificate, PEM: what a client trusts
  tls_identity server;              ///< for a fake_service on 127.0.0.1
};

/// Makes them in `folder`. The server certificate names places to check its revocation at
/// (a CRL and an OCSP responder) on a loopback port where nothing answers. Throws
/// std::runtime_error when openssl fails.
test_certificates make_test_certificates(const std::filesystem::path& folder);

}  // namespace tagharvest::testing
