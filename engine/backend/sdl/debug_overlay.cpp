/*
 * Keeps the panels in one process-wide list, in the order they were added; ids count up and are
 * not handed out again after a removal.
 */
#include "engine/backend/sdl/debug_overlay.hpp"

#include <algorithm>

namespace vg {

namespace {
std::vector<DebugPanels::Panel>& Panels() {
    // Built on first use, so panels can be added during static initialisation.
    static std::vector<DebugPanels::Panel> panels;
    return panels;
}
int gNextPanelId = 1;
}  // namespace

int DebugPanels::Add(std::string name, std::function<void()> draw) {
    int id = gNextPanelId++;
    Panels().push_back({id, std::move(name), std::move(draw)});
    return id;
}

void DebugPanels::Remove(int id) {
    std::erase_if(Panels(), [id](const Panel& p) { return p.id == id; });
}

const std::vector<DebugPanels::Panel>& DebugPanels::All() { return Panels(); }

}  // namespace vg
