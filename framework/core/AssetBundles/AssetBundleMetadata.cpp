// AssetBundleMetadata: reading and writing the catalogue record, and channel sets as names.
#include "framework/core/AssetBundles/AssetBundleMetadata.h"

#include "framework/core/Serialization/JsonFields.h"

#include <algorithm>
#include <stdexcept>

namespace VumoCore::AssetBundles {

// Turns a catalogue record into a metadata value and back. FromRecord checks the record's shape
// and its CRC itself, leaves the other scalar fields to the shared JSON field readers and ends in
// the constructor, which stores its arguments without checks. ToJson writes the same keys back.
// The two static converters carry the channel sets across: names to a set on the way in, a set to
// names on the way out.
AssetBundleMetadata::AssetBundleMetadata(std::string name, engine::Hash128 hash, std::uint32_t crc, std::string path,
                                         std::int64_t size, AdaptorTypeSet adaptorTypes, bool installTimeDelivery)
    : m_Name(std::move(name)), m_Hash(hash), m_Crc(crc), m_Path(std::move(path)), m_Size(size),
      m_AdaptorTypes(std::move(adaptorTypes)), m_InstallTimeDelivery(installTimeDelivery) {}

AssetBundleMetadata AssetBundleMetadata::FromRecord(const nlohmann::json& record) {
    if (!record.is_object()) throw std::runtime_error("a bundle record must be an object");
    std::uint32_t crc = 0;
    // A missing or null "crc" leaves 0 instead of raising.
    if (auto it = record.find("crc"); it != record.end() && !it->is_null()) {
        // A JSON integer may be held as signed or unsigned, depending on how the record was built,
        // so a signed 5 passes too; -1, 1.5 and "5" raise.
        if (!it->is_number_unsigned() && !(it->is_number_integer() && it->get<std::int64_t>() >= 0))
            throw std::runtime_error("\"crc\" must be an unsigned number");
        std::uint64_t value = it->get<std::uint64_t>();
        // Tested on the 64-bit value before narrowing: 4294967296 raises here, while the cast
        // alone would turn it into 0.
        if (value > 0xffffffffull) throw std::runtime_error("\"crc\" is larger than 32 bits");
        crc = static_cast<std::uint32_t>(value);
    }
    std::vector<std::string> names;
    // Items that are not strings are skipped without an error.
    for (const auto& item : VumoCore::internal::ArrayField(record, "adaptorTypes"))
        if (item.is_string()) names.push_back(item.get<std::string>());
    return AssetBundleMetadata(VumoCore::internal::StringField(record, "name"),
                               engine::Hash128::Parse(VumoCore::internal::StringField(record, "hash")), crc,
                               VumoCore::internal::StringField(record, "path"),
                               VumoCore::internal::IntField(record, "size"), GetAdaptorTypesFromStrings(names),
                               VumoCore::internal::BoolField(record, "installTimeDelivery"));
}

nlohmann::ordered_json AssetBundleMetadata::ToJson() const {
    // ordered_json keeps insertion order, so the order of these assignments is the key order of
    // the written text.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["name"] = m_Name;
    j["hash"] = m_Hash.ToString();
    j["crc"] = m_Crc;
    j["path"] = m_Path;
    j["size"] = m_Size;
    j["adaptorTypes"] = GetStringsFromAdaptorTypes(m_AdaptorTypes);
    j["installTimeDelivery"] = m_InstallTimeDelivery;
    return j;
}

std::string AssetBundleMetadata::ToJsonString(bool prettyPrint) const { return ToJson().dump(prettyPrint ? 4 : -1); }

AdaptorTypeSet AssetBundleMetadata::GetAdaptorTypesFromStrings(const std::vector<std::string>& names) {
    AdaptorTypeSet set;
    // Walks the known members and looks each one up in the names, so a repeated or unrecognised
    // name has no way to add anything.
    for (AssetBundleAdaptorType type : AllAdaptorTypes())
        if (std::find(names.begin(), names.end(), ToString(type)) != names.end()) set.insert(type);
    return set;
}

std::vector<std::string> AssetBundleMetadata::GetStringsFromAdaptorTypes(const AdaptorTypeSet& types) {
    std::vector<std::string> names;
    for (AssetBundleAdaptorType type : types)
        if (type != AssetBundleAdaptorType::Unknown) names.push_back(ToString(type));
    return names;
}

} // namespace VumoCore::AssetBundles
