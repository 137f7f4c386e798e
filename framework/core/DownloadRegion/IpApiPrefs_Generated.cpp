// IpApiPrefs_Generated: the settings object from the built-in resources, kept once found.
#include "framework/core/DownloadRegion/IpApiPrefs_Generated.h"

#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

namespace VumoCore::DownloadRegion {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterIpApiPrefs_Generated() { engine::TypeRegistry::Register<IpApiPrefs_Generated>(); }

namespace {

// Loads the region check's settings on demand and keeps the reference in one place, shared by
// Instance and ResetForTesting. A failed load leaves it empty, so the next Instance call tries
// again.
engine::Ref<IpApiPrefs_Generated>& HeldIpApiPrefs() {
    static auto* held = new engine::Ref<IpApiPrefs_Generated>();
    return *held;
}
} // namespace

engine::Ref<IpApiPrefs_Generated> IpApiPrefs_Generated::Instance() {
    auto& held = HeldIpApiPrefs();
    if (!held) held = engine::Resources::Load<IpApiPrefs_Generated>(ResourceName);
    return held;
}

// An empty m_IpApiUrl is kept as it is; IpApiUrl() puts the default in its place when read.
void IpApiPrefs_Generated::Deserialize(const nlohmann::json& json) {
    m_IpApiKey = internal::StringField(json, "m_IpApiKey");
    m_IpApiUrl = internal::StringField(json, "m_IpApiUrl");
}

// Drops only the held reference; the next Instance call goes back to the resources.
void IpApiPrefs_Generated::ResetForTesting() { HeldIpApiPrefs().reset(); }

} // namespace VumoCore::DownloadRegion

namespace {
// Registers that reset with the process state's Services stage when this constant is initialised.
const bool kIpApiPrefsReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: region check settings",
                                   [] { VumoCore::DownloadRegion::IpApiPrefs_Generated::ResetForTesting(); });
} // namespace
