// The tests' certificate authority, through the openssl command.
#include "support/test_certificates.hpp"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tagharvest::testing {

// Writes the extensions file, then has one shell command line make the authority, the server's key
// and request, and the signed certificate, in that order because each step reads files of the one
// before. The paths returned lie in the given folder, which must outlast their use.
test_certificates make_test_certificates(const std::filesystem::path& folder) {
  const std::string dir = folder.string();
  // Clients match an IP address against the subjectAltName, not the CN. The stream closes with
  // this statement, before openssl reads the file.
  std::ofstream(folder / "server.ext") << "subjectAltName=IP:127.0.0.1\n"
                                          "crlDistributionPoints=URI:http://127.0.0.1:9/test-ca.crl\n"
                                          "authorityInfoAccess=OCSP;URI:http://127.0.0.1:9/ocsp\n";
  // The && chain stops at the first failing step, and -nodes leaves the keys unencrypted so that
  // nothing asks for a passphrase.
  const std::string commands =
      "cd '" + dir + "' && "
      "openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj '/CN=Tagharvest test CA' && "
      "openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj '/CN=127.0.0.1' && "
      "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 2 "
      "-extfile server.ext";
  if (std::system((commands + " >/dev/null 2>&1").c_str()) != 0) throw std::runtime_error("openssl failed in " + dir);
  return {folder / "ca.pem", {(folder / "server.pem").string(), (folder / "server.key").string()}};
}

}  // namespace tagharvest::testing
