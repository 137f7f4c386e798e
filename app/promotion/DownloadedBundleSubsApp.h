// The family-app entries of the promotion scenes: an entry plays an installed app, downloads a
// missing one from its store page (behind the grown-up gate), shows the info popup for an app
// that does not exist on this platform, or, for this app in the second layout, presses the
// scene's back button. Every tap is reported as "Product Promo Results". An app without a bundle
// id or URL scheme opens nothing.
#pragma once

#include "app/Export.h"

#include "screens/apps/AbstractProductStoreApps.h"
#include "screens/core/Coordinator.h"
#include "screens/core/StoreBundlesAppName.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Button;
}

namespace VumoProductPromo {

enum class DownloadedBundleSubsState { Installed = 0, Download = 1, Info = 2, Play = 3 };
enum class ProductPromoVersion { V1 = 0, V2 = 1, V3 = 2 };

class APP_API DownloadedBundleSubsProductStateResolver
    : public VumoStore::AbstractProductStateResolver<DownloadedBundleSubsState> {
public:
    ProductPromoVersion Version = ProductPromoVersion::V1;
    DownloadedBundleSubsState ResolveState() override;
};

class APP_API DownloadedBundleSubsApp : public VumoStore::AbstractProductStoreApp<DownloadedBundleSubsState> {
public:
    struct Toggle {
        engine::Ref<engine::GameObject> m_ToggleObject;
        engine::Ref<engine::Button> m_ToggleObjectButton;
    };
    engine::Ref<engine::Button> m_BackButtonReference;
    ProductPromoVersion m_ProductPromoVersion = ProductPromoVersion::V1;
    // By the state's value: Installed, Download, Info, Play.
    std::vector<Toggle> m_ProductPromoHampraToggleData;
    VumoStore::StoreBundlesAppName m_AppName = VumoStore::StoreBundlesAppName::Unknown;
    std::string m_Context;

    const VumoStore::ProductStoreResolver* ProductStoreResolver() override;
    VumoStore::AbstractProductStateResolver<DownloadedBundleSubsState>* ProductStateResolver() override;
    void OnPreStateActivation() override;
    void OnPostStateActivation(DownloadedBundleSubsState state) override;
    void SetState(DownloadedBundleSubsState state) { ProductStateResolver()->SetState(state); }

    void Download();
    void Info();
    void Play();
    void Start() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    void Track(const std::string& action);
    std::optional<DownloadedBundleSubsProductStateResolver> m_Resolver;
};

class InfoPopupCoordinator : public VumoStore::Coordinator, public std::enable_shared_from_this<InfoPopupCoordinator> {
public:
    engine::Action CloseAction;

protected:
    engine::Routine RunImpl() override;
};

} // namespace VumoProductPromo
