#pragma once

namespace wickora {

// Such as "1.0.0".
const char* ApplicationVersion();

}  // namespace wickora
