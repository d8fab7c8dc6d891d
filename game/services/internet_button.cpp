/*
 * Hands the component's address field unchanged to the application's OpenUrl, and registers the
 * field and the click method under their text names.
 */
#include "game/services/internet_button.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

void InternetButton::OpenTargetURL() { GetWorld().App().OpenUrl(UrlToOpen); }

}  // namespace veldgrim

using veldgrim::InternetButton;

VG_COMPONENT(InternetButton, vg::Component) {
    t.Field("UrlToOpen", &InternetButton::UrlToOpen);
    t.Method("OpenTargetURL", &InternetButton::OpenTargetURL);
}
