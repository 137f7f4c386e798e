// AssetBundleMetadata: one entry of the built-in bundle catalogue, immutable once built: name,
// content hash of this version, CRC of the file, folder on a remote host, size, the channels it
// may come through, and whether the store installs it with the app.
//
// Record form: {"name", "hash" (32 hex digits), "crc" (u32), "path", "size" (i64),
// "adaptorTypes" (channel member names, exact case; others ignored), "installTimeDelivery"}.
#pragma once

#include "framework/core/Export.h"

#include "engine/io/Hash128.h"
#include "framework/core/AssetBundles/AssetBundleAdaptorType.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API AssetBundleMetadata {
public:
    AssetBundleMetadata(std::string name, engine::Hash128 hash, std::uint32_t crc, std::string path, std::int64_t size,
                        AdaptorTypeSet adaptorTypes, bool installTimeDelivery);
    // Raises (std::exception) for a record of the wrong shape.
    static AssetBundleMetadata FromRecord(const nlohmann::json& record);

    const std::string& Name() const { return m_Name; }
    const engine::Hash128& Hash() const { return m_Hash; }
    std::uint32_t Crc() const { return m_Crc; }
    const std::string& Path() const { return m_Path; }
    std::int64_t Size() const { return m_Size; }
    const AdaptorTypeSet& AdaptorTypes() const { return m_AdaptorTypes; }
    bool InstallTimeDelivery() const { return m_InstallTimeDelivery; }

    nlohmann::ordered_json ToJson() const;
    std::string ToJsonString(bool prettyPrint = false) const;

    // Members whose names are listed (in enumeration order; repeats count once, others ignored).
    static AdaptorTypeSet GetAdaptorTypesFromStrings(const std::vector<std::string>& names);
    // Member names in enumeration order, Unknown left out.
    static std::vector<std::string> GetStringsFromAdaptorTypes(const AdaptorTypeSet& types);

private:
    std::string m_Name;
    engine::Hash128 m_Hash;
    std::uint32_t m_Crc = 0;
    std::string m_Path;
    std::int64_t m_Size = 0;
    AdaptorTypeSet m_AdaptorTypes;
    bool m_InstallTimeDelivery = false;
};

} // namespace VumoCore::AssetBundles
