#pragma once
// The enabled components of one type in a world, in the order they were enabled: a per-world
// service that the components keep up to date from OnEnable and OnDisable.
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"

namespace vg {

template <class T>
class EnabledList {
  public:
    static EnabledList& Of(World& world) {
        if (auto* list = world.Service<EnabledList>()) return *list;
        return world.SetService(std::make_shared<EnabledList>());
    }

    void Add(T& item) {
        Remove(item);
        items_.emplace_back(&item);
    }
    void Remove(const T& item) {
        std::erase_if(items_, [&](const Ref<T>& r) { return !r || r.Get() == &item; });
    }
    // The live ones, oldest first.
    std::vector<T*> Items() const {
        std::vector<T*> out;
        out.reserve(items_.size());
        for (const Ref<T>& r : items_)
            if (T* t = r.Get()) out.push_back(t);
        return out;
    }

  private:
    std::vector<Ref<T>> items_;
};

}  // namespace vg
