/*
 * Each frame the held visible icons are collected in arrival order, counted against the bar's
 * width, and those outside a window of one page are switched off. The arrows only move the start
 * of that window; the same pass then clamps it, sets the padding and rebuilds the layout, so frame
 * updates and page turns follow one set of rules. Awake has to store the layout and its padding
 * first.
 */
#include "game/inventory/inventory_bar_pager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/audio/effect_names.hpp"
#include "game/inventory/inventory.hpp"

namespace veldgrim {

namespace {
// Touches the object only on a change, since this runs for the icons every frame.
void Show(vg::SceneObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}
}  // namespace

void InventoryBarPager::Awake() {
    _Layout.Reset(GetComponent<vg::LayoutGroup>());
    if (vg::LayoutGroup* layout = _Layout.Get()) _BasePadding = layout->Padding;
}

std::vector<vg::SceneObject*> InventoryBarPager::Icons() const {
    std::vector<vg::SceneObject*> icons;
    const Inventory* inventory = Inventory::Get();
    if (!inventory) return icons;
    for (const ItemInstance& item : inventory->Items)
        if (vg::SceneObject* icon = item.GUIObject.Get(); icon && !item.Def.HideInGUI)
            icons.push_back(icon);
    return icons;
}

// n icons need n widths and n - 1 gaps, so one gap is added to the room before dividing. A bar 500
// wide with paddings 10, gap 10 and icons of 80 gives 490 / 90, so 5. The result is at least 1,
// also when nothing can be measured.
int InventoryBarPager::Fit(float left, float right, float iconWidth) const {
    const vg::RectTransform* bar = GetComponent<vg::RectTransform>();
    const vg::LayoutGroup* layout = _Layout.Get();
    if (!bar || !layout || iconWidth <= 0) return 1;
    const float room = bar->Size().x - left - right + layout->Spacing;
    return std::max(1, static_cast<int>(std::floor(room / (iconWidth + layout->Spacing))));
}

void InventoryBarPager::Update() { Apply(Icons()); }

void InventoryBarPager::Apply(const std::vector<vg::SceneObject*>& icons) {
    vg::LayoutGroup* layout = _Layout.Get();
    if (!layout) return;
    const int count = static_cast<int>(icons.size());
    const vg::RectTransform* first =
        icons.empty() ? nullptr : icons.front()->GetComponent<vg::RectTransform>();
    const float iconWidth = first ? first->Size().x : 0.0f;
    const bool paging = count > Fit(_BasePadding.Left, _BasePadding.Right, iconWidth);

    // Starts from the stored padding, or the arrows' room would add up frame after frame.
    layout->Padding = _BasePadding;
    if (paging) {
        layout->Padding.Left += ArrowRoom;
        layout->Padding.Right += ArrowRoom;
        _PerPage = Fit(layout->Padding.Left, layout->Padding.Right, iconWidth);
        // Only growth jumps to the end; after a removal the page stays, clamped. The last page is
        // kept full: 6 icons at 4 a page start at 2 at most, overlapping the first page.
        if (static_cast<size_t>(count) > _LastCount) _First = count - _PerPage;
        _First = std::clamp(_First, 0, count - _PerPage);
    } else {
        _PerPage = count;
        _First = 0;
    }
    _LastCount = static_cast<size_t>(count);
    for (int i = 0; i < count; ++i)
        Show(icons[static_cast<size_t>(i)], i >= _First && i < _First + _PerPage);

    // At once: a page turned by a tap is where the next tap lands.
    layout->Rebuild();

    if (vg::Button* previous = Previous.Get()) {
        Show(&previous->Object(), paging);
        previous->SetInteractable(_First > 0);
    }
    if (vg::Button* next = Next.Get()) {
        Show(&next->Object(), paging);
        next->SetInteractable(_First + _PerPage < count);
    }
}

void InventoryBarPager::PreviousPage() {
    AudioController::MakeSound(std::string(Effects::kUI));
    _First = std::max(0, _First - std::max(1, _PerPage));
    Apply(Icons());
}

void InventoryBarPager::NextPage() {
    AudioController::MakeSound(std::string(Effects::kUI));
    // May run past the end; Apply clamps it.
    _First += std::max(1, _PerPage);
    Apply(Icons());
}

void InventoryBarPager::Describe(vg::TypeBuilder<InventoryBarPager>& t) {
    t.Field("Previous", &InventoryBarPager::Previous);
    t.Field("Next", &InventoryBarPager::Next);
    t.Field("ArrowRoom", &InventoryBarPager::ArrowRoom);
    t.Method("PreviousPage", &InventoryBarPager::PreviousPage);
    t.Method("NextPage", &InventoryBarPager::NextPage);
}

}  // namespace veldgrim

using veldgrim::InventoryBarPager;

VG_COMPONENT(InventoryBarPager, vg::Component) { InventoryBarPager::Describe(t); }
