// PlatformVariantUtil: the kept variant manager from the built-in resources.
#include "framework/core/Platform/PlatformVariantUtil.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

namespace VumoPlatform {

namespace {
// Loads the variant manager on the first request, keeps it in this slot and reads the active
// variant from it. ResetForTesting empties the slot, so the next request loads the manager again.
engine::Ref<PlatformVariantManager>& HeldPlatformVariantManager() {
    static auto* held = new engine::Ref<PlatformVariantManager>();
    return *held;
}
} // namespace

engine::Ref<PlatformVariantManager> PlatformVariantUtil::PrefabInstance() {
    auto& held = HeldPlatformVariantManager();
    // A load that finds nothing leaves the slot empty, so later calls try again.
    if (!held) held = engine::Resources::Load<PlatformVariantManager>(_PrefabName);
    return held;
}

engine::Ref<PlatformVariant> PlatformVariantUtil::ActivePlatformVariant() {
    auto manager = PrefabInstance();
    // The result is also null when the manager exists but its active variant was not set or failed
    // to load.
    return manager ? manager->ActivePlatformVariant() : engine::Ref<PlatformVariant>();
}

void PlatformVariantUtil::ResetForTesting() { HeldPlatformVariantManager().reset(); }

} // namespace VumoPlatform

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool kPlatformVariantUtilReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: platform variant",
                                   [] { VumoPlatform::PlatformVariantUtil::ResetForTesting(); });
} // namespace
