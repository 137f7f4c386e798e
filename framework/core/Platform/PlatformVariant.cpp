// PlatformVariant: parsing the platform and short name out of the variant's name.
#include "framework/core/Platform/PlatformVariant.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"

namespace VumoPlatform {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterPlatformVariant() { engine::TypeRegistry::Register<PlatformVariant>(); }

PlatformVariant::~PlatformVariant() = default;

VumoPlatform::Platform PlatformVariant::Platform() const {
    VumoPlatform::Platform platform = VumoPlatform::Platform::Unknown;
    // The returned flag can be ignored, because the parser leaves Unknown in platform on each
    // failing path.
    GetPlatformFromPlatformVariantName(name(), platform);
    return platform;
}

// The suffix includes the hyphen, so "GooglePlay-Default" matches but "GooglePlay-MyDefault" does
// not.
bool PlatformVariant::IsDefault() const { return name().ends_with(DefaultSuffix); }

std::string PlatformVariant::ShortName() const {
    const std::string& n = name();
    size_t first = n.find('-');
    if (first == std::string::npos) return {};
    size_t second = n.find('-', first + 1);
    // For "GooglePlay-Default-EU" the hyphens are at 10 and 18, so 18 - 10 - 1 = 7 characters are
    // taken: "Default". Without a second hyphen the rest of the name is taken.
    return n.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

bool PlatformVariant::GetPlatformFromPlatformVariantName(const std::string& name, VumoPlatform::Platform& platform) {
    platform = VumoPlatform::Platform::Unknown;
    size_t hyphen = name.find('-');
    if (hyphen == std::string::npos) {
        engine::Debug::LogError("Platform variant " + name + " does not have a hyphenated name!");
        return false;
    }
    // Parsing goes into a local so that the caller's variable changes from Unknown only on
    // success, whatever a failed parse leaves behind.
    VumoPlatform::Platform parsed = VumoPlatform::Platform::Unknown;
    // The match is case-sensitive: "googleplay-Default" is refused.
    if (!TryParsePlatform(std::string_view(name).substr(0, hyphen), parsed)) {
        engine::Debug::LogError("Platform variant " + name + " does not start with the name of a valid platform!");
        return false;
    }
    platform = parsed;
    return true;
}

} // namespace VumoPlatform
