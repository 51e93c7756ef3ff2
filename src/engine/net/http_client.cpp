#include "engine/net/http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "engine/core/runtime.h"

namespace loftwing::engine {
namespace {

constexpr std::string_view kScheme = "https://";

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

// A registered name's characters: unreserved ones and sub-delimiters. Percent-encoded names are
// not taken: no server the game talks to needs one.
bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
         std::string_view("-._~!$&'()*+,;=").find(c) != std::string_view::npos;
}

// Empty (the default port) or a number of 1 to 65535.
Result<int> ParsePort(std::string_view text) {
  if (text.empty())
    return Result<int>::Ok(443);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0 || value > 65535)
    return Result<int>::Fail("the port \"" + std::string(text) + "\" is not valid");
  return Result<int>::Ok(value);
}

// The host of an authority and the text after it, which is empty or starts with ':'.
Result<std::pair<std::string, std::string_view>> SplitHost(std::string_view authority) {
  using Split = Result<std::pair<std::string, std::string_view>>;
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos)
      return Split::Fail("the IPv6 host has no closing \"]\"");
    // Kept without its brackets, as name resolution and certificate checks take it.
    std::string literal(authority.substr(1, close - 1));
    in6_addr parsed{};
    if (::inet_pton(AF_INET6, literal.c_str(), &parsed) != 1)
      return Split::Fail("\"" + literal + "\" is not an IPv6 address");
    return Split::Ok({std::move(literal), authority.substr(close + 1)});
  }
  const std::size_t colon = std::min(authority.find(':'), authority.size());
  const std::string_view host = authority.substr(0, colon);
  if (host.empty())
    return Split::Fail("the address has no host");
  if (!std::all_of(host.begin(), host.end(), IsNameCharacter))
    return Split::Fail("the host \"" + std::string(host) + "\" is not a valid name");
  return Split::Ok({std::string(host), authority.substr(colon)});
}

}  // namespace

HttpClient* HttpClient::Of(const Runtime& runtime) {
  return runtime.GetSystem<HttpClient>();
}

Result<HttpsAddress> ParseHttpsAddress(const std::string& url) {
  using Parsed = Result<HttpsAddress>;
  if (!StartsWithIgnoringCase(url, kScheme)) {
    const auto colon = url.find("://");
    const std::string scheme = colon == std::string::npos ? "no scheme" : url.substr(0, colon);
    return Parsed::Fail("only HTTPS is allowed, not " + scheme);
  }
  // In a request line a space or a line break would end the target and start something else.
  if (std::any_of(url.begin(), url.end(),
                  [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; }))
    return Parsed::Fail("the address holds a space or a control character");
  const std::string_view rest = std::string_view(url).substr(kScheme.size());
  const std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
  const std::string_view authority = rest.substr(0, authorityEnd);
  // No user information in addresses: credentials never travel in a URL.
  if (authority.find('@') != std::string_view::npos)
    return Parsed::Fail("the address carries user information");

  HttpsAddress address;
  // The fragment stays with the client: it is never sent.
  std::string_view target = rest.substr(authorityEnd);
  target = target.substr(0, target.find('#'));
  if (!target.empty()) {
    address.target.assign(target.starts_with('/') ? "" : "/");
    address.target.append(target);
  }
  Result<std::pair<std::string, std::string_view>> host = SplitHost(authority);
  if (!host)
    return Parsed::Fail(host.error());
  const std::string_view afterHost = host.value().second;
  if (!afterHost.empty() && afterHost.front() != ':')
    return Parsed::Fail("unexpected \"" + std::string(afterHost) + "\" after the host");
  const Result<int> port = ParsePort(afterHost.empty() ? afterHost : afterHost.substr(1));
  if (!port)
    return Parsed::Fail(port.error());
  address.host = std::move(host).value().first;
  address.port = port.value();
  return Parsed::Ok(std::move(address));
}

}  // namespace loftwing::engine
