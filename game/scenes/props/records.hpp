#pragma once
// Plain records the props' scenes hang on objects: the object a prop stands for, two objects that
// belong together, whether a particle object is the authored one, and the spare markers of
// objects kept aside for a later use.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class MyObject : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Target;
};

class ConnectionDuo : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> First;
    vg::Ref<vg::SceneObject> Second;
};

class ParticleOriginalcheck : public vg::Component {
  public:
    bool Original = true;
};

class Backup2 : public vg::Component {};
class Backup3 : public vg::Component {};
class Backup4 : public vg::Component {};
class Backup5 : public vg::Component {};

}  // namespace veldgrim
