#pragma once
// A button that opens an address with the system's handler (the browser). Only http, https and
// market addresses reach the system; anything else is refused and logged.
#include <string>

#include "engine/core/component.hpp"

namespace veldgrim {

class InternetButton : public vg::Component {
  public:
    std::string UrlToOpen;

    // Bound to the button's click.
    void OpenTargetURL();
};

}  // namespace veldgrim
