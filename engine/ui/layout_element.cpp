/*
 * Registers the one setting LayoutGroup::Rebuild reads to skip a child.
 */
#include "engine/ui/layout_element.hpp"

#include "engine/core/fields.hpp"

using vg::LayoutElement;

VG_COMPONENT(LayoutElement, vg::Component) {
    t.Field("IgnoreLayout", &LayoutElement::IgnoreLayout);
}
