// ResourceAssetUtility: which project files belong in the built-in resources (the rules the
// content build applies): files below a "_Resources_" or "Resources" folder, except editor-only
// files, folders, GUID-named reference objects and script sources.
#pragma once

#include "framework/core/Export.h"

#include <functional>
#include <string>

namespace VumoCore::Resources {

class FRAMEWORK_CORE_API ResourceAssetUtility {
public:
    struct ResourceFolderName {
        static constexpr const char* Custom = "_Resources_";
        static constexpr const char* Engine = "Resources";
    };

    // Replaces the rule of IsValidResourceAsset when set.
    static std::function<bool(const std::string&)>& IsValidResourceAssetFunc();

    static bool IsCustomResourcePath(const std::string& path);
    static bool IsEngineResourcePath(const std::string& path);
    static bool IsResourcePath(const std::string& path) {
        return IsCustomResourcePath(path) || IsEngineResourcePath(path);
    }
    static bool IsValidResourceAsset(const std::string& path);
};

} // namespace VumoCore::Resources
