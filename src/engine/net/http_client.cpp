/*
 * Splits an HTTPS address into the host, port and target a client connects with, and finds the
 * client registered with the runtime. Parsing stops at the first rule the address breaks and
 * returns the reason.
 */
#include "engine/net/http_client.h"

#include <charconv>

#include "engine/core/runtime.h"

namespace loftwing::engine {

HttpClient* HttpClient::Of(const Runtime& runtime) {
  return runtime.GetSystem<HttpClient>();
}

Result<HttpsAddress> ParseHttpsAddress(const std::string& url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() < kScheme.size() || url.compare(0, kScheme.size(), kScheme) != 0) {
    const auto colon = url.find("://");
    const std::string scheme = colon == std::string::npos ? "no scheme" : url.substr(0, colon);
    return Result<HttpsAddress>::Fail("only HTTPS is allowed, not " + scheme);
  }
  const std::string rest = url.substr(kScheme.size());
  const auto pathStart = rest.find_first_of("/?");
  std::string authority = rest.substr(0, pathStart);
  HttpsAddress address;
  if (pathStart != std::string::npos) {
    // Replaces the default "/", which stays when the address ends after the host. A query without
    // a path gets a slash in front.
    address.target.clear();
    if (rest[pathStart] == '?')
      address.target.push_back('/');
    address.target.append(rest, pathStart);
  }
  // No user information in addresses: credentials never travel in a URL.
  if (authority.find('@') != std::string::npos)
    return Result<HttpsAddress>::Fail("the address carries user information");
  const auto colon = authority.rfind(':');
  if (colon != std::string::npos && authority.find(']') == std::string::npos) {
    const std::string port = authority.substr(colon + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // Comparing `end` refuses trailing characters such as "80a"; an empty port fails through the
    // error code.
    if (error != std::errc() || end != port.data() + port.size() || value <= 0 || value > 65535)
      return Result<HttpsAddress>::Fail("the port \"" + port + "\" is not valid");
    address.port = value;
    authority.resize(colon);
  }
  // Tested after the port is cut off, so ":443" is refused as well.
  if (authority.empty())
    return Result<HttpsAddress>::Fail("the address has no host");
  address.host = authority;
  return Result<HttpsAddress>::Ok(std::move(address));
}

}  // namespace loftwing::engine
