#pragma once

#include <string>

namespace wickora {

class Driver;

// Carries out one line of the driver's language (see docs/driver.md) and answers with one line of JSON.
std::string Execute(Driver& driver, const std::string& line);

}  // namespace wickora
