/*
 * Keeps the analytics client's process-wide state and puts the operations behind a common gate:
 * nothing happens while the mode is Disabled, otherwise the first call starts the client and the
 * call goes on to the platform object. The super properties are held here, and SetProperty hands
 * the platform the whole list after each change. Start-up runs in a fixed order, because the crash
 * reporter it starts last may itself track an event.
 */
#include "app/bindings/Mixpanel/MixpanelUtil.h"

#include "app/bindings/DeviceInfo/DeviceUtil.h"
#include "app/bindings/Mixpanel/DefaultMixpanelPlatform.h"
#include "app/bindings/Mixpanel/MixpanelCrashReporter.h"
#include "app/bindings/internal/BindingState.h"

#include "framework/core/Platform/PlatformUtil.h"
#include "framework/core/Platform/ProductInfo.h"

#include "engine/core/Debug.h"

namespace VumoMixpanelBinding {

namespace {

// platform stays null until Initialize has created it, while superProperties and factory may be
// filled earlier and are then used by the start.
struct MixpanelState {
    bool initialized = false;
    std::shared_ptr<IMixpanelPlatform> platform;
    PropertyList superProperties;
    MixpanelUtil::PlatformFactory factory;
};

MixpanelState& Mixpanel() {
    static auto* state = new MixpanelState();
    return *state;
}

// Assigning a fresh state drops the client, the super properties and the factory together, so the
// next operation starts from nothing.
const bool g_MixpanelReset = PipkinApp::Bindings::BindingState::RegisterReset([] { Mixpanel() = MixpanelState(); });

// Strings are returned bare because dump() would add quotes: the string en gives en, while true
// gives true and a list gives ["Tovana"].
std::string ValueText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Needs the platform to exist already. "App Name" stands for the whole block: if the list has it
// before the start, none of the other defaults in the block are filled in, but "Installed Apps" is
// still refreshed.
void InitializeDefaultSuperProperties() {
    using VumoDeviceInfo::DeviceUtil;
    auto& props = Mixpanel().superProperties;
    if (!HasProperty(props, "App Name")) {
        auto info = VumoPlatform::PlatformUtil::GetSettings<VumoPlatform::ProductInfo>();
        const std::string platformName = VumoPlatform::ToString(DeviceUtil::Platform());
        // The two names are joined without a separator, so an analytics name Foo on a platform
        // called Bar gives FooBar. Without product info the value is plain "Unknown", with no
        // platform name.
        SetProperty(props, "App Name", info ? info->AnalyticsName() + platformName : std::string("Unknown"));
        SetProperty(props, "App Id", DeviceUtil::BundleId());
        SetProperty(props, "Url Scheme", DeviceUtil::UrlScheme());
        SetProperty(props, "Internet Connection Type", DeviceUtil::InternetConnectionType());
        SetProperty(props, "Language Code", DeviceUtil::Language());
        SetProperty(props, "Locale", DeviceUtil::Locale());
        SetProperty(props, "Platform", platformName);
        SetProperty(props, "Device Country Code", DeviceUtil::Region());
        // Each feature becomes a property of its own; one named like an earlier property replaces
        // that value in place.
        for (const auto& [name, flag] : DeviceUtil::PlatformFeatures()) SetProperty(props, name, flag);
        SetProperty(props, "Screen Density", static_cast<double>(DeviceUtil::ScreenDensity()));
        SetProperty(props, "Screen Orientation", engine::ToString(DeviceUtil::ScreenOrientation()));
        SetProperty(props, "Screen Height px", DeviceUtil::ScreenHeight());
        SetProperty(props, "Screen Width px", DeviceUtil::ScreenWidth());
        SetProperty(props, "Timezone", DeviceUtil::TimeZone());
        SetProperty(props, "Bundle Version", DeviceUtil::BundleVersion());
        SetProperty(props, "Bundle Version Code", DeviceUtil::BundleVersionCode());
    }
    // Starts as an explicit array so that no installed app is reported as [] and not as null.
    nlohmann::json installed = nlohmann::json::array();
    for (const auto& app : DeviceUtil::CheckAppsAvailability(MixpanelUtil::SubscriptionApps()))
        if (app.Installed) installed.push_back(app.Name);
    SetProperty(props, "Installed Apps", std::move(installed));
    Mixpanel().platform->RegisterSuperProperties(props);
}

} // namespace

bool MixpanelUtil::IsInitialized() { return Mixpanel().initialized; }

void MixpanelUtil::Initialize() {
    if (!IsEnabled() || Mixpanel().initialized) return;
    // Set before any other step: the crash reporter started below may call TrackEvent, which calls
    // Initialize again and must return at once. While the mode is Disabled the flag stays false,
    // so a mode configured later can still start the client.
    Mixpanel().initialized = true;
    engine::Debug::Log("[Mixpanel] Initializing Mixpanel...");
    const std::string token = MixpanelToken();
    const std::string distinctId = VumoDeviceInfo::DeviceUtil::VendorId();
    Mixpanel().platform = Mixpanel().factory ? Mixpanel().factory(token, distinctId, false)
                                             : std::make_shared<DefaultMixpanelPlatform>(token, distinctId, false);
    InitializeDefaultSuperProperties();
    // Comes after the super properties are registered, so that the event for an earlier crash is
    // tracked by a client that already has them.
    MixpanelCrashReporter::Initialize();
    std::string lines;
    for (const auto& [key, value] : Mixpanel().superProperties)
        lines += "VUMO: " + key + " = " + ValueText(value) + "\n";
    engine::Debug::Log(lines);
}

std::string MixpanelUtil::MixpanelToken() {
    switch (MixpanelAnalyticsOptions::Mode()) {
    case AnalyticsMode::Production: return MixpanelConstants::TokenRelease();
    case AnalyticsMode::Development: return MixpanelConstants::TokenDebug();
    case AnalyticsMode::Disabled: break;
    }
    return {};
}

// Does not start the client, unlike the operations below: asked before the first of them, it logs
// an error and returns an empty id even when a mode is configured.
std::string MixpanelUtil::MixpanelId() {
    if (!IsEnabled() || !Mixpanel().platform) {
        engine::Debug::LogError("[Mixpanel] Error: Mixpanel has not been initialized properly.");
        return {};
    }
    return Mixpanel().platform->MixpanelId();
}

void MixpanelUtil::TrackEvent(const std::string& eventName, const VumoCore::Analytics::EventInfo* properties) {
    if (!IsEnabled()) return;
    Initialize();
    std::string line = "[Mixpanel.TrackEvent] eventName = " + eventName;
    // Null and empty differ in the log line: null adds nothing, an empty set adds "eventInfo =
    // {}", and one property Level of 3 adds "eventInfo = { Level = 3 }".
    if (properties) {
        line += ", eventInfo = {";
        if (!properties->empty()) {
            line += " ";
            bool first = true;
            for (const auto& [key, value] : *properties) {
                if (!first) line += ", ";
                first = false;
                line += key + " = " + ValueText(value);
            }
            line += " ";
        }
        line += "}";
    }
    engine::Debug::Log(line);
    Mixpanel().platform->TrackEvent(eventName, properties);
}

void MixpanelUtil::TimeEvent(const std::string& eventName) {
    if (!IsEnabled()) return;
    Initialize();
    engine::Debug::Log("[Mixpanel.TimeEvent] eventName = " + eventName);
    Mixpanel().platform->TimeEvent(eventName);
}

void MixpanelUtil::SetProperty(const std::string& key, const nlohmann::json& value) {
    if (!IsEnabled()) return;
    Initialize();
    // The qualified name is needed, since a plain SetProperty would find this class's own member.
    // A name already in the list keeps its position.
    VumoMixpanelBinding::SetProperty(Mixpanel().superProperties, key, value);
    engine::Debug::Log("[Mixpanel.SetProperty] key = " + key + ", value = " + ValueText(value));
    Mixpanel().platform->RegisterSuperProperties(Mixpanel().superProperties);
}

void MixpanelUtil::SetAlias(const std::string& alias, const std::string& original) {
    // The comma expression runs Initialize first and tests the pointer after it; tested earlier,
    // the pointer would still be null on first use.
    if (IsEnabled() && (Initialize(), Mixpanel().platform)) Mixpanel().platform->SetAlias(alias, original);
}
void MixpanelUtil::ArchiveEvents() {
    if (IsEnabled() && (Initialize(), Mixpanel().platform)) Mixpanel().platform->ArchiveEvents();
}
void MixpanelUtil::EnableDebugMode() {
    if (IsEnabled() && (Initialize(), Mixpanel().platform)) Mixpanel().platform->EnableDebugMode();
}
void MixpanelUtil::DisableDebugMode() {
    if (IsEnabled() && (Initialize(), Mixpanel().platform)) Mixpanel().platform->DisableDebugMode();
}

const PropertyList& MixpanelUtil::SuperProperties() { return Mixpanel().superProperties; }
// Replaces only the list kept here; the platform receives it at the next registration, which is
// the start or a SetProperty call.
void MixpanelUtil::SetSuperProperties(PropertyList properties) { Mixpanel().superProperties = std::move(properties); }

const std::vector<VumoDeviceInfo::DeviceApp>& MixpanelUtil::SubscriptionApps() {
    static const std::vector<VumoDeviceInfo::DeviceApp> apps = {
        {"com.vumovumo.Bramble.googleplay", "Bramble", false, "", ""},
        {"com.vumovumo.Orlanda.googleplay", "Orlanda", false, "", ""},
        {"com.wexoqoro.tovana", "Tovana", false, "", ""},
    };
    return apps;
}

// The state keeps ownership, so the pointer is valid only until the binding reset.
IMixpanelPlatform* MixpanelUtil::Platform() { return Mixpanel().platform.get(); }
// Read only at the start, so it has to be set before the first operation that starts the client.
void MixpanelUtil::SetPlatformFactory(PlatformFactory factory) { Mixpanel().factory = std::move(factory); }

} // namespace VumoMixpanelBinding
