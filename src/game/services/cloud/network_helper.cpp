/*
 * Finds a local address of the requested family by walking the system's interface list. The last
 * interface with a match wins, through its first such address; the result is empty when IPv6 is
 * requested but unavailable, the list cannot be read or nothing matches.
 */
#include "game/services/cloud/network_helper.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace loftwing::game {
namespace {

bool SupportsIpv6() {
  // Creating the socket is the whole test; nothing is sent.
  const int probe = socket(AF_INET6, SOCK_DGRAM, 0);
  if (probe < 0)
    return false;
  close(probe);
  return true;
}

std::string AddressText(const sockaddr* address) {
  // INET6_ADDRSTRLEN also has room for the shorter IPv4 text.
  char text[INET6_ADDRSTRLEN] = {};
  const void* raw =
      address->sa_family == AF_INET
          ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(address)->sin_addr)
          : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
  return inet_ntop(address->sa_family, raw, text, sizeof(text)) != nullptr ? text : "";
}

}  // namespace

std::string NetworkHelper::GetIP(ADDRESSFAM Addfam) {
  const int family = Addfam == ADDRESSFAM::IPv4 ? AF_INET : AF_INET6;
  if (family == AF_INET6 && !SupportsIpv6())
    return {};
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0)
    return {};
  std::string result;
  const char* resultInterface = nullptr;
  for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
    // An entry may carry no address, so the null check must come before the family is read.
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != family)
      continue;
    // Only an interface's first address of the family counts; a later interface replaces it.
    if (resultInterface != nullptr && std::strcmp(resultInterface, entry->ifa_name) == 0)
      continue;
    result = AddressText(entry->ifa_addr);
    // Points into the list, so it is valid only until freeifaddrs; result holds its own copy.
    resultInterface = entry->ifa_name;
  }
  freeifaddrs(interfaces);
  return result;
}

}  // namespace loftwing::game
