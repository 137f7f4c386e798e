// The large sign of the current element (ElementDisplay.h).
#include "games/elements_lab/table/ElementDisplay.h"

#include "games/elements_lab/table/GridComponent.h"
#include "games/elements_lab/table/GridComponentsHandler.h"
#include "games/elements_lab/table/VisualAtomicNumber.h"
#include "games/elements_lab/table/VisualAttribute.h"
#include "games/elements_lab/table/VisualSymbol.h"

#include "engine/core/Transform.h"

namespace Zintra {

namespace {

// Rebuilds the sign's three labels when the table's current cell differs from the one remembered.
// Update polls the table each frame, destroys the old labels, then places copies of the templates
// under this object and fills them from the cell. The cell is held weakly, so the sign does not
// keep it alive.
template <class T>
engine::Ref<T> PlaceDisplayLabel(const engine::Ref<engine::GameObject>& prefab,
                                 const engine::Ref<engine::Transform>& display) {
    if (!prefab) return nullptr;
    // The template's own position serves as its offset from the sign: a template at (1, 2, 0) and
    // a sign at (10, 0, 0) put the label at (11, 2, 0).
    const engine::Vector3 at = prefab->transform()->position() + display->position();
    auto copy = engine::Object::Instantiate(prefab, at, prefab->transform()->rotation());
    copy->transform()->SetParent(display, true);
    return copy->GetComponent<T>();
}

// Takes the label's component but destroys its whole object, since removing the component alone
// would leave the copy standing.
void DestroyLabel(engine::Component* label) {
    if (label) engine::Object::Destroy(label->gameObject());
}

} // namespace

void ElementDisplay::Update() {
    auto table = GridComponentsHandler::Instance();
    auto current = table ? table->CurrentGridComponent() : nullptr;
    if (current == gridComponent.Lock()) return;
    // Remembered before the labels are made, so a missing template does not cause a new attempt
    // every frame.
    gridComponent = current;
    DestroyLabel(visualSymbol.get());
    DestroyLabel(visualAtomicNumber.get());
    DestroyLabel(visualAttribute.get());
    visualSymbol = nullptr;
    visualAtomicNumber = nullptr;
    visualAttribute = nullptr;
    // With no current cell the old labels are already gone and the sign stays empty.
    if (!current) return;
    auto display = transform();
    visualSymbol = PlaceDisplayLabel<VisualSymbol>(VisualSymbolPrefab, display);
    // The label is null when its template is unset or lacks the component; the other labels are
    // still made.
    if (visualSymbol) visualSymbol->symbolName = current->Symbol();
    visualAtomicNumber = PlaceDisplayLabel<VisualAtomicNumber>(VisualAtomicNumberPrefab, display);
    if (visualAtomicNumber) visualAtomicNumber->atomicNumber = current->AtomicNumber();
    visualAttribute = PlaceDisplayLabel<VisualAttribute>(VisualAttributePrefab, display);
    if (visualAttribute) {
        visualAttribute->elementDescription = current->elementDescription;
        visualAttribute->isDisplay = true;
    }
}

void ElementDisplay::OnDestroy() {
    VisualAtomicNumberPrefab = VisualAttributePrefab = VisualSymbolPrefab = nullptr;
    visualAtomicNumber = nullptr;
    visualAttribute = nullptr;
    visualSymbol = nullptr;
}

} // namespace Zintra
