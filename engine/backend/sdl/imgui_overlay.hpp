#pragma once
// The debug overlay drawn with Dear ImGui over the window's frame: one ImGui window per
// DebugPanels entry. It is compiled in when the build finds Dear ImGui (include directory
// /usr/include/imgui, library imgui); otherwise MakeImGuiOverlay returns nullptr and F12 does
// nothing.
#include <memory>

#include "engine/backend/sdl/debug_overlay.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace vg {

bool ImGuiOverlayAvailable();
std::unique_ptr<DebugOverlay> MakeImGuiOverlay(SDL_Window* window, SDL_Renderer* renderer);

}  // namespace vg
