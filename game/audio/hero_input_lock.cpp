/*
 * Keeps one shared hook, empty until set, so callers test it first.
 */
#include "game/audio/hero_input_lock.hpp"

namespace veldgrim {

std::function<void(bool disabled)>& HeroInputLock() {
    static std::function<void(bool)> lock;
    return lock;
}

}  // namespace veldgrim
