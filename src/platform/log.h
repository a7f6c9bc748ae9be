#pragma once

#include <fmt/format.h>

#include <atomic>
#include <memory>
#include <string_view>

namespace spdlog {
class logger;
}

namespace wickora {

// One game's log, written to standard error. Any thread may use it. Normal play logs no error.
class Log {
 public:
  Log();

  template <class... Args>
  void Debug(fmt::format_string<Args...> text, Args&&... args) {
    if (verbose_) Write(Level::Debug, fmt::format(text, std::forward<Args>(args)...));
  }
  template <class... Args>
  void Info(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Info, fmt::format(text, std::forward<Args>(args)...));
  }
  template <class... Args>
  void Warning(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Warning, fmt::format(text, std::forward<Args>(args)...));
  }
  template <class... Args>
  void Error(fmt::format_string<Args...> text, Args&&... args) {
    ++errors_;
    Write(Level::Error, fmt::format(text, std::forward<Args>(args)...));
  }

  int errors() const { return errors_; }

  // Debug lines are written only when verbose.
  void SetVerbose(bool verbose) { verbose_ = verbose; }
  bool verbose() const { return verbose_; }

 private:
  enum class Level { Debug, Info, Warning, Error };
  void Write(Level level, std::string_view line);

  std::shared_ptr<spdlog::logger> logger_;
  std::atomic<int> errors_ = 0;
  std::atomic<bool> verbose_ = false;
};

}  // namespace wickora
