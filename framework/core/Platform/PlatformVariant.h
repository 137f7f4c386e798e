// PlatformVariant: a named flavour of a platform, an authored object whose name is the platform's
// member name, a hyphen and a short name ("GooglePlay-Default").
#pragma once

#include "framework/core/Export.h"

#include "engine/core/ScriptableObject.h"
#include "framework/core/Platform/Platform.h"

#include <string>

namespace VumoPlatform {

class FRAMEWORK_CORE_API PlatformVariant : public engine::ScriptableObject {
public:
    static constexpr const char* Default = "Default";
    static constexpr const char* DefaultSuffix = "-Default";

    ~PlatformVariant() override;

    // Parsed from the name at every read; a badly named variant logs why and answers Unknown.
    VumoPlatform::Platform Platform() const;
    bool IsDefault() const;
    // The second hyphen-separated part; empty without a hyphen.
    std::string ShortName() const;
    const std::string& FullName() const { return name(); }
    std::string ToString() const { return name(); }

    // Unknown and false (with an error logged) unless the text before the first hyphen is a
    // platform's member name.
    static bool GetPlatformFromPlatformVariantName(const std::string& name, VumoPlatform::Platform& platform);
};

} // namespace VumoPlatform
