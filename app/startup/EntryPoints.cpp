#include "app/startup/EntryPoints.h"

#include "framework/core/AssetBundles/AssetBundleEntryPoints.h"
#include "framework/core/EventSystems/EventSystemProvider.h"
#include "framework/core/Localization/LocaleProvider.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Localization/PluralizationRulesUtil.h"
#include "framework/core/PipkinApp/PipkinBundleServicesManager.h"
#include "framework/core/WexoLocale/LocaleService.h"
#include "framework/presentation/Audio/AudioManager.h"
#include "screens/core/StoreContext.h"

#include "engine/core/Engine.h"

namespace PipkinApp {

void RegisterEntryPoints() {
    using engine::RuntimeInitialize;
    using Phase = engine::RuntimeInitializeLoadType;

    // At subsystem registration the locale service forgets what it cached.
    RuntimeInitialize::Register(Phase::SubsystemRegistration, &Wexo::Locale::LocaleService::RuntimeInitialization,
                                "Wexo.Locale.LocaleService.RuntimeInitialization");

    // When the code has loaded: localization and plural rules, and the shell's hooks into the
    // asset-bundle layer (disk space, the asset host's app information).
    RuntimeInitialize::Register(Phase::AfterAssembliesLoaded, &VumoLocalization::LocalizationUtil::Initialize,
                                "VumoLocalization.LocalizationUtil.Initialize");
    RuntimeInitialize::Register(Phase::AfterAssembliesLoaded, &VumoLocalization::PluralizationRulesUtil::Initialize,
                                "VumoLocalization.PluralizationRulesUtil.Initialize");
    PipkinApp::PipkinBundleServicesManager::RegisterEntryPoints();

    // Before the first scene: the locale provider binds the localization plug-in and the
    // interface event system comes to exist.
    RuntimeInitialize::Register(Phase::BeforeSceneLoad, &VumoLocalization::LocaleProvider::Init,
                                "VumoLocalization.LocaleProvider.Init");
    RuntimeInitialize::Register(Phase::BeforeSceneLoad, &VumoCore::EventSystems::EventSystemProvider::InitializeOnLoad,
                                "VumoCore.EventSystems.EventSystemProvider.InitializeOnLoad");
    // Analytics (the "[PipkinBundle] " tag on every event, the app's tracker, the app start) starts
    // in the services manager's analytics step, and not at all where data collection is
    // restricted; the other platform bindings start from BindingsStartup's entry points.

    // After the first scene: cloud delivery preferences, the low-disk guard's line, the audio manager.
    VumoCore::AssetBundles::RegisterAssetBundleEntryPoints();
    RuntimeInitialize::Register(Phase::AfterSceneLoad, &VumoStore::StoreContext::Init, "VumoStore.StoreContext.Init");
    (void)&VumoAudio::AudioManager::InitializeOnLoad; // registers itself when linked
}

} // namespace PipkinApp
