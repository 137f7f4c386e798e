// PlatformVariantManager: the component of the built-in template "PlatformVariantManager" that
// names the platform variant this build was made for and lists every variant.
//
// Content form: {"$template": "VumoPlatform.PlatformVariantManager",
//                "m_ActivePlatformVariant": "<asset path of a variant>", "m_AllPlatformVariants": [...]}
#pragma once

#include "engine/core/Component.h"
#include "framework/core/Platform/PlatformVariant.h"

#include <vector>

namespace VumoPlatform {

class PlatformVariantManager : public engine::Component {
public:
    ~PlatformVariantManager() override;
    engine::Ref<PlatformVariant> ActivePlatformVariant() const { return m_ActivePlatformVariant; }
    void SetActivePlatformVariant(engine::Ref<PlatformVariant> variant) {
        m_ActivePlatformVariant = std::move(variant);
    }
    std::vector<engine::Ref<PlatformVariant>>& AllPlatformVariants() { return m_AllPlatformVariants; }

private:
    engine::Ref<PlatformVariant> m_ActivePlatformVariant;
    std::vector<engine::Ref<PlatformVariant>> m_AllPlatformVariants;
};

} // namespace VumoPlatform
