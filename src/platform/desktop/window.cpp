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

class GameWindow {
 public:
  GameWindow(Engine& engine, const WindowSetup& setup)
      : engine_(engine),
        window_(setup.title, setup.size, setup.fullscreen ? GlWindow::Kind::Fullscreen : GlWindow::Kind::Windowed),
        devices_(engine.Shared<Input>(), engine.Shared<RightClick>(), engine.Shared<GamePad>(), window_.handle()),
        speaker_(engine) {
    SDL_GL_SetSwapInterval(1);
  }

  void Run() {
    Clock::time_point last_start = Clock::now() - shortest_picture();
    while (!engine_.quit_requested()) {
      const Clock::time_point start = Clock::now();
      const float seconds = std::chrono::duration<float>(start - std::exchange(last_start, start)).count();
      HandleEvents();
      if (minimised_) {
        speaker_.Hold();
        SDL_WaitEvent(nullptr);
        continue;
      }
      engine_.Advance(std::min(seconds, kLongestPicture));
      speaker_.Follow();
      Draw();
      // A stall means that a scene and its art were made, which leaves much freed memory behind.
      if (seconds > kLongestPicture) malloc_trim(0);
      renderer_.smooth_edges = governor_.AllowsSmoothing(seconds);
      std::this_thread::sleep_until(start + shortest_picture());
    }
    engine_.Quit();
  }

 private:
  Clock::duration shortest_picture() const {
    return Clock::duration(std::chrono::seconds(1)) / engine_.Shared<FrameRateLimit>().pictures_per_second;
  }

  void HandleEvents() {
    SDL_GL_GetDrawableSize(window_.handle(), &size_.x, &size_.y);
    engine_.Shared<Input>().ReportWindowSize(size_.x, size_.y);
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) engine_.RequestQuit();
      devices_.Handle(event);
    }
    minimised_ = SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_MINIMIZED;
    engine_.SetApplicationPaused(minimised_);
  }

  void Draw() {
    renderer_.Draw(engine_.scene(), engine_.Shared<Ui>().Draw(), size_, 0);
    SDL_GL_SwapWindow(window_.handle());
  }

  Engine& engine_;
  GlWindow window_;
  Devices devices_;
  Speaker speaker_;
  Renderer renderer_;
  glm::ivec2 size_{1};
  bool minimised_ = false;
  SmoothingGovernor governor_{SlowPictureSeconds(window_.handle())};
};

}  // namespace

void RunInWindow(Engine& engine, const WindowSetup& setup) { GameWindow(engine, setup).Run(); }

}  // namespace wickora
