// VisualAttribute: an element's badges, corrosive, magnetic, radioactive, in that order, each
// present one in the next place: the first at the label's place, the others a Spacing apart to
// the left on a cell, or upwards on the large display (which then moves down by half a Spacing
// when it shows more than one).
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace Zintra {

class ElementDescription;

class GAMES_ELEMENTS_LAB_API VisualAttribute : public engine::Component {
public:
    // The badge templates' places in the table's list.
    static constexpr int kCorrosive = 0, kMagnetic = 1, kRadioactive = 2;

    float Scale = 0.5f;
    float Spacing = 2.5f;
    engine::Ref<Zintra::ElementDescription> elementDescription;
    bool isDisplay = false;

    engine::Ref<Zintra::ElementDescription> ElementDescription() const { return elementDescription; }
    void Start() override;
    void Create();
    // The badges it placed with the template index of each.
    const std::vector<std::pair<int, engine::Ref<engine::GameObject>>>& Badges() const { return badges; }

private:
    bool created = false;
    std::vector<std::pair<int, engine::Ref<engine::GameObject>>> badges;
};

} // namespace Zintra
