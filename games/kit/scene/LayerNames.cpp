// LayerNames bodies: the shell's operations, with the empty-name rule in front of them.
#include "games/kit/scene/LayerNames.h"

#include "engine/core/LayerMask.h"

namespace GamesKit {

namespace {
bool UsesEngineTable(LayerNames::WithoutShell without) { return without == LayerNames::WithoutShell::EngineTable; }
} // namespace

LayerNames::Names LayerNames::Map() const {
    // An installed loader wins even when its list comes back empty; the fallback is for a loader
    // that was not given.
    if (m_Shell.map) return m_Shell.map();
    if (!UsesEngineTable(m_Without)) return {};
    const auto& engineNames = engine::LayerMask::layerNames();
    return Names(engineNames.begin(), engineNames.end());
}

int LayerNames::NameToLayer(const std::string& name) const {
    // Caught before either table is asked, because unnamed layers hold an empty name in the list:
    // a search for "" in {"A", "", "B"} could otherwise answer 1.
    if (name.empty()) return -1;
    if (m_Shell.nameToLayer) return m_Shell.nameToLayer(Map(), name);
    return UsesEngineTable(m_Without) ? engine::LayerMask::NameToLayer(name) : -1;
}

std::string LayerNames::LayerToName(int layer) const {
    if (m_Shell.layerToName) return m_Shell.layerToName(Map(), layer);
    return UsesEngineTable(m_Without) ? engine::LayerMask::LayerToName(layer) : std::string();
}

int LayerNames::GetMask(const Names& names) const {
    // Only the wanted names are thinned out: {"A", "", "B"} goes on as {"A", "B"}. The list from
    // Map() keeps its empty entries, since a layer's number is its position there.
    Names named;
    for (const auto& name : names)
        if (!name.empty()) named.push_back(name);
    if (m_Shell.getMask) return m_Shell.getMask(Map(), named);
    return UsesEngineTable(m_Without) ? engine::LayerMask::GetMask(named) : 0;
}

} // namespace GamesKit
