// TagManager: a game's layer names, sorting layers and tags as an authored object ("$type":
// "PipkinApp.Content.TagManager"). Its 32 layer names are the game's layer-name map (LayerMask).
// While a game runs they are also the engine's layer names (Push), so that masks built from the
// game's names reach the layers the game means; leaving the game puts the shell's names back.
#pragma once

#include "hosting/Export.h"

#include "engine/core/ScriptableObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PipkinApp::Content {

struct SortingLayerData {
    std::string name;
    std::int64_t uniqueID = 0;
};

class HOSTING_API TagManager : public engine::ScriptableObject {
public:
    std::string m_ContentInfo;
    std::vector<std::string> layers;
    std::vector<SortingLayerData> m_SortingLayers{{"Default", 0}};
    std::vector<std::string> tags;

    TagManager() { Reset(); }
    TagManager(const TagManager&) = default;

    // 32 layers with the built-in names, the one default sorting layer, no tags.
    void Reset();
    // The layer names into the engine (a missing name clears that layer's engine name).
    void Push() const;
    void Pull();

    void Deserialize(const nlohmann::json& json) override;

    // "DefaultTagManager": the shell's names as they stood before any game was entered.
    static void CreateDefaultTagManager();
    static engine::Ref<TagManager> DefaultTagManager();
    static void ResetForTesting();
};

} // namespace PipkinApp::Content
