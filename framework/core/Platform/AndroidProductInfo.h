// AndroidProductInfo: product information of Android builds (SDK levels and the URL scheme of
// deep links), and its store flavours.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Platform/ProductInfo.h"

namespace VumoPlatform {

class FRAMEWORK_CORE_API AndroidProductInfo : public ProductInfo {
public:
    std::int32_t TargetSdkVersion() const { return m_TargetSdkVersion; }
    std::int32_t MinSdkVersion() const { return m_MinSdkVersion; }
    virtual std::string UrlScheme() const { return m_UrlScheme; }
    virtual void SetUrlScheme(std::string scheme) { m_UrlScheme = std::move(scheme); }

    void Deserialize(const nlohmann::json& fields, engine::AssetImportContext& context) override;

protected:
    std::string m_UrlScheme;

private:
    std::int32_t m_TargetSdkVersion = 0;
    std::int32_t m_MinSdkVersion = 0;
};

// The product information of Google Play builds.
class FRAMEWORK_CORE_API GooglePlayProductInfo : public AndroidProductInfo {};

// Amazon builds keep their URL scheme in lower case.
class FRAMEWORK_CORE_API AmazonProductInfo : public AndroidProductInfo {
public:
    void SetUrlScheme(std::string scheme) override;
    // The authoring tool's validation: a non-empty scheme is lower-cased.
    void OnValidate();
};

} // namespace VumoPlatform
