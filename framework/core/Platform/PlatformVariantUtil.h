// PlatformVariantUtil: the variant manager from the built-in resources (kept once loaded) and the
// variant this build was made for.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Platform/PlatformVariantManager.h"

namespace VumoPlatform {

class FRAMEWORK_CORE_API PlatformVariantUtil {
public:
    static constexpr const char* _PrefabName = "PlatformVariantManager";
    // Null when the built-in resources hold no manager.
    static engine::Ref<PlatformVariantManager> PrefabInstance();
    // Null without a manager.
    static engine::Ref<PlatformVariant> ActivePlatformVariant();
    static void ResetForTesting();
};

} // namespace VumoPlatform
