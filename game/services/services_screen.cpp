/*
 * Builds a full-screen panel with text as a canvas of its own and removes it on a tap or the back
 * key. Show creates the objects first and attaches the component last, handing it the title, the
 * lines, the callback and the current frame number. Update then polls input each frame and calls
 * Close, which destroys the root object and runs the callback.
 */
#include "game/services/services_screen.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/services/game_services.hpp"

namespace veldgrim {
namespace {

constexpr int kAboveEverything = 30000;

// Anchors the child to the parent's full area and shrinks it by `inset` on each side. SizeDelta
// counts both sides, hence the factor of two: an inset of (80, 50) gives (-160, -100).
vg::RectTransform& Stretched(vg::World& world, const std::string& name, vg::SceneObject& parent,
                             glm::vec2 inset) {
    vg::SceneObject& o = world.CreateObject(name, &parent);
    auto* rect = o.AddComponent<vg::RectTransform>();
    rect->AnchorMin = glm::vec2(0.0f);
    rect->AnchorMax = glm::vec2(1.0f);
    rect->Pivot = glm::vec2(0.5f);
    rect->AnchoredPosition = glm::vec2(0.0f);
    rect->SizeDelta = -2.0f * inset;
    return *rect;
}

}  // namespace

ServicesScreen& ServicesScreen::Show(vg::World& world, const ScreenIntent& intent,
                                     std::function<void()> closed) {
    vg::SceneObject& root = world.CreateObject("Game Services Screen");
    world.DontDestroyOnLoad(root);
    auto* canvas = root.AddComponent<vg::Canvas>();
    canvas->SortingOrder = kAboveEverything;
    canvas->ScaleMode = vg::CanvasScaleMode::ScaleWithScreenSize;
    canvas->ReferenceResolution = {1280.0f, 720.0f};
    canvas->MatchWidthOrHeight = 1;
    root.AddComponent<vg::GraphicRaycaster>();

    auto* panel =
        Stretched(world, "Panel", root, glm::vec2(0.0f)).Object().AddComponent<vg::Image>();
    panel->Color = {0.05f, 0.06f, 0.1f, 0.92f};  // catches every tap over the game

    std::string content = "<size=40>" + intent.title + "</size>\n";
    // The title ends with its own newline and each line starts with one, which leaves a blank row
    // beneath the title.
    for (const std::string& line : intent.lines)
        content += "\n" + line;
    content += "\n\n<size=20>Tap or press Escape to close</size>";
    auto* text =
        Stretched(world, "Text", root, glm::vec2(80.0f, 50.0f)).Object().AddComponent<vg::Text>();
    text->Content = std::move(content);
    // Needed for the size tags in the content to take effect.
    text->RichText = true;
    text->FontSize = 26;
    // Leaves pointer hits to the panel behind the text.
    text->RaycastTarget = false;
    text->Color = {0.94f, 0.9f, 0.78f, 1.0f};

    auto* screen = root.AddComponent<ServicesScreen>();
    screen->title_ = intent.title;
    screen->lines_ = intent.lines;
    screen->closed_ = std::move(closed);
    // Update ignores input until the frame count exceeds this value: shown on frame 100, the
    // screen can first be closed by a tap on frame 101.
    screen->shownFrame_ = world.GetTime().frameCount;
    return *screen;
}

void ServicesScreen::Close() {
    // A repeated call on a destroyed screen ends here, so the callback is not run twice.
    if (IsDestroyed()) return;
    GetWorld().Destroy(Object());
    // Moved into a local so that the callable no longer depends on this component, already handed
    // to Destroy, while it runs. An empty callback is skipped.
    if (auto closed = std::move(closed_)) closed();
}

void ServicesScreen::Update() {
    const vg::Input& input = GetWorld().GetInput();
    // The tap that opened the screen is not the one that closes it.
    if (GetWorld().GetTime().frameCount <= shownFrame_) return;
    if (input.BackPressed() || input.PointerReleased()) Close();
}

}  // namespace veldgrim

using veldgrim::ServicesScreen;

VG_COMPONENT(ServicesScreen, vg::Component) {}
