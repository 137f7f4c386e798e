// ProductInfo: the version validator and reading the component's fields from a settings template.
#include "framework/core/Platform/ProductInfo.h"

#include "framework/core/Platform/PlatformSettingsPrefab.h"
#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <string_view>
#include <vector>

namespace VumoPlatform {

// Checks and splits dotted version texts and fills the component from a settings template's JSON.
// CheckVersion answers with text and falls back to "1.0", while VersionOf answers with numbers and
// falls back to 0.0 plus the given build. Deserialize runs from the factory that
// RegisterProductInfo registers, right after the component is added.
ProductInfo::~ProductInfo() = default;

std::string ProductInfo::CheckVersion(const std::string& input) {
    std::vector<long> parts;
    size_t start = 0;
    while (true) {
        size_t dot = input.find('.', start);
        // A trailing dot leaves start at the end of the input, which makes an empty part, so "1."
        // is refused below.
        std::string_view part(input.data() + start, (dot == std::string::npos ? input.size() : dot) - start);
        long value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it cannot use, so end must be compared too;
        // otherwise "2a" would pass as 2. It accepts a minus sign, hence the test for negative
        // values.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < 0) return "1.0";
        parts.push_back(value);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // Two to four parts are accepted: "2.7.1" gives "2.7", while "3" and "1.2.3.4.5" give "1.0".
    // Printing the parsed numbers also drops leading zeros, so "01.05" gives "1.5".
    if (parts.size() < 2 || parts.size() > 4) return "1.0";
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]);
}

namespace {
bool ParseVersionPart(std::string_view text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On a false result value may hold a negative or partly read number, so callers must not use
    // it.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() && value >= 0;
}
} // namespace

std::string ProductInfo::AppVersion::ToString() const {
    return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Build);
}

ProductInfo::AppVersion ProductInfo::VersionOf(const std::string& versionText, int build) {
    // Early returns hand back this start value, so an unreadable text with build 45 gives 0.0.45.
    AppVersion version{0, 0, build};
    // Dotted numbers, at least major and minor; a third or fourth part is not used.
    std::string_view text = versionText;
    size_t first = text.find('.');
    if (first == std::string_view::npos) return version;
    size_t second = text.find('.', first + 1);
    std::string_view major = text.substr(0, first);
    std::string_view minor =
        text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
    int ma = 0, mi = 0;
    if (!ParseVersionPart(major, ma) || !ParseVersionPart(minor, mi)) return version;
    // Further parts are checked though not stored: "2.7.1" with build 45 gives 2.7.45, but "2.7.x"
    // gives 0.0.45. Each round starts on a dot, and the number of parts has no upper limit here,
    // unlike in CheckVersion.
    for (size_t at = second; at != std::string_view::npos;) {
        size_t next = text.find('.', at + 1);
        int part = 0;
        if (!ParseVersionPart(
                text.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1), part))
            return version;
        at = next;
    }
    // Stored only after every part has passed, so a bad text cannot leave a major number without
    // its minor.
    version.Major = ma;
    version.Minor = mi;
    return version;
}

void ProductInfo::Deserialize(const nlohmann::json& fields, engine::AssetImportContext& context) {
    using VumoCore::internal::Int32Field;
    using VumoCore::internal::StringField;
    m_DisplayName = StringField(fields, "m_DisplayName");
    m_AnalyticsName = StringField(fields, "m_AnalyticsName");
    m_AppCode = StringField(fields, "m_AppCode");
    m_Identifier = StringField(fields, "m_Identifier");
    m_ShortIdentifier = StringField(fields, "m_ShortIdentifier");
    m_Version = StringField(fields, "m_Version");
    m_Build = Int32Field(fields, "m_Build");
    std::string options = StringField(fields, "m_CloudConnectOptions");
    // With an empty path or no loader, m_CloudConnectOptions keeps the value it had.
    if (!options.empty() && context.loadDependency)
        m_CloudConnectOptions = context.loadDependency(options, engine::Type::Of<VumoPlatform::CloudConnectOptions>())
                                    .As<VumoPlatform::CloudConnectOptions>();
}

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterProductInfo() { PlatformSettingsPrefab::RegisterSettingsComponent<ProductInfo>(); }

} // namespace VumoPlatform
