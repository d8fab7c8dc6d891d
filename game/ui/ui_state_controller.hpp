#pragma once
// Which menu panel is showing, for the back key: every menu state names its panel, and showing a
// panel through the interface switches to its state.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

enum class StateId : std::int32_t {
    MainMenu = 0,
    Settings = 1,
    Credits = 2,
    NewGame = 3,
    Language = 4
};

struct UIState {
    vg::Ref<vg::SceneObject> StatePanel;
    StateId Id = StateId::MainMenu;
    bool IsDefault = false;
};

class UIStateController : public vg::Component {
  public:
    std::vector<UIState> _PossibleStates;

    // None until a state is set.
    const UIState* CurrentState() const;
    // The state of that panel becomes current; a panel that no state lists changes nothing.
    void SwitchState(vg::SceneObject* statePanel);

    void Awake() override;

  private:
    std::optional<std::size_t> _Current;
};

}  // namespace veldgrim

VG_ENUM_NAMES(veldgrim::StateId, "MainMenu", "Settings", "Credits", "NewGame", "Language");
