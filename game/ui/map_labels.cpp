/*
 * Builds one caption per map location at the start and refreshes them all in LateUpdate while the
 * map's camera is on. MakeLabels fills _Labels, AssignHerbs then spreads the herb marks over those
 * entries, and Place later reads both to set a caption's fade, position, herb count and "here"
 * mark. Found herbs and the current place are gathered once per frame and shared by all captions.
 */
#include "game/ui/map_labels.hpp"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/core/fields.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_controller.hpp"
#include "game/ui/artemisia_map_indicator.hpp"
#include "game/ui/localized_text.hpp"
#include "game/ui/map_location.hpp"
#include "game/ui/map_scene_logic.hpp"

namespace veldgrim {

namespace {

vg::SceneObject* Child(vg::SceneObject& widget, const char* name) {
    return widget.GetTransform().Find(name);
}

// Replaces only the alpha of the object's graphics, so their authored colours survive each fade. A
// null object is accepted, which lets callers pass a missing widget.
void SetAlpha(vg::SceneObject* object, float alpha) {
    if (!object) return;
    for (vg::Graphic* graphic : object->GetComponentsInChildren<vg::Graphic>(true)) {
        glm::vec4 colour = graphic->Color;
        colour.a = alpha;
        graphic->SetColor(colour);
    }
}

}  // namespace

vg::SceneObject* MapLabels::LabelOf(int id) const {
    for (const Label& label : _Labels)
        if (label.location && label.location->Id == id) return label.widget.Get();
    return nullptr;
}

// The order matters: herbs are handed to existing labels, so with an empty _Labels none would be
// assigned.
void MapLabels::Start() {
    MakeLabels();
    AssignHerbs();
}

void MapLabels::MakeLabels() {
    const MapSceneLogic* map = GetComponent<MapSceneLogic>();
    vg::SceneObject* original = _LabelTemplate.Get();
    if (!map || !original) return;
    const vg::Localization* localization = GetWorld().Service<vg::Localization>();
    vg::SceneObject* parent = original->GetTransform().Parent();
    for (const vg::Ref<MapLocation>& location : map->LocationList) {
        if (!location) continue;
        vg::SceneObject& widget = GetWorld().Instantiate(*original, parent);
        widget.SetName("Label " + std::to_string(location->Id));
        if (vg::SceneObject* name = Child(widget, "Name"))
            if (auto* text = name->GetComponent<LocalizedText>()) {
                const std::string term = kNamePrefix + std::to_string(location->Id);
                // A translation equal to its own key counts as a missing name, and so does a
                // missing localization service.
                const bool named = localization && localization->Translate(term) != term;
                text->Term = named ? term : kSceneNumberKey;
                // The index -1 switches off number replacement for a real name. An unnamed
                // location 4 uses the numbered scene text with 4 in place of "{index}".
                text->Index = named ? -1 : location->Id;
                text->Apply();
            }
        widget.SetActive(true);
        _Labels.push_back({location, vg::Ref<vg::SceneObject>(&widget), {}});
    }
}

void MapLabels::AssignHerbs() {
    const MapSceneLogic* map = GetComponent<MapSceneLogic>();
    const ArtemisiaMapIndicator* marks = map ? map->_MapIndicator.Get() : nullptr;
    if (!marks) return;
    // A mark's position in this list serves as the herb's ID, which Place looks up among the
    // collected IDs. Reordering the marks would therefore credit the wrong herbs; an unset entry
    // is skipped but keeps its number.
    for (size_t id = 0; id < marks->_ArtemisiaEnabled.size(); ++id) {
        const vg::SpriteRenderer* mark = marks->_ArtemisiaEnabled[id].Get();
        if (!mark) continue;
        const glm::vec2 at(mark->GetTransform().Position());
        Label* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (Label& label : _Labels) {
            if (!label.location) continue;
            const glm::vec2 spot(label.location->GetTransform().Position());
            // Squared distance is enough for comparing, and depth is ignored. On a tie the earlier
            // label wins, because only a strictly smaller distance replaces the best.
            const float d = glm::dot(spot - at, spot - at);
            if (d < best) best = d, nearest = &label;
        }
        if (nearest) nearest->herbs.push_back(static_cast<int>(id));
    }
}

int MapLabels::PlaceOf(int scene) const {
    // Scenes without a place of their own (the escape's later copies) belong to the nearest
    // place before them.
    int place = -1;
    // Taking the largest Id not above the scene makes the list's order irrelevant: with Ids 1, 3
    // and 6, scene 5 belongs to 3, and scene 0 gives -1.
    for (const Label& label : _Labels)
        if (label.location && label.location->Id <= scene)
            place = std::max(place, label.location->Id);
    return place;
}

void MapLabels::Place(const Label& label, const std::set<int>& found, int here) {
    vg::SceneObject* widget = label.widget.Get();
    const MapLocation* location = label.location.Get();
    const MapSceneLogic* map = GetComponent<MapSceneLogic>();
    const vg::Camera* camera = map ? map->Camera.Get() : nullptr;
    if (!widget || !location || !camera) return;

    // The caption fades with its marker.
    const auto* marker = location->GetComponentInChildren<vg::SpriteRenderer>();
    // A location without a marker sprite gets alpha 0, so its caption stays invisible.
    SetAlpha(widget, marker ? marker->Color.a : 0.0f);

    // The offset is added before the projection, so the gap to the marker scales with the camera's
    // view instead of being a fixed number of pixels.
    const glm::vec3 spot = location->GetTransform().Position() + glm::vec3(_Offset, 0.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint(spot);
    if (auto* rect = widget->GetComponent<vg::RectTransform>()) {
        glm::vec2 anchored;
        if (rect->AnchoredPositionAt({screen.x, screen.y}, anchored))
            rect->AnchoredPosition = anchored;
    }

    if (vg::SceneObject* herbs = Child(*widget, "Herbs")) {
        int count = 0;
        for (int id : label.herbs)
            count += found.count(id) ? 1 : 0;
        // A location that holds no herbs hides the line instead of showing "0 / 0". With herbs 2,
        // 5, 6 and found IDs 2, 6, 9 the text is "2 / 3".
        herbs->SetActive(!label.herbs.empty());
        if (auto* text = herbs->GetComponent<vg::Text>())
            text->SetContent(std::to_string(count) + " / " + std::to_string(label.herbs.size()));
    }
    if (vg::SceneObject* mark = Child(*widget, "Here")) mark->SetActive(location->Id == here);
}

void MapLabels::LateUpdate() {
    const MapSceneLogic* map = GetComponent<MapSceneLogic>();
    const vg::Camera* camera = map ? map->Camera.Get() : nullptr;
    // The captions follow the map's own fades; while its camera is off there is nothing to show.
    if (!camera || !camera->Enabled()) {
        // The captions are cleared once when the camera goes off, not every frame. _Shown starts
        // as true, so new captions are also cleared if the camera is off from the beginning.
        if (_Shown) {
            for (const Label& label : _Labels)
                SetAlpha(label.widget.Get(), 0.0f);
            _Shown = false;
        }
        return;
    }
    _Shown = true;
    std::set<int> found;
    if (const GameController* controller = GameController::Instance())
        for (const Collectable& herb : controller->GetGameState().GetCollectables())
            found.insert(herb.ID);
    const int here = PlaceOf(GetWorld().Scenes().ActiveSceneIndex());
    for (const Label& label : _Labels)
        Place(label, found, here);
}

}  // namespace veldgrim

using veldgrim::MapLabels;

VG_COMPONENT(MapLabels, vg::Component) {
    t.Field("_LabelTemplate", &MapLabels::_LabelTemplate);
    t.Field("_Offset", &MapLabels::_Offset);
}
