#pragma once
// The first instance of a component type that lives for the whole run; later ones are turned
// away by Claim and destroy themselves. Reset when a new world runs (tests run many worlds).
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

template <class T>
class FirstInstance {
  public:
    static T* Get() {
        Sync();
        return instance_.Get();
    }
    // True when `candidate` is (now) the one instance.
    static bool Claim(T& candidate) {
        Sync();
        if (T* alive = instance_.Get(); alive && alive != &candidate) return false;
        instance_.Reset(&candidate);
        return true;
    }

  private:
    static void Sync() {
        vg::World* world = vg::World::Current();
        if (world && world->Generation() != generation_) {
            generation_ = world->Generation();
            instance_.Reset();
        }
    }
    static inline vg::Ref<T> instance_;
    static inline unsigned long long generation_ = 0;
};

}  // namespace veldgrim
