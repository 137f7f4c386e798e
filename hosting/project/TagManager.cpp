// TagManager: reset, push and pull of the layer names.
#include "hosting/project/TagManager.h"

#include "hosting/internal/Json.h"

#include "engine/core/LayerMask.h"
#include "engine/core/TypeOf.h"

namespace PipkinApp::Content {

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterTagManager() { engine::TypeRegistry::Register<TagManager>(); }

namespace {

engine::Ref<TagManager>& HeldTagManager() {
    static auto* held = new engine::Ref<TagManager>();
    return *held;
}
} // namespace

// Also run by the constructor, so Deserialize starts from these values. m_ContentInfo is left
// alone.
void TagManager::Reset() {
    auto builtin = engine::LayerMask::BuiltinLayerNames();
    layers.assign(builtin.begin(), builtin.end());
    m_SortingLayers = {{"Default", 0}};
    tags.clear();
}

void TagManager::Push() const {
    engine::LayerMask::Names names;
    // Bounded by both sizes: names beyond the engine's count are ignored, and slots without a name
    // stay empty.
    for (size_t i = 0; i < names.size() && i < layers.size(); ++i) names[i] = layers[i];
    engine::LayerMask::SetLayerNames(names);
}

// Takes over the layer names only; sorting layers and tags keep their values.
void TagManager::Pull() {
    const auto& names = engine::LayerMask::layerNames();
    layers.assign(names.begin(), names.end());
}

void TagManager::Deserialize(const nlohmann::json& j) {
    using internal::Read;
    Read(j, "m_ContentInfo", m_ContentInfo);
    if (auto* f = internal::Field(j, "layers")) {
        layers.clear();
        // A name's position is its layer number, so a null entry must become an empty name rather
        // than be skipped.
        for (const auto& name : *f) layers.push_back(name.is_null() ? std::string() : name.get<std::string>());
        // Ten authored names are followed by 22 empty ones; a longer list is kept whole.
        if (layers.size() < 32) layers.resize(32);
    }
    if (auto* f = internal::Field(j, "m_SortingLayers")) {
        m_SortingLayers.clear();
        for (const auto& row : *f) {
            SortingLayerData data;
            Read(row, "name", data.name);
            if (auto* id = internal::Field(row, "uniqueID")) data.uniqueID = id->get<std::int64_t>();
            m_SortingLayers.push_back(std::move(data));
        }
    }
    Read(j, "tags", tags);
}

void TagManager::CreateDefaultTagManager() {
    auto& held = HeldTagManager();
    // The first call wins. It must come before a game pushes its names, or those would be held as
    // the shell's.
    if (held) return;
    held = engine::MakeRef<TagManager>();
    held->SetName("DefaultTagManager");
    held->Pull();
}

engine::Ref<TagManager> TagManager::DefaultTagManager() { return HeldTagManager(); }

// Lets the next CreateDefaultTagManager() pull the names afresh.
void TagManager::ResetForTesting() { HeldTagManager() = {}; }

} // namespace PipkinApp::Content
