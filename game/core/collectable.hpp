#pragma once
// One collected optional item. Two collectables are the same item when their ids are equal.
#include <string_view>

namespace veldgrim {

struct Collectable {
    static constexpr std::string_view kSaveName = "Collectable";

    int ID = 0;

    bool operator==(const Collectable& other) const { return ID == other.ID; }

    // The saved members, in save order.
    template <class Visit>
    static void Describe(Visit&& visit) {
        visit("ID", &Collectable::ID);
    }
};

}  // namespace veldgrim
