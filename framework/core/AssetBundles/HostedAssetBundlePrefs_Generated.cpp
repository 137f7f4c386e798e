// HostedAssetBundlePrefs_Generated: the kept settings object from the built-in resources.
#include "framework/core/AssetBundles/HostedAssetBundlePrefs_Generated.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

namespace VumoCore::AssetBundles {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterHostedAssetBundlePrefs_Generated() { engine::TypeRegistry::Register<HostedAssetBundlePrefs_Generated>(); }

namespace {

// Keeps one settings object, loaded from the built-in resources on first request and shared by
// later callers. Instance fills the holder, Deserialize reads the two strings from JSON, and a
// reset registered with ProcessState empties the holder, so the next Instance call loads again.
engine::Ref<HostedAssetBundlePrefs_Generated>& HeldHostedAssetBundlePrefs() {
    // Allocated once and never deleted, so no destructor runs on it at process exit.
    static auto* held = new engine::Ref<HostedAssetBundlePrefs_Generated>();
    return *held;
}
} // namespace

engine::Ref<HostedAssetBundlePrefs_Generated> HostedAssetBundlePrefs_Generated::Instance() {
    auto& held = HeldHostedAssetBundlePrefs();
    // A failed load leaves the holder empty, so the next call tries again instead of remembering
    // the failure.
    if (!held) held = engine::Resources::Load<HostedAssetBundlePrefs_Generated>(ResourceName);
    if (!held) throw InvalidOperationException("Could not load HostedAssetBundlePrefs_Generated.");
    return held;
}

void HostedAssetBundlePrefs_Generated::Deserialize(const nlohmann::json& json) {
    m_DefaultHost = VumoCore::internal::StringField(json, "m_DefaultHost");
    m_HostProviderUrl = VumoCore::internal::StringField(json, "m_HostProviderUrl");
}

void HostedAssetBundlePrefs_Generated::ResetForTesting() { HeldHostedAssetBundlePrefs().reset(); }

} // namespace VumoCore::AssetBundles

namespace {
// Initializing this constant is what registers the reset; the value itself is not read here.
const bool kHostedAssetBundlePrefsReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: hosted bundle settings",
                                   [] { VumoCore::AssetBundles::HostedAssetBundlePrefs_Generated::ResetForTesting(); });
} // namespace
