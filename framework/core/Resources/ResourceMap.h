// ResourceMap: the built-in table (resource "ResourceMap") that turns an asset's GUID into its
// asset path, its asset bundle and its built-in resource path. The content build writes it;
// after loading, one dictionary indexes the rows by asset path and by GUID together.
// The static lookups answer through the player adaptor, from the built-in table.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/ScriptableObject.h"
#include "framework/core/Resources/ResourceReference.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VumoCore::Resources {

// One row: empty fields mean "none"; a row with an empty GUID is the empty value.
struct ResourceMapValue {
    std::string AssetPath;
    std::string Guid;
    std::string AssetBundleName;
    std::string ResourcePath;
    bool IsEmpty() const { return Guid.empty(); }
};

enum class ResourceMapMode { Editor = 0, Player = 1 };

class FRAMEWORK_CORE_API ResourceMap : public engine::ScriptableObject {
public:
    // The built-in table; raises InvalidOperationException "Could not load resource map." without it.
    static engine::Ref<ResourceMap> Instance();
    static ResourceMapMode Mode() { return ResourceMapMode::Player; }
    // The app always runs in player mode: raises InvalidOperationException.
    static void SetMode(ResourceMapMode mode);

    static bool Contains(const std::string& assetGuid);
    static std::string GetAssetBundleName(const std::string& assetGuid);
    static std::string GetAssetPath(const std::string& assetGuid);
    static std::string GetResourcePath(const std::string& assetGuid);
    // Always a new in-memory reference; its GUID is empty when the path is unknown.
    static engine::Ref<ResourceReference> GetResourceReference(const std::string& assetPath);

    // Lookups by either kind of key; the empty value when the key is unknown.
    ResourceMapValue ValueForAssetPath(const std::string& assetPath) const { return Lookup(assetPath); }
    ResourceMapValue ValueForGuid(const std::string& guid) const { return Lookup(guid); }
    bool HasValueForAssetPath(const std::string& assetPath) const { return !Lookup(assetPath).IsEmpty(); }
    bool HasValueForGuid(const std::string& guid) const { return !Lookup(guid).IsEmpty(); }

    const std::vector<ResourceMapValue>& Values() const { return m_Values; }
    // Replaces the rows (tools and tests) and rebuilds the index.
    void SetValues(std::vector<ResourceMapValue> values);

    void Deserialize(const nlohmann::json& json) override;
    // The same rows as Deserialize, read from the text without its parsed tree (a few times the
    // table's size, at the start, when every byte of the peak counts).
    bool ReadsJsonText() const override { return true; }
    bool DeserializeText(std::string_view json) override;
    void OnAfterDeserialize() override;

private:
    ResourceMapValue Lookup(const std::string& key) const;

    std::vector<ResourceMapValue> m_Values;
    std::vector<std::uint32_t> m_Indexes; // see internal/PathGuidIndex.h
};

} // namespace VumoCore::Resources
