/*
 * Asks the system for interface and host addresses and returns them as numeric text, and makes
 * received bytes printable. Failed calls yield an empty list or no value, not an exception.
 */
#include "platform/net/addresses.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

namespace wickora {
namespace {

template <class Accept>
std::vector<std::string> AddressesWhere(int family, Accept accept) {
  std::vector<std::string> addresses;
  ifaddrs* first = nullptr;
  // A failure looks like having no addresses, so HasNetworkInterface then answers false.
  if (getifaddrs(&first) != 0) return addresses;
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    // An interface may be listed without an address, so the pointer is tested before its family is
    // read.
    if (!each->ifa_addr || each->ifa_addr->sa_family != family || !accept(each->ifa_flags)) continue;
    const socklen_t size = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    char text[NI_MAXHOST];
    if (getnameinfo(each->ifa_addr, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
      addresses.push_back(text);
  }
  freeifaddrs(first);
  return addresses;
}

}  // namespace

std::vector<std::string> InterfaceAddresses(AddressFamily family) {
  return AddressesWhere(family == AddressFamily::IPv4 ? AF_INET : AF_INET6, [](unsigned) { return true; });
}

bool HasNetworkInterface() {
  return !AddressesWhere(AF_INET, [](unsigned flags) { return (flags & IFF_UP) && !(flags & IFF_LOOPBACK); }).empty();
}

bool IsDottedIpv4(std::string_view text) {
  in_addr parsed;
  // inet_pton stops at the first zero byte, so text with more after one would pass on its
  // beginning alone.
  return text.find('\0') == std::string_view::npos && inet_pton(AF_INET, std::string(text).c_str(), &parsed) == 1;
}

std::optional<std::string> ResolveIpv4(const std::string& host) {
  addrinfo wanted{};
  wanted.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
  char text[NI_MAXHOST];
  // Only the first address found is used, even if the host has several.
  const int failure = getnameinfo(found->ai_addr, found->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
  freeaddrinfo(found);
  if (failure) return std::nullopt;
  return text;
}

std::string EscapedForLog(std::string_view payload) {
  constexpr std::size_t kLongest = 80;
  std::string escaped;
  for (const char byte : payload.substr(0, kLongest)) {
    // The backslash is escaped too, so that a received "\x0a" cannot be mistaken for an escaped
    // newline.
    const bool plain = byte >= ' ' && byte <= '~' && byte != '\\';
    escaped += plain ? std::string(1, byte) : fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
  }
  // The limit counts bytes before escaping: 80 unprintable ones give 320 characters, plus the
  // dots.
  return payload.size() > kLongest ? escaped + "..." : escaped;
}

}  // namespace wickora
