// ProductInfo: the product's facts on the active settings object (display and analytics names,
// identifiers, version "major.minor" and build number, the cloud project). A settings component:
// a settings template carries it as {"$type": "<its type>", "m_DisplayName": ..., ...}.
// The app's version is major and minor from the version text with the build number as the third
// part ("3.4.9" with build 120 is 3.4.120): one rule for every place that names the version.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Component.h"
#include "framework/core/Platform/CloudConnectOptions.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace VumoPlatform {

class FRAMEWORK_CORE_API ProductInfo : public engine::Component {
public:
    struct AppVersion {
        int Major = 0, Minor = 0, Build = 0;
        bool operator==(const AppVersion&) const = default;
        // "major.minor.build".
        std::string ToString() const;
    };

    ~ProductInfo() override;

    const std::string& DisplayName() const { return m_DisplayName; }
    void SetDisplayName(std::string v) { m_DisplayName = std::move(v); }
    const std::string& AnalyticsName() const { return m_AnalyticsName; }
    void SetAnalyticsName(std::string v) { m_AnalyticsName = std::move(v); }
    const std::string& AppCode() const { return m_AppCode; }
    void SetAppCode(std::string v) { m_AppCode = std::move(v); }
    const std::string& Identifier() const { return m_Identifier; }
    void SetIdentifier(std::string v) { m_Identifier = std::move(v); }
    const std::string& ShortIdentifier() const { return m_ShortIdentifier; }
    const std::string& Version() const { return m_Version; }
    void SetVersion(std::string v) { m_Version = std::move(v); }
    std::int32_t Build() const { return m_Build; }
    void SetBuild(std::int32_t v) { m_Build = v; }
    engine::Ref<VumoPlatform::CloudConnectOptions> CloudConnectOptions() const { return m_CloudConnectOptions; }

    // Authoring-tool validators: a negative build is 0; a version of two to four numbers keeps
    // "major.minor", anything else becomes "1.0".
    static std::int32_t CheckBuild(std::int32_t input) { return input < 0 ? 0 : input; }
    static std::string CheckVersion(const std::string& input);
    // The app's version of a version text and build number: 0.0.<build> when the text is not at
    // least two dotted numbers.
    static AppVersion VersionOf(const std::string& versionText, int build);

    virtual void Deserialize(const nlohmann::json& fields, engine::AssetImportContext& context);

private:
    std::string m_DisplayName;
    std::string m_AnalyticsName;
    std::string m_AppCode;
    std::string m_Identifier;
    std::string m_ShortIdentifier;
    std::string m_Version;
    std::int32_t m_Build = 0;
    engine::Ref<VumoPlatform::CloudConnectOptions> m_CloudConnectOptions;
};

// Authoring-tool markers on the version and SDK fields; the app only constructs them.
struct ProductInfoVersionAttribute {};
struct AndroidProductInfoSdkAttribute {};

} // namespace VumoPlatform
