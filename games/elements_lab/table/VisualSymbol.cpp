// An element's symbol in letters (VisualSymbol.h).
#include "games/elements_lab/table/VisualSymbol.h"

#include "games/elements_lab/table/GridComponentsHandler.h"
#include "games/elements_lab/table/internal/LabelGlyphs.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Zintra {

void VisualSymbol::Start() { Create(); }

void VisualSymbol::Create() {
    if (created) return;
    created = true;
    auto handler = GridComponentsHandler::Instance();
    const auto t = transform();
    const engine::Vector3 at = t->position();
    int k = 0;
    for (char c : symbolName) {
        // Templates are looked up one character at a time, by exact name. With no handler, every
        // letter takes the warning path and nothing is placed.
        auto glyph = handler ? TableLabels::Named(handler->LetterPrefabs, std::string(1, c)) : nullptr;
        if (!glyph) {
            engine::Debug::LogWarning(std::string("No physical representation available for letter: ") + c);
            continue;
        }
        letters.push_back(TableLabels::Place(glyph, t, {at.x + Spacing * static_cast<float>(k), at.y, at.z + 2.0f},
                                             Color, Scale, false));
        ++k;
    }
    // Has to follow the loop: k is then the number of letters placed, and the letters, being
    // children, move along. "He" from x 1 with Spacing 1 has letters at 1 and 2; the label goes to
    // -1 and the letters to -1 and 0.
    if (rightAligned) t->SetPosition(at - engine::Vector3(Spacing * static_cast<float>(k), 0.0f, 0.0f));
}

} // namespace Zintra
