/*
 * Draws the registered debug options with ImGui and sorts out which window events belong to the
 * panel. `LayOut` builds the widgets and records the panel's rectangle, which `Takes` tests
 * against presses until the next drawing. A click or an entered number only enqueues the option's
 * function on the `Dispatcher`. The constructor needs a current OpenGL context.
 */
#include "engine/debug/debug_console_view.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/dispatcher.h"
#include "engine/core/error.h"
#include "engine/debug/debug_console.h"
#include "engine/window/window.h"

namespace gc {
namespace {

constexpr float kWidth = 220;
constexpr float kNumberWidth = 80;

// What an option does waits for the next frame: it may change the scene, or fail, and this is the middle of
// drawing.

void Show(const DebugButton& button) {
  if (ImGui::Button(button.name.c_str(), {-1, 0})) Dispatcher::Enqueue(button.press);
}

void Show(const DebugNumber& number) {
  int value = 0;
  Guarded({}, [&] { value = number.get(); });
  ImGui::SetNextItemWidth(kNumberWidth);
  // The field is filled from `get` on each drawing, and Enter alone makes this true, so a
  // half-typed number does not reach `set`. Steps of 0 leave out the plus and minus buttons.
  if (ImGui::InputInt(number.name.c_str(), &value, 0, 0, ImGuiInputTextFlags_EnterReturnsTrue)) {
    // Captured by value, as the local `value` is gone when this runs.
    Dispatcher::Enqueue([set = number.set, value] { set(value); });
  }
}

}  // namespace

DebugConsoleView::DebugConsoleView(Window& window) : _window(window) {
  ImGui::CreateContext();
  // Keeps ImGui from reading and writing a settings file.
  ImGui::GetIO().IniFilename = nullptr;
  ImGui_ImplSDL2_InitForOpenGL(window.Handle(), SDL_GL_GetCurrentContext());
  if (!ImGui_ImplOpenGL3_Init("#version 300 es")) Fail("The debug console needs libGL: install libgl1.");
}

DebugConsoleView::~DebugConsoleView() {
  // The back ends keep their data in the ImGui context, so it goes last.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DebugConsoleView::Takes(const SDL_Event& event) {
  // ImGui hears of every event, also of those that go on to the game.
  ImGui_ImplSDL2_ProcessEvent(&event);
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return _panel.Contains(Vec2(event.button.x, event.button.y));
    case SDL_FINGERDOWN:
      // Finger positions are shares of the window: (0.5, 0.25) in a 400 x 800 window is (200,
      // 200).
      return _panel.Contains(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(_window.Size()));
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    // Keys belong to the console only while one of its text fields is being edited.
    case SDL_TEXTINPUT: return ImGui::GetIO().WantTextInput;
    default: return false;
  }
}

void DebugConsoleView::Draw() {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  LayOut();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugConsoleView::LayOut() {
  ImGui::SetNextWindowPos({0, 0}, ImGuiCond_Once);
  ImGui::SetNextWindowCollapsed(true, ImGuiCond_Once);
  ImGui::SetNextWindowSize({kWidth, 0});
  if (ImGui::Begin("Debug", nullptr, ImGuiWindowFlags_NoResize)) {
    for (const DebugOptionContainer& container : DebugConsole::Containers()) {
      ImGui::PushID(&container);
      if (ImGui::CollapsingHeader(container.title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
        for (const DebugNumber& number : container.numbers) Show(number);
        for (const DebugButton& button : container.buttons) Show(button);
      }
      ImGui::PopID();
    }
  }
  // Measured before `End`, while this is still the current window. Folded, it is just the title
  // bar, so presses below that go to the game.
  const Vec2 corner(ImGui::GetWindowPos().x, ImGui::GetWindowPos().y);
  _panel = {corner, corner + Vec2(ImGui::GetWindowWidth(), ImGui::GetWindowHeight())};
  // Needed even when `Begin` returned false.
  ImGui::End();
}

}  // namespace gc
