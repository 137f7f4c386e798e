// The framework core: what the library registers, in the order it is registered.
#include "framework/core/RegisterFrameworkCore.h"

#include <utility>

// Each file that registers something does it in a function beside what it registers.
namespace VumoCore::AssetBundles {
// These functions are declared here by hand, so each name and namespace must match its definition
// exactly; a mismatch shows up only when linking.
void RegisterCloudContentDeliveryOptions();
void RegisterHostedAssetBundlePrefs_Generated();
} // namespace VumoCore::AssetBundles
namespace VumoBuild {
// The same function name appears in five namespaces, each a separate function, which is why every
// call below is written with its full namespace.
void RegisterSubmoduleInfo();
} // namespace VumoBuild
namespace VumoCore::DownloadRegion {
void RegisterIpApiPrefs_Generated();
} // namespace VumoCore::DownloadRegion
namespace VumoCore::Git {
void RegisterGitHooksSettings();
} // namespace VumoCore::Git
namespace VumoLocalization {
void RegisterLocalizationSettings();
void RegisterLocalizedAudioClipReference();
void RegisterLocalizedMeshReference();
void RegisterLocalizedObjectReferences();
void RegisterLocalizedPrefabReference();
void RegisterLocalizedStringDefinition();
void RegisterLocalizedStringReference();
void RegisterSubmoduleInfo();
} // namespace VumoLocalization
namespace VumoPlatform {
void RegisterAppleProductInfo();
void RegisterAndroidProductInfo();
void RegisterCloudConnectOptions();
void RegisterPlatformSettingsMultiplexer();
void RegisterPlatformSettingsPrefab();
void RegisterPlatformVariant();
void RegisterPlatformVariantManager();
void RegisterProductInfo();
void RegisterSubmoduleInfo();
} // namespace VumoPlatform
namespace VumoCore::Resources {
void RegisterResourceMap();
void RegisterResourceReference();
} // namespace VumoCore::Resources
namespace VumoCore::Scenes {
void RegisterSceneMap();
} // namespace VumoCore::Scenes
namespace VumoScopedAssetMaps {
void RegisterScopedAssetMap();
} // namespace VumoScopedAssetMaps
namespace VumoCore {
void RegisterSubmoduleInfo();
} // namespace VumoCore
namespace VumoCore::Submodules {
void RegisterSubmoduleMap();
} // namespace VumoCore::Submodules
namespace VumoUtils {
void RegisterAndroidStorageSettings();
void RegisterSubmoduleInfo();
} // namespace VumoUtils

// Runs every registration declared above, once per process and in the order of the declarations.
// To add one, write both the declaration and the call: a declaration without its call still
// compiles and links, but registers nothing.
void RegisterFrameworkCore() {
    static bool registered = false;
    // The exchange returns the old value while setting the flag: the first call gets false and
    // goes on, later calls get true and return. Because the flag is set before the first
    // registration, a registration that calls back into this function returns at once instead of
    // recursing. The flag is a plain bool, so the first call must not race with another thread.
    if (std::exchange(registered, true)) return;
    // The direct calls also make the linker take in the files that define these functions when the
    // library is linked statically; a file that nothing refers to could be left out, along with
    // its registration.
    VumoCore::AssetBundles::RegisterCloudContentDeliveryOptions();
    VumoCore::AssetBundles::RegisterHostedAssetBundlePrefs_Generated();
    VumoBuild::RegisterSubmoduleInfo();
    VumoCore::DownloadRegion::RegisterIpApiPrefs_Generated();
    VumoCore::Git::RegisterGitHooksSettings();
    VumoLocalization::RegisterLocalizationSettings();
    VumoLocalization::RegisterLocalizedAudioClipReference();
    VumoLocalization::RegisterLocalizedMeshReference();
    VumoLocalization::RegisterLocalizedObjectReferences();
    VumoLocalization::RegisterLocalizedPrefabReference();
    VumoLocalization::RegisterLocalizedStringDefinition();
    VumoLocalization::RegisterLocalizedStringReference();
    VumoLocalization::RegisterSubmoduleInfo();
    VumoPlatform::RegisterAppleProductInfo();
    VumoPlatform::RegisterAndroidProductInfo();
    VumoPlatform::RegisterCloudConnectOptions();
    VumoPlatform::RegisterPlatformSettingsMultiplexer();
    VumoPlatform::RegisterPlatformSettingsPrefab();
    VumoPlatform::RegisterPlatformVariant();
    VumoPlatform::RegisterPlatformVariantManager();
    VumoPlatform::RegisterProductInfo();
    VumoPlatform::RegisterSubmoduleInfo();
    VumoCore::Resources::RegisterResourceMap();
    VumoCore::Resources::RegisterResourceReference();
    VumoCore::Scenes::RegisterSceneMap();
    VumoScopedAssetMaps::RegisterScopedAssetMap();
    VumoCore::RegisterSubmoduleInfo();
    VumoCore::Submodules::RegisterSubmoduleMap();
    VumoUtils::RegisterAndroidStorageSettings();
    VumoUtils::RegisterSubmoduleInfo();
}
