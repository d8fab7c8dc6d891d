#pragma once
// The chapter in a real window (a virtual display in the test runs): mouse events pushed onto
// the window system's queue as a real mouse makes them, and frames that pump that queue into the
// world, step it and present what it drew.
#include <SDL.h>

#include <memory>

#include <glm/glm.hpp>

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/world.hpp"

namespace veldgrim::test {

void PushButton(Uint32 type, glm::vec2 at);
// `held`: with the left button down (a drag).
void PushMotion(glm::vec2 at, bool held);

// A 1280x720 game window; nullptr with a failure naming why when it cannot open.
std::unique_ptr<vg::SdlBackend> OpenTestWindow();
// Sizes the world's screen to the window and draws every frame.
void ShowInWindow(vg::SdlBackend& backend, vg::World& world);
// Frames of the chapter's length; false (and a failure) once the window closed.
bool WindowFrames(vg::SdlBackend& backend, vg::World& world, int count);

}  // namespace veldgrim::test
