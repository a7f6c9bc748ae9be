#include "platform/desktop/browser.h"

#include <SDL_misc.h>

#include <algorithm>

namespace wickora {

bool IsWebAddress(const std::string& address) {
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         std::ranges::all_of(address, [](char c) { return c > ' ' && c <= '~'; });
}

// SDL hands the address over as one argument, with no shell between.
bool OpenInBrowser(const std::string& address) { return IsWebAddress(address) && SDL_OpenURL(address.c_str()) == 0; }

}  // namespace wickora
