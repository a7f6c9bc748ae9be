/*
 * Hands finished lines to a logger of its own, whose mutex-guarded sink lets several threads write
 * to standard error.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace wickora {

Log::Log() : logger_(std::make_shared<spdlog::logger>("wickora", std::make_shared<spdlog::sinks::stderr_sink_mt>())) {
  logger_->set_level(spdlog::level::debug);
  logger_->set_pattern("%T [%l] %v");
}

void Log::Write(Level level, std::string_view line) {
  // In the order of Level, whose value is the index.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  logger_->log(kLevels[static_cast<int>(level)], line);
}

}  // namespace wickora
