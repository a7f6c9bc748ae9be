#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace wickora {

// A whole file; nothing if it cannot be read or is absurdly large.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces a file so that a failure or a kill at any moment leaves either the old or the new content.
std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view content);

// Makes the folder if need be and checks that files can be written there.
std::error_code PrepareFolder(const std::filesystem::path& folder);

// Where a packaged file lies, given its path under assets/: beside the program, or where the game was installed.
std::filesystem::path AssetPath(std::string_view name);

inline std::optional<std::string> ReadAsset(std::string_view name) { return ReadFile(AssetPath(name)); }

}  // namespace wickora
