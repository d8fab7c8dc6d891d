/*
 * Decides each frame whether an object's name should be on screen, then fills, sizes and places
 * its panel. LateUpdate finds the clickable under the pointer and follows one of two paths: a
 * mouse shows or hides the name directly, while a finger's tap starts a countdown. Show can be
 * called every frame, since it renews the text only when the name changes but places the panel
 * each time.
 */
#include "game/input/hover_name_label.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/surface.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/caption_reader.hpp"
#include "game/input/cursor_controller.hpp"
#include "game/input/cursor_links.hpp"
#include "game/ui/localized_text.hpp"

namespace veldgrim {
namespace {

// Canvas units between the pointer's tip and the panel, and around the text.
constexpr glm::vec2 kOffset{22.0f, -26.0f};
constexpr float kPadding = 14.0f;

const CursorClickable* ClickableUnderPointer(vg::World& world, const CursorController* cursor) {
    const vg::Camera* camera = vg::Camera::Main(world);
    if (!cursor || !camera || vg::EventSystem::Of(world).IsPointerOverWidget()) return nullptr;
    return cursor->ClickableUnder(*camera);
}

}  // namespace

void HoverNameLabel::Start() {
    if (LocalizedText* label = Label.Get()) label->Caption = true;
}

void HoverNameLabel::LateUpdate() {
    vg::World& world = GetWorld();
    const vg::Input& input = world.GetInput();
    // The label sits on the cursor's own object.
    const CursorClickable* under =
        ClickableUnderPointer(world, GetComponentInParent<CursorController>());
    if (!input.PointerIsTouch()) {
        // Cleared so that a later change to touch starts with no time left and hides a name left
        // over from hovering.
        _TouchLeft = 0.0f;
        if (under)
            Show(under->HoverNameKey(), input.PointerPosition());
        else
            Hide();
        return;
    }
    if (input.PointerReleased()) {
        const auto* tapped = dynamic_cast<const vg::Component*>(under);
        // A second tap on the same object neither shows the name again nor extends its time.
        if (tapped && tapped != _LastTapped.Get()) {
            _TouchLeft = TouchSeconds;
            Show(under->HoverNameKey(), input.ReleasePosition());
        }
        // A tap on nothing stores null, so the next tap on the earlier object counts as a first
        // one again.
        _LastTapped.Reset(const_cast<vg::Component*>(tapped));
    }
    // Unscaled time lets the name run out even while the game is paused.
    _TouchLeft -= world.GetTime().unscaledDeltaTime;
    if (_TouchLeft <= 0.0f) Hide();
}

void HoverNameLabel::Show(const std::string& key, glm::vec2 screen) {
    LocalizedText* label = Label.Get();
    if (!label) return;
    vg::SceneObject* panel = label->Object().GetTransform().Parent();
    if (!panel) return;
    // Guards the reading aloud too: without it a resting mouse would have the name read every
    // frame.
    if (!_Shown || key != _Key) {
        label->Term = key;
        panel->SetActive(true);
        label->Apply();
        if (const vg::Text* shown = label->GetComponent<vg::Text>()) ReadAloud(*shown);
    }
    _Shown = true;
    _Key = key;

    auto* rect = panel->GetComponent<vg::RectTransform>();
    const auto* text = label->GetComponent<vg::Text>();
    const vg::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!rect || !text || !canvas) return;
    const float scale = std::max(canvas->Scale(), 0.01f);
    const std::shared_ptr<vg::Surface> picture = text->Picture();
    const float width = picture ? static_cast<float>(picture->Width()) / scale : 0.0f;
    // The text picture is measured in pixels and the panel in canvas units. At scale 1.5, a
    // picture 300 wide gives 200, plus 28 of padding: 228.
    rect->SizeDelta.x = width + 2.0f * kPadding;
    // Beside the pointer, on its left where the right edge would cut the name.
    const float screenWidth = static_cast<float>(GetWorld().App().ScreenSize().x);
    // Compared in screen pixels. With that panel on a screen 1920 wide, (22 + 228) * 1.5 is 375,
    // so the panel flips once the pointer passes x = 1545.
    const bool flip = screen.x + (kOffset.x + rect->SizeDelta.x) * scale > screenWidth;
    rect->Pivot = {flip ? 1.0f : 0.0f, 1.0f};
    glm::vec2 anchored;
    if (!rect->AnchoredPositionAt(screen, anchored)) return;
    rect->AnchoredPosition = anchored + glm::vec2(flip ? -kOffset.x : kOffset.x, kOffset.y);
}

void HoverNameLabel::Hide() {
    if (!_Shown) return;
    _Shown = false;
    // Forgetting the key makes the next Show apply and read the name afresh, even for the same
    // object.
    _Key.clear();
    if (LocalizedText* label = Label.Get())
        if (vg::SceneObject* panel = label->Object().GetTransform().Parent())
            panel->SetActive(false);
}

}  // namespace veldgrim

using veldgrim::HoverNameLabel;

VG_COMPONENT(HoverNameLabel, vg::Component) {
    t.Field("Label", &HoverNameLabel::Label);
    t.Field("TouchSeconds", &HoverNameLabel::TouchSeconds);
}
