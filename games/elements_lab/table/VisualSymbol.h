// VisualSymbol: an element's symbol in 3-D letters, laid left to right from the label's place,
// one Spacing apart (right-aligned: then moved left by the letters laid). Letters come from the
// table's letter templates by their character; one without a template is logged and left out.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace Zintra {

class GAMES_ELEMENTS_LAB_API VisualSymbol : public engine::Component {
public:
    float Scale = 0.75f;
    float Spacing = 1.0f;
    engine::Color Color{0.25f, 0.2f, 0.3f, 1.0f};
    std::string symbolName;
    bool rightAligned = false;

    const std::string& SymbolName() const { return symbolName; }
    void Start() override;
    void Create();
    // The letters it placed, in order.
    const std::vector<engine::Ref<engine::GameObject>>& Letters() const { return letters; }

private:
    bool created = false;
    std::vector<engine::Ref<engine::GameObject>> letters;
};

} // namespace Zintra
