/*
 * Opens an SDL window and gives it an OpenGL ES 3 context. The members are built in the order
 * video, window, context and destroyed in reverse, so the context goes before its window and the
 * video subsystem is left last. A step that fails throws with SDL's own message, and the members
 * finished by then are released.
 */
#include "platform/render/gpu/gl_window.h"

#include <SDL.h>

#include <stdexcept>

namespace wickora {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

void AskForOpenGlEs3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
  if (kind == Kind::WithoutDisplay) {
    // The driver is chosen when the subsystem starts, so the hints come before SDL_InitSubSystem.
    // Override priority also beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself, SDL would complain of a missing Wayland and then fall back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(const std::string& title, glm::ivec2 size, Kind kind)
    : video_(kind), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  // SDL applies these attributes to windows and contexts created afterwards, so they must be set
  // before both.
  AskForOpenGlEs3();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (kind == Kind::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
  if (!window_) Fail("cannot open a window with OpenGL ES 3");
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) Fail("OpenGL ES 3 is not available");
}

void GlWindow::MakeCurrent() const { SDL_GL_MakeCurrent(window_.get(), context_.get()); }

}  // namespace wickora
