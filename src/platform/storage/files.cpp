/*
 * Reads whole files, replaces them by way of a temporary one and locates packaged assets. File
 * system failures come back as error codes or as nothing. PrepareFolder tests a folder with the
 * same WriteDurably that ReplaceFile relies on.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace wickora {
namespace {

namespace fs = std::filesystem;

// 64 MiB, checked before memory is set aside for the content.
constexpr std::uintmax_t kLargestFile = 64 << 20;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    // A write cut short or interrupted by a signal goes round again with what is left.
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return fsync(file) == 0 ? std::error_code() : LastError();
}

std::error_code WriteDurably(const fs::path& path, std::string_view content) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return LastError();
  const std::error_code error = WriteAll(file, content);
  // The file is closed in any case, but an earlier error is the one reported.
  return close(file) != 0 && !error ? LastError() : error;
}

fs::path FindAssetFolder() {
  std::error_code ignored;
  const fs::path program_folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path beside = program_folder / "assets";
  // For a program in /opt/game/bin without assets beside it, this gives /opt/game/share/wickora.
  return fs::is_directory(beside, ignored) ? beside : program_folder.parent_path() / "share" / "wickora";
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > kLargestFile) return std::nullopt;
  std::string content(size, '\0');
  // Reading fewer bytes than were measured counts as a failure.
  if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
  return content;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view content) {
  const fs::path temporary = fs::path(path) += ".new";
  std::error_code error = WriteDurably(temporary, content);
  // The temporary lies in the same folder, so the rename swaps it in as one step, after its
  // content has been flushed.
  if (!error) fs::rename(temporary, path, error);
  if (error) unlink(temporary.c_str());
  return error;
}

std::error_code PrepareFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return error;
  const fs::path probe = folder / ".writable";
  error = WriteDurably(probe, "");
  unlink(probe.c_str());
  return error;
}

fs::path AssetPath(std::string_view name) {
  // Searched for on the first call only.
  static const fs::path folder = FindAssetFolder();
  return folder / name;
}

}  // namespace wickora
