// An atomic number in digits (VisualAtomicNumber.h).
#include "games/elements_lab/table/VisualAtomicNumber.h"

#include "games/elements_lab/table/GridComponentsHandler.h"
#include "games/elements_lab/table/internal/LabelGlyphs.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

#include <string>

namespace Zintra {

void VisualAtomicNumber::Start() { Create(); }

// Works once per component: the flag is set before the checks, so a call with a negative number
// uses up the single run. Set atomicNumber, Scale, Spacing and Color before the first call,
// whether that comes from Start or from outside.
void VisualAtomicNumber::Create() {
    if (created) return;
    created = true;
    if (atomicNumber < 0) return;
    auto handler = GridComponentsHandler::Instance();
    const auto t = transform();
    const engine::Vector3 at = t->position();
    const std::string text = std::to_string(atomicNumber);
    int k = 0;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const int d = *it - '0';
        engine::Ref<engine::GameObject> glyph;
        if (handler && d >= 0 && d < static_cast<int>(handler->NumberPrefabs.size()))
            glyph = handler->NumberPrefabs[static_cast<size_t>(d)];
        if (!glyph) {
            engine::Debug::LogWarning(std::string("No physical representation available for digit: ") + *it);
            continue;
        }
        // k counts glyphs placed, not digits read, which closes the gap of a skipped digit. With
        // the label at x 5 and Spacing 1, 118 puts its 8 at 5, then its ones at 4 and 3.
        digits.push_back(TableLabels::Place(glyph, t, {at.x - Spacing * static_cast<float>(k), at.y, at.z + 2.0f},
                                            Color, Scale, false));
        ++k;
    }
}

} // namespace Zintra
