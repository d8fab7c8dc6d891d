#pragma once
// Keeps a camera at the designed screen shape: black bars above and below on screens narrower
// than the design, left and right on wider ones. Once fitted, it fits again in the frame the
// screen changes shape (a window resized or switched to full screen), as a scene start does.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"

#include <glm/glm.hpp>

namespace vg {
class Camera;
}  // namespace vg

namespace veldgrim {

class AspectRatioHelper : public vg::Component {
  public:
    // The camera on this object, found on first use.
    vg::Camera* Camera();

    float DesignAspect() const { return _DesignWidth / _DesignHeight; }
    // Screen width over height, in pixels.
    float CurrentAspect() const;
    float ScaleHeight() const { return CurrentAspect() / DesignAspect(); }

    void Awake() override;
    void LateUpdate() override { RefitIfScreenChanged(); }
    // Fits again when the screen is no longer the one last fitted for; the orthographic size
    // calculator on the same camera calls it first, so both follow in the same frame.
    void RefitIfScreenChanged();

    void ForceDesignAspectRatio();
    // The whole screen again.
    void ResetRect();
    void MakeLetterbox();
    void MakePillarbox();

    static void Describe(vg::TypeBuilder<AspectRatioHelper>& t);

  private:
    float _DesignWidth = 16.0f;
    float _DesignHeight = 9.0f;
    bool _Pillarbox = true;
    bool _Letterbox = true;
    bool _ForceDesignAspectOnAwake = true;
    vg::Ref<vg::Camera> _Camera;
    // The screen of the last fit; zero before the first.
    glm::ivec2 fittedFor_{0, 0};
};

}  // namespace veldgrim
