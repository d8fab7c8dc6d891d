/*
 * Counts each frame handed over and draws nothing; pumping events only reports whether the app
 * asked to quit.
 */
#include "engine/backend/headless/headless_backend.hpp"

#include "engine/core/world.hpp"

namespace vg {

bool HeadlessBackend::PumpEvents(World& world) { return !world.App().QuitRequested(); }

void HeadlessBackend::Present(const Surface&) { ++presented_; }

bool HeadlessBackend::Present(const DrawList&) {
    ++presented_;
    return true;
}

}  // namespace vg
