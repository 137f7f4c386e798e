// Showing and hiding groups of interface objects.
#include "games/inventions/kit/Visibility.h"

#include "engine/core/MessageTable.h"

namespace Tinkra::Scripts::GUI {

// Drives objects through their active flag: the two messages reach SetNodesActive by way of the
// inline handlers, while the syncer copies a state at start and on every Update.
void VisibilityHandler::RegisterMessages() {
    engine::MessageTable::Register("ShowHUD", &VisibilityHandler::ShowHUD);
    engine::MessageTable::Register("HideHUD", &VisibilityHandler::HideHUD);
}

void VisibilityHandler::SetNodesActive(bool active) {
    for (const auto& node : nodes)
        if (node) node->SetActive(active);
}

void VisibilitySyncer::Sync() {
    // activeInHierarchy counts the ancestors too, so hiding a parent of source also hides target.
    if (source && target) target->SetActive(source->activeInHierarchy());
}

} // namespace Tinkra::Scripts::GUI
