// PipkinBundleServicesManager: the hooks installed into the asset-bundle layer at code load.
#include "framework/core/PipkinApp/PipkinBundleServicesManager.h"

#include "framework/core/AssetBundles/HostedAssetBundleHostProvider.h"
#include "framework/core/AssetBundles/LowDiskSpaceAssetBundleAdaptor.h"
#include "framework/core/Localization/Locale.h"
#include "framework/core/Platform/PlatformUtil.h"
#include "framework/core/Platform/ProductInfo.h"
#include "framework/core/Utils/Disk/AndroidDiskUtil.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/io/ProcessState.h"

namespace PipkinApp {

using VumoCore::AssetBundles::HostedAssetBundleHostProvider;

// Connects the asset-bundle layer to the app by filling the function slots which that layer
// exposes. RegisterEntryPoints puts InitializeOnLoad on an engine load phase, and InitializeOnLoad
// then stores the disk checks and a collector of app facts. The collector reads the product-line
// and locale slots at each call, not at installation, so they may be set or replaced later. Both
// slots are shared by the whole process and are emptied by the registered reset.
std::function<std::string()>& PipkinBundleServicesManager::ProductLineFunc() {
    // Created on first use and never destroyed, so the slot does not depend on the order in which
    // static objects are built or torn down.
    static auto* func = new std::function<std::string()>();
    return *func;
}

std::function<std::string()>& PipkinBundleServicesManager::LocaleIdentifierFunc() {
    static auto* func = new std::function<std::string()>();
    return *func;
}

std::string PipkinBundleServicesManager::AppVersionText() {
    if (auto info = VumoPlatform::PlatformUtil::GetSettings<VumoPlatform::ProductInfo>())
        return VumoPlatform::ProductInfo::VersionOf(info->Version(), info->Build()).ToString();
    return engine::Application::version();
}

void PipkinBundleServicesManager::InitializeOnLoad() {
    VumoCore::AssetBundles::LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow() = [] {
        return VumoUtils::AndroidDiskUtil::IsAvailableDiskSpaceLow(0, false);
    };
    // The flag is ignored, so every storage gets the same limit of 200 * 1024 * 1024 = 209715200
    // bytes.
    VumoUtils::AndroidDiskUtil::LowDiskSpaceThresholdFunc() = [](bool) { return LowDiskSpaceThresholdBytes; };
    HostedAssetBundleHostProvider::CollectAppInfo() = [](HostedAssetBundleHostProvider::AppInfo* info) {
        if (!info) return;
        // Calling an empty std::function throws, so each slot is tested before its call. Without a
        // product line the key is still written, with empty text; without a locale function the
        // current locale is used.
        auto& productLine = ProductLineFunc();
        auto& locale = LocaleIdentifierFunc();
        (*info)[HostedAssetBundleHostProvider::AppProductLineKey] = productLine ? productLine() : std::string();
        (*info)[HostedAssetBundleHostProvider::AppInfoAppVersionKey] = AppVersionText();
        (*info)[HostedAssetBundleHostProvider::AppInfoLocaleKey] =
            locale ? locale() : VumoLocalization::Locale::Current().Identifier();
        (*info)[HostedAssetBundleHostProvider::AppInfoPlatformKey] =
            VumoPlatform::ToString(VumoPlatform::PlatformUtil::ActivePlatform());
    };
}

void PipkinBundleServicesManager::RegisterEntryPoints() {
    // This only enters the function for the phase; no hook is installed until the engine runs it.
    engine::RuntimeInitialize::Register(engine::RuntimeInitializeLoadType::AfterAssembliesLoaded, &InitializeOnLoad,
                                        "PipkinBundleServicesManager.InitializeOnLoad");
}

} // namespace PipkinApp

namespace {
// The constant exists for its initializer, which registers the reset while static objects are set
// up. The reset clears the two slots, so that functions from one run do not answer in the next;
// the hooks set by InitializeOnLoad are not touched here.
const bool kPipkinBundleServicesManagerReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "framework: bundle services product line and locale", [] {
        PipkinApp::PipkinBundleServicesManager::ProductLineFunc() = nullptr;
        PipkinApp::PipkinBundleServicesManager::LocaleIdentifierFunc() = nullptr;
    });
} // namespace
