// PlatformExtensions: a platform's build define symbol and its unique text form.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Platform/Platform.h"

#include <map>
#include <string>

namespace VumoPlatform {

class FRAMEWORK_CORE_API PlatformExtensions {
public:
    static constexpr const char* VUMO_PREFIX = "vumo";
    // Every platform but WindowsPhone has a row.
    static const std::map<Platform, std::string>& DefineSymbolMap();
    // The row's symbol; a platform without a row gets the Unknown row (the empty string).
    static std::string ToDefineSymbol(Platform platform);
    // "vumo" followed by the member name: vumoGooglePlay.
    static std::string ToVumoUniqueString(Platform platform);
};

} // namespace VumoPlatform
