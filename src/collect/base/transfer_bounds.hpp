// How long a transfer may take and how much it may bring: what a front end or a test may change
// about the network of a run. The network layer holds them with what only it knows (the user
// agent, the proxy), so that the run's interface names no type of the network layer.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tagharvest {

struct transfer_bounds {
  std::chrono::seconds connect_timeout{15};
  std::chrono::seconds answer_timeout{60};    ///< whole-request bound for answers kept in memory
  long low_speed_bytes = 1024;                ///< a download slower than this per `low_speed_time`
  std::chrono::seconds low_speed_time{60};    ///< ... is aborted
  std::size_t max_body_bytes = 32u << 20;     ///< bound of an answer kept in memory
  /// Bound of a body streamed to a file: the announced length is checked first, then the bytes
  /// as they come. The service's longest videos are well under a gigabyte.
  std::uint64_t max_file_bytes = 4ull << 30;
  std::string ca_file;                        ///< extra CA bundle, for tests with their own certificate
};

}  // namespace tagharvest
