// ElementDisplay: the large sign over the table with the current element's symbol, atomic number
// and badges, made again from the label templates whenever the table's current cell changes.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Zintra {

class GridComponent;
class VisualAtomicNumber;
class VisualAttribute;
class VisualSymbol;

class GAMES_ELEMENTS_LAB_API ElementDisplay : public engine::Component {
public:
    engine::Ref<engine::GameObject> VisualAtomicNumberPrefab;
    engine::Ref<engine::GameObject> VisualAttributePrefab;
    engine::Ref<engine::GameObject> VisualSymbolPrefab;
    engine::Ref<VisualAtomicNumber> visualAtomicNumber;
    engine::Ref<VisualAttribute> visualAttribute;
    engine::Ref<VisualSymbol> visualSymbol;
    engine::WeakRef<GridComponent> gridComponent;

    void Update() override;
    void OnDestroy() override;
};

} // namespace Zintra
