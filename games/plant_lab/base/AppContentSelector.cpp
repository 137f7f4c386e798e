// Edition selection (AppContentSelector.h).
#include "games/plant_lab/base/AppContentSelector.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Gruvio {

namespace {
// The edition this build is made for.
constexpr AppContentSelectorEnum kBuildEdition = AppContentSelectorEnum::GRUVIO_UPDATE;

// A mask is a sum of edition values, so a component can name several at once: with GRUVIO_UPDATE
// (4), mask 6 gives 6 & 4 = 4 and matches, while mask 3 gives 0. Mask 0 matches no edition.
bool InEditionMask(int mask) { return (mask & static_cast<int>(AppContentSelector::GetAppContentType())) != 0; }
} // namespace

const char* ToString(AppContentSelectorEnum edition) {
    switch (edition) {
    case AppContentSelectorEnum::GRUVIO: return "GRUVIO";
    case AppContentSelectorEnum::GRUVIO_HALLOWEEN: return "GRUVIO_HALLOWEEN";
    case AppContentSelectorEnum::GRUVIO_UPDATE: return "GRUVIO_UPDATE";
    }
    return "?";
}

AppContentSelectorEnum AppContentSelector::GetAppContentType() { return kBuildEdition; }

AppContentSelectorEnum AppContentSelector::DefineSymbolsToAppContentType(std::string_view defineSymbols) {
    // Plain substring search, so a list naming both GRUVIO_HALLOWEEN and GRUVIO_UPDATE gives
    // GRUVIO_UPDATE.
    if (defineSymbols.find("GRUVIO_UPDATE") != std::string_view::npos) return AppContentSelectorEnum::GRUVIO_UPDATE;
    if (defineSymbols.find("GRUVIO_HALLOWEEN") != std::string_view::npos)
        return AppContentSelectorEnum::GRUVIO_HALLOWEEN;
    if (defineSymbols.find("GRUVIO") != std::string_view::npos) return AppContentSelectorEnum::GRUVIO;
    return AppContentSelectorEnum::GRUVIO_UPDATE;
}

engine::Ref<AppContent> AppContentSelector::Content() {
    // Only a found entry is kept; while none matches, each call searches the list again. Of
    // several matching entries the first wins.
    if (!_content) {
        for (const auto& c : contents) {
            // Slots can be null, for instance after NullifyContent, so the entry is tested before
            // its type is read.
            if (c && c->contentType == GetAppContentType()) {
                _content = c;
                break;
            }
        }
    }
    return _content;
}

std::vector<engine::Ref<AppContent>> AppContentSelector::NullifyContent(AppContentSelectorEnum appContentType) {
    std::vector<engine::Ref<AppContent>> removed;
    for (auto& c : contents) {
        if (c && c->contentType != appContentType) {
            removed.push_back(c);
            // The slot is emptied, not erased: the list keeps its length and RestoreContent can
            // find the holes. Keeping B in [A, B, C] returns [A, C] and leaves [null, B, null].
            c = nullptr;
        }
    }
    // One shorter than the list, what was not filled left empty at the end. A list without an
    // entry of the kept edition gives back every entry it had rather than dropping one.
    const size_t shorter = contents.empty() ? 0 : contents.size() - 1;
    if (removed.size() < shorter) removed.resize(shorter);
    return removed;
}

void AppContentSelector::RestoreContent(const std::vector<engine::Ref<AppContent>>& newContent) {
    size_t next = 0;
    for (auto& c : contents) {
        if (next >= newContent.size()) break;
        // Filled slots are passed over without using up an entry, so [A, C] goes back into [null,
        // B, null] as [A, B, C].
        if (c.IsNull()) c = newContent[next++];
    }
}

void AppContentSelectorGODisabler::Awake() {
    if (!InEditionMask(contentWhenEnabled)) gameObject()->SetActive(false);
}

void AppContentSelectorMeshChanger::Awake() {
    // Outside the mask the object keeps the mesh and material it was authored with.
    if (!InEditionMask(contentWhenEnabled)) return;
    if (mesh) {
        if (auto filter = GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(mesh);
    }
    if (material) {
        if (auto renderer = GetComponent<engine::Renderer>()) renderer->SetSharedMaterial(material);
    }
}

} // namespace Gruvio
