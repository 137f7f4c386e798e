// Right-to-left layout of the parents area: for a language written from right to left (Arabic)
// every rectangle of the view is mirrored about its parent's vertical centre line (anchors,
// pivot and offset), text alignment and layout groups swap left and right, and rows laid out
// side by side run from the right. The text itself is not mirrored. Each object remembers the
// direction it was brought to, so the walk can run again after rows were added or the language
// changed without flipping anything twice.
#pragma once

#include "parents_area/Export.h"

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Transform;
}

namespace VumoParentsArea {

// The direction an object's layout has been brought to; copies carry it along.
class LayoutDirectionMark : public engine::Component {
public:
    bool m_RightToLeft = false;
};

// Arabic, Hebrew, Persian and Urdu, by the identifier's language code ("ar", "ar-EG").
PARENTS_AREA_API bool IsRightToLeftLanguage(const std::string& identifier);
// The first preferred language of the current locale is written right to left.
bool IsRightToLeftLocale();

// Brings root and everything under it (inactive objects included) to the direction.
void ApplyLayoutDirection(const engine::Ref<engine::Transform>& root, bool rightToLeft);

} // namespace VumoParentsArea
