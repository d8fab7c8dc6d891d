#pragma once

#include <functional>

#include "engine/tween/tween.hpp"
#include "engine/tween/tween_types.hpp"

namespace vg {

// Animates a value through a getter and a setter, so it works on any field of any object.
template <TweenValue T>
class ValueTween final : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    enum class Form {
        To,    // from the value read at the first step to `value`
        From,  // from `value` to the value read now; `value` is shown at once
    };

    ValueTween(TweenManager& owner, Getter getter, Setter setter, T value, float duration,
               Form form);

    // The end value of a To tween is taken as an offset from the start value.
    void SetRelative(bool relative) override;

  protected:
    void Startup() override;
    void Render(long long loop, double local, bool fire, bool rewind) override;

  private:
    Getter getter_;
    Setter setter_;
    T value_;
    T start_{};
    T end_{};
    Form form_;
    bool relative_ = false;
};

extern template class ValueTween<float>;
extern template class ValueTween<glm::vec2>;
extern template class ValueTween<glm::vec3>;
extern template class ValueTween<glm::vec4>;

}  // namespace vg
