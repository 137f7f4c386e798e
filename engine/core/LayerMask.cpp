// LayerMask: one table of layer names for the process.
#include "engine/core/LayerMask.h"

#include "engine/io/ProcessState.h"

namespace engine {

namespace {
// Built on first use, so code running during static initialisation can already ask for names. The
// table is never freed, which keeps it valid for code running at exit.
LayerMask::Names& LayerNameTable() {
    static auto* names = new LayerMask::Names(LayerMask::BuiltinLayerNames());
    return *names;
}
} // namespace

LayerMask::Names LayerMask::BuiltinLayerNames() {
    Names names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return LayerNameTable()[static_cast<size_t>(layer)];
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // gap, layer 3 in the built-in table.
    if (name.empty()) return -1;
    const Names& names = LayerNameTable();
    for (int i = 0; i < LayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    unsigned mask = 0;
    for (const auto& name : names) {
        int layer = NameToLayer(name);
        // The shift is unsigned so that layer 31 reaches the top bit without signed overflow.
        // "Default" and "UI" give 1 | 32 = 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

// A reference to the live table: a later SetLayerNames shows through it.
const LayerMask::Names& LayerMask::layerNames() { return LayerNameTable(); }

void LayerMask::SetLayerNames(const Names& names) { LayerNameTable() = names; }

void LayerMask::ResetForTesting() { LayerNameTable() = BuiltinLayerNames(); }

} // namespace engine

namespace {
const bool kLayerMaskReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "engine: layer names", [] { engine::LayerMask::ResetForTesting(); });
} // namespace
