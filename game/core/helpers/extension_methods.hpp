#pragma once

namespace veldgrim::ExtensionMethods {

// Both ends included.
inline bool IsBetween(float value, float left, float right) {
    return left <= value && value <= right;
}

}  // namespace veldgrim::ExtensionMethods
