#pragma once
// Stand-ins for the pieces that read the pointer input or that the cursor and the swipe tutorial
// ask: each records what it was told or answers from fields the fixture scene sets.
#include <limits>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/input/cursor_links.hpp"
#include "game/input/pointer_input_interfaces.hpp"
#include "game/input/tutorial_links.hpp"

namespace veldgrim::test {

// Counts the frames in which the pointer input reports a play-field release, asking from Update
// as the hero's mover does.
class InputTestTapReader : public vg::Component {
  public:
    int Taps = 0;
    std::vector<long long> TapFrames;
    void Update() override;
};

// Records "<object>.<event>" for every dispatch it receives.
class InputTestPointerTarget : public vg::Component,
                               public IPointerEnterInput,
                               public IPointerExitInput,
                               public IPointerOverInput,
                               public IPointerDownInput,
                               public IPointerUpInput,
                               public IPointerClickInput {
  public:
    static std::vector<std::string>& Log();
    void OnPointerEnter() override { Record("enter"); }
    void OnPointerExit() override { Record("exit"); }
    void OnPointerOver() override { Record("over"); }
    void OnPointerDown() override { Record("down"); }
    void OnPointerUp() override { Record("up"); }
    void OnPointerClick() override { Record("click"); }

  private:
    void Record(const std::string& what) { Log().push_back(Name() + "." + what); }
};

// Scroll limits of a camera without its clamp.
class InputTestScrollLimits : public vg::Component, public CameraScrollLimits {
  public:
    float LeftLimit = std::numeric_limits<float>::lowest();
    float RightLimit = std::numeric_limits<float>::max();
    float RightmostLeftBoundary() const override { return LeftLimit; }
    float LeftmostRightBoundary() const override { return RightLimit; }
};

class InputTestPausePanel : public vg::Component, public PausePanelOwner {
  public:
    vg::Ref<vg::SceneObject> Panel;
    vg::SceneObject* PausePanelObject() const override { return Panel.Get(); }
};

class InputTestClickable : public vg::Component, public CursorClickable {
  public:
    bool Highlight = true;
    bool PickUp = false;
    bool ReactionActive = true;
    bool Combine = false;
    bool ShouldHighlight() const override { return Highlight; }
    bool PickupActive() const override { return ReactionActive; }
    bool ShowsPickUpCursor() const override { return PickUp; }
    bool ShowsCombineCursor() const override { return Combine; }
    std::string HoverNameKey() const override { return "name.default"; }
};

class InputTestInventory : public vg::Component, public InventorySelection {
  public:
    bool Selected = false;
    bool ItemSelected() const override { return Selected; }
    vg::SpritePtr SelectedIcon() const override { return nullptr; }
};

class InputTestCarrier : public vg::Component, public HeldItemCarrier {
  public:
    bool Holds = false;
    bool HasHoldableItem() const override { return Holds; }
};

}  // namespace veldgrim::test
