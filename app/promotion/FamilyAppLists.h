// The family-app lists of the promotion scenes:
//   HampraApp                         an entry of the subscription brand's family list: play now
//                                     (this app, or an installed one), download (behind the
//                                     grown-up gate), or "not on this platform". This app moves
//                                     itself to the front of the first row when it starts.
//   HampraAppsController              refreshes its entries (focus regained, store closed).
//   DownloadedBundleSubsAppsController refreshes its entries, puts this app first in its row, and
//                                     hides the download-all button (never offered).
//   DownloadedAppsAppsController      refreshes its entries.
// Every tap is reported as "Product Promo Results".
#pragma once

#include "app/Export.h"

#include "app/promotion/DownloadedBundleSubsApp.h"

#include "screens/apps/AbstractProductStoreApps.h"
#include "screens/core/StoreBundlesAppName.h"

#include "engine/core/Transform.h"

#include <optional>
#include <string>

namespace engine {
class Button;
}

namespace VumoProductPromo {

enum class HampraState { PlayNow = 0, Download = 1, PlatformNotSupported = 2 };

class APP_API HampraStateResolver : public VumoStore::AbstractProductStateResolver<HampraState> {
public:
    HampraState ResolveState() override;
};

class APP_API HampraApp : public VumoStore::AbstractProductStoreApp<HampraState> {
public:
    engine::Ref<engine::Transform> m_FirstGameRow;
    engine::Ref<engine::GameObject> m_PlayNowObject;
    engine::Ref<engine::GameObject> m_DownloadObject;
    engine::Ref<engine::GameObject> m_PlatformNotSupportedObject;
    engine::Ref<engine::Button> m_PlayNowButton;
    engine::Ref<engine::Button> m_DownloadButton;
    VumoStore::StoreBundlesAppName m_AppName = VumoStore::StoreBundlesAppName::Unknown;
    std::string m_Context;

    const VumoStore::ProductStoreResolver* ProductStoreResolver() override;
    VumoStore::AbstractProductStateResolver<HampraState>* ProductStateResolver() override;
    void OnPreStateActivation() override;
    void OnPostStateActivation(HampraState state) override;
    void SetState(HampraState state) { ProductStateResolver()->SetState(state); }

    // This app first in the first row: the entry standing there takes this one's place.
    void MoveToFront();
    void PlayNow();
    void Install();
    void Start() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    void Track(const std::string& action);
    std::optional<HampraStateResolver> m_Resolver;
};

// Calls RefreshState on every entry of its list that is set.
template <class TState>
class APP_API FamilyAppsController : public VumoStore::AbstractProductStoreAppsController<TState> {
public:
    void RefreshStoreProductApps() override {
        for (auto& app : this->m_StoreProductApps)
            if (app)
                if (auto* resolver = app->ProductStateResolver()) resolver->RefreshState();
    }
    void Add(const engine::Ref<VumoStore::AbstractProductStoreApp<TState>>& app) {
        this->m_StoreProductApps.push_back(app);
    }
};

class APP_API HampraAppsController : public FamilyAppsController<HampraState> {};

class DownloadedAppsAppsController : public FamilyAppsController<DownloadedBundleSubsState> {};

class APP_API DownloadedBundleSubsAppsController : public FamilyAppsController<DownloadedBundleSubsState> {
public:
    engine::Ref<engine::GameObject> m_BottomOverlayiOS;
    engine::Ref<engine::GameObject> m_BottomOverlayGP;
    engine::Ref<engine::Button> m_DownloadAllButtonReference;
    std::string m_Context;

    void Start() override;
    // The first entry that is this app moves to the first place under its parent.
    void OrderApps();
    void DownloadAll();
    void DeactivateDownloadAll();
    void GooglePlaySetup() { DeactivateDownloadAll(); }
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

} // namespace VumoProductPromo
