#pragma once
// The device's own IP address: the first address of the wanted family on the last network
// interface that has one, as text; empty when there is none (or, for IPv6, no IPv6 support).

#include <string>

namespace loftwing::game {

class NetworkHelper {
 public:
  enum class ADDRESSFAM { IPv4 = 0, IPv6 = 1 };

  static std::string GetIP(ADDRESSFAM Addfam);
};

}  // namespace loftwing::game
