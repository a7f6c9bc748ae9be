#include "platform/desktop/window.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/desktop/devices.h"
#include "platform/desktop/smoothing_governor.h"
#include "platform/desktop/speaker.h"
#include "platform/render/frame_rate_limit.h"
#include "platform/render/gpu/gl_window.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui.h"

namespace wickora {
namespace {

using Clock = std::chrono::steady_clock;

// A longer stall, as when a scene's art is painted, is not made up for.
constexpr float kLongestPicture = 0.1f;

// A picture is slow if it misses 60 a second, or the pace of a slower display, by a tenth.
float SlowPictureSeconds(SDL_Window* window) {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  return 1.1f / static_cast<float>(mode.refresh_rate > 0 ? std::min(mode.refresh_rate, 60) : 60);
}

// Scenes come and go in large pieces, painted on many threads. Given one heap that it keeps, the allocator hands the
// same pages round, where it would otherwise hold some for each thread and fetch fresh ones slowly from the system.
void KeepOneHeap() {
  constexpr int kLargestPiece = 32 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargestPiece);
  mallopt(M_TRIM_THRESHOLD, kLargestPiece);
}

glm::ivec2 PixelSize(const GlWindow& window) {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window.handle(), &size.x, &size.y);
  return size;
}

Clock::duration ShortestPicture(Engine& engine) {
  return Clock::duration(std::chrono::seconds(1)) / engine.Shared<FrameRateLimit>().pictures_per_second;
}

}  // namespace

struct GameWindow::Desktop {
  Desktop(Engine& engine, const WindowSetup& setup)
      : window(setup.title, setup.size, setup.fullscreen ? GlWindow::Kind::Fullscreen : GlWindow::Kind::Windowed),
        devices(engine.Shared<Input>(), engine.Shared<RightClick>(), engine.Shared<GamePad>(), window.handle()),
        speaker(engine) {}

  GlWindow window;
  Devices devices;
  Speaker speaker;
  Renderer renderer;
  SmoothingGovernor governor{SlowPictureSeconds(window.handle())};
  glm::ivec2 size = PixelSize(window);
};

GameWindow::GameWindow(Engine& engine, const WindowSetup& setup) : engine_(engine) {
  KeepOneHeap();
  desktop_ = std::make_unique<Desktop>(engine, setup);
  SDL_GL_SetSwapInterval(1);
}

GameWindow::~GameWindow() = default;

const Renderer& GameWindow::renderer() const { return desktop_->renderer; }

void GameWindow::Run() {
  Clock::time_point last_start = Clock::now() - ShortestPicture(engine_);
  while (!engine_.quit_requested()) {
    const Clock::time_point start = Clock::now();
    const float seconds = std::chrono::duration<float>(start - std::exchange(last_start, start)).count();
    HandleEvents();
    if (minimised_) {
      desktop_->speaker.Hold();
      SDL_WaitEvent(nullptr);
      continue;
    }
    engine_.Advance(std::min(seconds, kLongestPicture));
    // Shows the last step's picture, whose scene the renderer's threads drew while the game took this one.
    ShowPicture();
    StartPicture(seconds);
    std::this_thread::sleep_until(start + ShortestPicture(engine_));
  }
  engine_.Quit();
}

void GameWindow::Present(float picture_seconds) {
  StartPicture(picture_seconds);
  ShowPicture();
}

void GameWindow::StartPicture(float picture_seconds) {
  ShowPicture();
  desktop_->speaker.Follow();
  // The very first picture comes sooner without.
  desktop_->renderer.smooth_edges = desktop_->governor.AllowsSmoothing(picture_seconds) && std::exchange(shown_, true);
  desktop_->renderer.Begin(engine_.scene(), engine_.Shared<Ui>().Draw(), desktop_->size, 0);
  started_ = true;
}

void GameWindow::ShowPicture() {
  if (!std::exchange(started_, false)) return;
  desktop_->renderer.Finish();
  SDL_GL_SwapWindow(desktop_->window.handle());
}

void GameWindow::HandleEvents() {
  desktop_->size = PixelSize(desktop_->window);
  engine_.Shared<Input>().ReportWindowSize(desktop_->size.x, desktop_->size.y);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) engine_.RequestQuit();
    desktop_->devices.Handle(event);
  }
  minimised_ = SDL_GetWindowFlags(desktop_->window.handle()) & SDL_WINDOW_MINIMIZED;
  engine_.SetApplicationPaused(minimised_);
}

}  // namespace wickora
