#pragma once
// Ref<T>: a reference held across frames. It reads as empty once its target is destroyed, so no
// raw pointer to a scene object or component outlives the frame it was taken in.
#include <memory>
#include <type_traits>

namespace vg {

// Shared between a tracked target and every Ref to it; cleared by the target's destructor.
struct LifeToken {
    bool alive = true;
};

class Tracked {
  public:
    Tracked() : token_(std::make_shared<LifeToken>()) {}
    Tracked(const Tracked&) : token_(std::make_shared<LifeToken>()) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { token_->alive = false; }

    const std::shared_ptr<LifeToken>& Token() const { return token_; }

  private:
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Reset(other.Get()); }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        token_.reset();
        if (!target) return;
        if constexpr (std::is_base_of_v<Tracked, T>) {
            token_ = static_cast<const Tracked*>(target)->Token();
        } else {
            // Interfaces: the implementing object must be tracked.
            auto* tracked = dynamic_cast<const Tracked*>(target);
            if (tracked)
                token_ = tracked->Token();
            else
                ptr_ = nullptr;
        }
    }

    T* Get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace vg
