#pragma once
// The single-instance bases: any script asks for the one instance of a type without wiring
// references. Scene singletons die with their scene; persistent ones live for the whole run.
#include <memory>
#include <string>

#include "engine/core/data_asset.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

namespace detail {
std::string SingletonObjectName(const std::string& typeName);
const std::string& RegisteredName(const std::type_info& type);

// Per-type static state, reset when a new world runs (tests run many worlds in one process).
template <class T>
struct SingletonState {
    static inline vg::Ref<T> instance;
    static inline bool quitting = false;
    static inline unsigned long long generation = 0;
    static vg::World* Sync() {
        vg::World* world = vg::World::Current();
        if (world && world->Generation() != generation) {
            generation = world->Generation();
            instance.Reset();
            quitting = false;
        }
        return world;
    }
    // The cached instance while it lives, else an active one found in the loaded scenes.
    static T* Cached(vg::World*& world) {
        world = Sync();
        if (T* alive = instance.Get()) return alive;
        if (!world) return nullptr;
        instance.Reset(world->template FindObjectOfType<T>());
        return instance.Get();
    }
    // A new object named after the type, holding a fresh T.
    static T* CreateBare(vg::World& world) {
        vg::SceneObject& o = world.CreateObject(SingletonObjectName(RegisteredName(typeid(T))));
        instance.Reset(o.AddComponent<T>());
        return instance.Get();
    }
};
}  // namespace detail

// Found in the loaded scenes, else created bare in the current scene ("SceneSingleton<T>").
// Once an instance has been destroyed or the application quits, none is made up again.
template <class T>
class SceneSingleton : public vg::Component {
  public:
    static T* Instance() {
        using S = detail::SingletonState<T>;
        vg::World* world = nullptr;
        if (T* found = S::Cached(world)) return found;
        if (!world || S::quitting) return nullptr;
        return S::CreateBare(*world);
    }
    static bool IsQuitting() { return detail::SingletonState<T>::quitting; }

    void OnApplicationQuit() override { detail::SingletonState<T>::quitting = true; }
    void OnDestroy() override { detail::SingletonState<T>::quitting = true; }
};

// Found in the loaded scenes, else copied from the template "Prefabs/<T>", else created bare;
// always kept across scene loads.
template <class T>
class PersistentSingleton : public vg::Component {
  public:
    static T* Instance() {
        using S = detail::SingletonState<T>;
        vg::World* world = nullptr;
        if (T* found = S::Cached(world)) {
            found->GetWorld().DontDestroyOnLoad(found->Object());
            return found;
        }
        if (!world) return nullptr;
        const std::string& typeName = detail::RegisteredName(typeid(T));
        if (vg::SceneObject* original = world->GetResources().LoadTemplate("Prefabs/" + typeName);
            original && original->template GetComponent<T>()) {
            vg::SceneObject& copy = world->Instantiate(*original);
            S::instance.Reset(copy.template GetComponent<T>());
            if (T* made = S::instance.Get()) {
                copy.SetName(detail::SingletonObjectName(typeName));
                world->DontDestroyOnLoad(copy);
                return made;
            }
        }
        if (S::quitting) return nullptr;
        T* made = S::CreateBare(*world);
        world->DontDestroyOnLoad(made->Object());
        return made;
    }
    static bool IsQuitting() { return detail::SingletonState<T>::quitting; }

    void OnApplicationQuit() override { detail::SingletonState<T>::quitting = true; }
    void OnDestroy() override { detail::SingletonState<T>::quitting = true; }
};

// A plain object made on first request.
template <class T>
class Singleton {
  public:
    static T* Instance() {
        if (!instance_) instance_ = std::make_unique<T>();
        return instance_.get();
    }

  private:
    static inline std::unique_ptr<T> instance_;
};

// The one data asset of type T in the game's resources; none (and an error) when there are zero
// or several.
template <class T>
class AssetSingleton : public vg::DataAsset {
  public:
    static T* Instance() {
        using S = detail::SingletonState<T>;
        vg::World* world = S::Sync();
        if (T* alive = S::instance.Get()) return alive;
        if (!world) return nullptr;
        const vg::TypeInfo* type = vg::Registry::Global().Find(typeid(T));
        const std::string& name = detail::RegisteredName(typeid(T));
        auto assets = type ? world->GetResources().LoadAllAssets(*type)
                           : decltype(world->GetResources().LoadAllAssets(*type)){};
        if (assets.empty()) {
            vg::log::Error("No DataAsset of type [" + name + "] found");
            return nullptr;
        }
        if (assets.size() > 1) {
            vg::log::Error("More than one instance of DataAsset (of type [" + name + "]) found");
            return nullptr;
        }
        held_ = std::static_pointer_cast<T>(assets.front());
        S::instance.Reset(held_.get());
        return held_.get();
    }

  private:
    static inline std::shared_ptr<T> held_;
};

}  // namespace veldgrim
