#pragma once

#include <string>

namespace wickora {

// An http or https address of printable ASCII: nothing that a browser could take for a file or an option.
bool IsWebAddress(const std::string& address);

// False if it is no web address or there is no browser.
bool OpenInBrowser(const std::string& address);

}  // namespace wickora
