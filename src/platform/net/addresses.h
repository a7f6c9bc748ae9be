#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wickora {

enum class AddressFamily { IPv4, IPv6 };

// This device's addresses, loopback included, in the order in which the system lists them.
std::vector<std::string> InterfaceAddresses(AddressFamily family);

// Whether an interface other than loopback is up and has an IPv4 address.
bool HasNetworkInterface();

// Four decimal numbers from 0 to 255 joined by dots, and nothing else.
bool IsDottedIpv4(std::string_view text);

// The dotted address of a host, given by name or by address. Looking a name up may take a while.
std::optional<std::string> ResolveIpv4(const std::string& host);

// Received bytes made fit for the log: escaped and cut short.
std::string EscapedForLog(std::string_view payload);

}  // namespace wickora
