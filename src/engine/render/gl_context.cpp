/*
 * Makes the one GL context, for a given window or for a hidden one of its own, and tears it down
 * again. Offscreen starts the video system, requests attributes, creates a window and then goes
 * through ForWindow. The constructor registers the context in `current`, where Current and
 * Generation find it, and the destructor clears it. The device is made at the first call of Device
 * and dies before its context.
 */
#include "engine/render/gl_context.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/error.h"
#include "engine/render/gpu/device.h"

namespace gc {
namespace {

GlContext* current = nullptr;
int contextsMade = 0;

[[noreturn]] void FailWithoutGl(const std::string& reason) {
  Fail("OpenGL ES 3 is not available ({}). Install the packages libgles2, libegl1 and libgl1-mesa-dri.",
       reason);
}

}  // namespace

std::unique_ptr<GlContext> GlContext::Offscreen() {
  // Overrides even a driver set in the environment, but only for this start: the hint is reset
  // below, so that a later start picks its driver as usual.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!hasVideo) FailWithoutGl(SDL_GetError());

  // The window takes its pixel format from these when it is created.
  RequestAttributes();
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  try {
    if (!window) FailWithoutGl(SDL_GetError());
    std::unique_ptr<GlContext> context = ForWindow(window);
    // Set only once the context exists: until then the handler below cleans up the window and the
    // video system, afterwards the destructor does.
    context->_ownsWindow = true;
    return context;
  } catch (const EngineError&) {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw;
  }
}

void GlContext::RequestAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // The world is drawn into a target of its own.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

std::unique_ptr<GlContext> GlContext::ForWindow(SDL_Window* window) {
  if (current) Fail("there is a GL context already");
  void* native = SDL_GL_CreateContext(window);
  if (!native) FailWithoutGl(SDL_GetError());
  return std::unique_ptr<GlContext>(new GlContext(window, native));
}

GlContext::GlContext(SDL_Window* window, void* native) : _window(window), _native(native) {
  current = this;
  ++contextsMade;
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // These are the names of Mesa's software renderers.
  _isSoftware = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

GlContext::~GlContext() {
  // GL objects can only be deleted while their context is there.
  _device.reset();
  current = nullptr;
  SDL_GL_DeleteContext(_native);
  if (_ownsWindow) {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

GlContext& GlContext::Current() {
  if (!current) Fail("drawing needs a GlContext, and there is none");
  return *current;
}

// The count never falls, so no number comes twice: the first context is 1, the next 2, with 0 in
// between.
int GlContext::Generation() { return current ? contextsMade : 0; }

void GlContext::Swap() { SDL_GL_SwapWindow(_window); }

void GlContext::SetVerticalSync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void GlContext::Finish() { glFinish(); }

gpu::Device& GlContext::Device() {
  if (!_device) _device = std::make_unique<gpu::Device>();
  return *_device;
}

}  // namespace gc

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps some memory in its globals until the process ends. Were it unloaded with the context,
// the leak checker would find that memory and not the globals.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
