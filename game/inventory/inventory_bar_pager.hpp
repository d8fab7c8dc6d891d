#pragma once
// Keeps every icon of the inventory bar inside it: when more icons are held than the bar holds,
// the bar shows one page of them between two arrows that turn the pages. A new icon turns to the
// last page, where it arrives. Sits on the bar, next to its layout group; the arrows are children
// of the bar that the layout leaves alone.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/layout_group.hpp"

namespace vg {
class Button;
}

namespace veldgrim {

class InventoryBarPager : public vg::Component {
  public:
    vg::Ref<vg::Button> Previous;
    vg::Ref<vg::Button> Next;
    // The room an arrow takes at each end of the bar while pages are shown, in the bar's units.
    float ArrowRoom = 48;

    void PreviousPage();
    void NextPage();
    // Index of the first shown icon among the held visible ones, and how many a page shows.
    int FirstShown() const { return _First; }
    int PerPage() const { return _PerPage; }

    void Awake() override;
    void Update() override;

    static void Describe(vg::TypeBuilder<InventoryBarPager>& t);

  private:
    // The icons of the held visible items, in arrival order.
    std::vector<vg::SceneObject*> Icons() const;
    // How many icons fit between paddings of these widths.
    int Fit(float left, float right, float iconWidth) const;
    void Apply(const std::vector<vg::SceneObject*>& icons);

    vg::Ref<vg::LayoutGroup> _Layout;
    vg::LayoutPadding _BasePadding;
    int _First = 0;
    int _PerPage = 0;
    size_t _LastCount = 0;
};

}  // namespace veldgrim
