#pragma once
// What the scene flow needs from subsystems that later issues build: the in-game interface (the
// scene's UI controller hides its elements while a scene finishes), the collectables check that
// decides the ending, and the river scene's water script. Those classes implement the
// interfaces below; until one exists in the scene, the step that needs it is skipped.

namespace veldgrim {

// The scene's interface as a finish sees it (UIController).
class FinishInterface {
  public:
    virtual ~FinishInterface() = default;
    virtual void EnableElementsWhileFinishScript(bool enabled) = 0;
};

// Whether the player earned the true ending (the collectables check).
class TrueEndingSource {
  public:
    virtual ~TrueEndingSource() = default;
    virtual bool TrueEndingChosen() const = 0;
};

// The water script as the floating finish sees it.
class UnderWaterReport {
  public:
    virtual ~UnderWaterReport() = default;
    virtual bool IsUnderWater() const = 0;
};

}  // namespace veldgrim
