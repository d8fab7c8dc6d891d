#pragma once
// The map's captions: under each location its name in the current language, the herbs found
// there out of those it holds, and "you are here" under the scene being played. One caption is
// made per location from a template widget, so a location added to the map is labelled without
// more data. A herb belongs to the location nearest its mark on the map. A location without a
// name of its own in the text tables is called by its scene number. A scene without a location
// of its own (the escape's later copies) is "here" at the location before it.
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class Text;
}  // namespace vg

namespace veldgrim {

class MapLocation;

class MapLabels : public vg::Component {
  public:
    // "map.place.<Id>": the text key of a location's name.
    static constexpr const char* kNamePrefix = "map.place.";
    static constexpr const char* kHereKey = "map.here";

    // An inactive widget under the map's canvas with the children "Name", "Herbs" and "Here".
    vg::Ref<vg::SceneObject> _LabelTemplate;
    // From the marker to the caption's pivot (its left middle: the caption reads beside the
    // marker, where the column of locations leaves room), in map units.
    glm::vec2 _Offset{0.4f, 0.0f};

    struct Label {
        vg::Ref<MapLocation> location;
        vg::Ref<vg::SceneObject> widget;
        std::vector<int> herbs;
    };
    const std::vector<Label>& Labels() const { return _Labels; }
    // The caption of the location with this Id; none when the map has no such location.
    vg::SceneObject* LabelOf(int id) const;

    void Start() override;
    void LateUpdate() override;

  private:
    void MakeLabels();
    void AssignHerbs();
    // The Id of the place a scene belongs to; -1 before the first place.
    int PlaceOf(int scene) const;
    void Place(const Label& label, const std::set<int>& found, int here);

    std::vector<Label> _Labels;
    bool _Shown = true;
};

}  // namespace veldgrim
