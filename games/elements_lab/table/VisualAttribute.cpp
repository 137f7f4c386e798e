// An element's badges (VisualAttribute.h).
#include "games/elements_lab/table/VisualAttribute.h"

#include "games/elements_lab/progress/ElementDescription.h"
#include "games/elements_lab/table/GridComponentsHandler.h"
#include "games/elements_lab/table/internal/LabelGlyphs.h"

#include "engine/core/Transform.h"

namespace Zintra {

void VisualAttribute::Start() { Create(); }

// Runs once, even when it leaves early for want of a description, a handler or templates, so those
// must be in place before the first call.
void VisualAttribute::Create() {
    if (created) return;
    created = true;
    auto handler = GridComponentsHandler::Instance();
    if (!elementDescription || !handler || handler->AttributePrefabs.empty()) return;
    const auto t = transform();
    const engine::Vector3 at = t->position();
    const bool present[3] = {elementDescription->isCorrosive, elementDescription->IsMagnetic,
                             elementDescription->IsRadioactive};
    int k = 0;
    for (int kind = 0; kind < 3; ++kind) {
        if (!present[kind]) continue;
        if (kind >= static_cast<int>(handler->AttributePrefabs.size()) || !handler->AttributePrefabs[kind]) continue;
        const float step = Spacing * static_cast<float>(k);
        engine::Vector3 place = at;
        // A corrosive badge keeps the label's own z; the others stand 2 further along z. It needs
        // no step either: as the first kind tested, it would have k at 0.
        if (kind != kCorrosive)
            place = isDisplay ? engine::Vector3(at.x, at.y + step, at.z + 2.0f)
                              : engine::Vector3(at.x - step, at.y, at.z + 2.0f);
        badges.emplace_back(kind,
                            TableLabels::Place(handler->AttributePrefabs[kind], t, place, std::nullopt, Scale, true));
        ++k;
    }
    // The badges hang under the label and move with it, so this comes after placing. With Spacing
    // 2.5, two badges at y 0 and 2.5 end at -1.25 and 1.25.
    if (isDisplay && badges.size() > 1) t->SetPosition(at - engine::Vector3(0.0f, Spacing * 0.5f, 0.0f));
}

} // namespace Zintra
