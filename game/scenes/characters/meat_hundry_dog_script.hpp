#pragma once
// The animation events of the hungry dog: it eats the meat it was given, which opens the way it
// was keeping, and the meat shows in its bowl when it is ready.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class Edge;

class MeatHundryDogScript : public vg::Component {
  public:
    static constexpr const char* kMeat = "Meat";

    vg::Ref<Edge> DogEdge;
    vg::Ref<vg::SceneObject> MeatForDog;

    // Once: the meat leaves the inventory and the dog's edge opens.
    void StartsEating();
    // Once: the meat shows.
    void MeatReady();

  private:
    friend struct MeatHundryDogScriptDescription;
    bool _Eating = false;
    bool _MeatShown = false;
};

}  // namespace veldgrim
