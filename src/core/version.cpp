/*
 * Hands out WICKORA_VERSION, so that callers need not use it directly.
 */
#include "core/version.h"

namespace wickora {

const char* ApplicationVersion() { return WICKORA_VERSION; }

}  // namespace wickora
