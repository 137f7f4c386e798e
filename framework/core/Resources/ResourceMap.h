// ResourceMap: the built-in table (resource "ResourceMap") that turns an asset's GUID into its
// asset path, its asset bundle and its built-in resource path. The content build writes it;
// after loading, one index finds the rows by asset path and by GUID together. The rows' texts
// are kept one after another in one block (the table has thousands of rows, read at the start).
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
    // The built-in table, kept loaded once read (a release of unused assets leaves it); raises
    // InvalidOperationException "Could not load resource map." without it.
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

    // The rows, made on each call (tools and tests).
    std::vector<ResourceMapValue> Values() const;
    // Replaces the rows (tools and tests) and rebuilds the index.
    void SetValues(std::vector<ResourceMapValue> values);

    void Deserialize(const nlohmann::json& json) override;
    // The same rows as Deserialize, read from the text without its parsed tree (a few times the
    // table's size, at the start, when every byte of the peak counts).
    bool ReadsJsonText() const override { return true; }
    bool DeserializeText(std::string_view json) override;
    void OnAfterDeserialize() override;

private:
    // A row's four texts (asset path, GUID, bundle name, resource path) as spans of m_Text.
    struct Row {
        std::uint32_t at[4];
        std::uint32_t size[4];
    };
    ResourceMapValue Lookup(const std::string& key) const;
    ResourceMapValue ValueAt(size_t row) const;
    std::string_view Text(size_t row, int field) const {
        const Row& r = m_Rows[row];
        return std::string_view(m_Text).substr(r.at[field], r.size[field]);
    }
    // The key an index reference names (see internal/PathGuidIndex.h): a row's path or GUID.
    std::string_view IndexKey(std::uint32_t ref) const { return Text(ref >> 1, static_cast<int>(ref & 1)); }
    static void AddRow(std::string& text, std::vector<Row>& rows, const ResourceMapValue& value);
    void Pack(const std::vector<ResourceMapValue>& values);

    std::string m_Text;
    std::vector<Row> m_Rows;
    std::vector<std::uint32_t> m_Indexes; // see internal/PathGuidIndex.h
};

} // namespace VumoCore::Resources
