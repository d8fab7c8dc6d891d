#pragma once
// Lets the pointer reach the widgets of the canvas on the same object. Disable it to make a whole
// canvas deaf to the pointer while it stays visible.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {

class Canvas;
class Graphic;
class SceneObject;

struct RaycastHit {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
};

class GraphicRaycaster : public Component {
  public:
    // The graphics under a screen point that catch the pointer, topmost first.
    std::vector<RaycastHit> Raycast(glm::vec2 screen) const;
    Canvas* GetCanvas() const;

    void Awake() override;
};

}  // namespace vg
