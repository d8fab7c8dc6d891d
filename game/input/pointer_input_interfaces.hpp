#pragma once
// Pointer events the game's input component hands to scene objects. A scene object takes part by
// carrying a component that implements one or more of these.
//
// The operations share their names with the collider callbacks of vg::Component, so a component
// that implements one of them receives its collider's event of the same name through the same
// function: one handler for both ways of being pointed at.

namespace veldgrim {

class IPointerEnterInput {
  public:
    virtual ~IPointerEnterInput() = default;
    virtual void OnPointerEnter() = 0;
};

class IPointerExitInput {
  public:
    virtual ~IPointerExitInput() = default;
    virtual void OnPointerExit() = 0;
};

class IPointerOverInput {
  public:
    virtual ~IPointerOverInput() = default;
    virtual void OnPointerOver() = 0;
};

class IPointerDownInput {
  public:
    virtual ~IPointerDownInput() = default;
    virtual void OnPointerDown() = 0;
};

class IPointerUpInput {
  public:
    virtual ~IPointerUpInput() = default;
    virtual void OnPointerUp() = 0;
};

class IPointerClickInput {
  public:
    virtual ~IPointerClickInput() = default;
    virtual void OnPointerClick() = 0;
};

}  // namespace veldgrim
