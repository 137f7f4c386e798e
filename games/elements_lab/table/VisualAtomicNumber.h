// VisualAtomicNumber: an atomic number in 3-D digits that ends at the label's place: the last
// digit there, each earlier one a Spacing to its left. A digit without a template is logged and
// left out without a gap.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <vector>

namespace Zintra {

class GAMES_ELEMENTS_LAB_API VisualAtomicNumber : public engine::Component {
public:
    float Scale = 0.75f;
    float Spacing = 1.0f;
    engine::Color Color{0.25f, 0.2f, 0.3f, 1.0f};
    int atomicNumber = -1;

    int AtomicNumber() const { return atomicNumber; }
    void Start() override;
    void Create();
    // The digits it placed, last digit first.
    const std::vector<engine::Ref<engine::GameObject>>& Digits() const { return digits; }

private:
    bool created = false;
    std::vector<engine::Ref<engine::GameObject>> digits;
};

} // namespace Zintra
