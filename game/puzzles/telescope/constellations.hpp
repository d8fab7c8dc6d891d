#pragma once
// The sky's constellations: a button's release draws its constellation in place of the one shown;
// a drawn constellation makes its stars shine.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class StarShineController;

// A constellation button.
class ConstellationScript : public vg::Component {
  public:
    static constexpr const char* kSound = "SymbolSwitch 2";

    vg::Ref<vg::SceneObject> constellation;

    void OnPointerUp() override;
};

// On the scene object "Constellations": which constellation is drawn now.
class CurrentConstellationScript : public vg::Component {
  public:
    static constexpr const char* kObjectName = "Constellations";

    vg::Ref<vg::SceneObject> currentConstelation;

    // Hides the constellation shown now.
    void Disabler();
    void Show(vg::SceneObject* constellation);

    static CurrentConstellationScript* Find(vg::World& world);
};

// On a constellation: while it is drawn its stars shine.
class ConstellationChildScript : public vg::Component {
  public:
    vg::Ref<StarShineController> _StarShineController;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace veldgrim
