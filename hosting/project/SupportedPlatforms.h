// The distribution platforms and server environments this app supports, answered to the
// framework's platform layer: Unknown, iOS and GooglePlay; Production, Staging and Development.
#pragma once

#include "hosting/Export.h"

#include "framework/core/Platform/Environment.h"
#include "framework/core/Platform/Platform.h"

#include <vector>

namespace PipkinApp::Platform {

class HOSTING_API SupportedPlatforms {
public:
    static std::vector<VumoPlatform::Platform> DefineSupportedPlatforms();
    // Runs before the first scene loads; one registration however often it runs.
    static void OnLoad();
};

class HOSTING_API SupportedEnvironments {
public:
    static std::vector<VumoPlatform::Environment> DefineSupportedEnvironments();
    static void OnLoad();
};

} // namespace PipkinApp::Platform
