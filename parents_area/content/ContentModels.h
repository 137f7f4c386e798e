// The content models of the parents area: one PipkinContentModel per game over its download item
// (its state for the screens, its name, size and requests), the project model (lists, counts,
// the total size and three preference keys), and the data provider on the configuration root
// that builds the game models from the home menu's module library.
#pragma once

#include "parents_area/Export.h"
#include "parents_area/core/DataProviders.h"
#include "parents_area/core/FeatureFlags.h"

#include "screens/graphics/ProductLineGraphics.h"

#include "hosting/downloader/IDownloadItem.h"

#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PipkinBundle::Menu::Modules {
class IMenuModuleLibrary;
class MenuModuleLibraryInfo;
} // namespace PipkinBundle::Menu::Modules

namespace VumoParentsArea {

enum class ContentDownloadState {
    Unknown = 0,
    Refreshing = 1,
    DownloadRequired = 2,
    InDownloadQueue = 3,
    Downloading = 4,
    DownloadError = 5,
    RemoveDownload = 6,
    RemovingDownload = 7,
    RemoveDownloadDisabled = 8,
    AddContent = 10,
    AddedContent = 11,
};

// The screens' state for a download item's state and removability.
PARENTS_AREA_API ContentDownloadState ToContentDownloadState(VumoContentDownloader::DownloadState state,
                                                             bool removable);

class PARENTS_AREA_API IContentModel {
public:
    virtual ~IContentModel() = default;
    virtual void ClearCachedData() = 0;
    virtual std::string LocalizedName() const = 0;
    // Megabytes, rounded up.
    virtual int DownloadSize() const = 0;
    // Bytes; the whole megabytes' worth where a model knows no finer size.
    virtual std::int64_t DownloadSizeInBytes() const { return std::int64_t(DownloadSize()) << 20; }
    virtual ContentDownloadState GetContentDownloadState() const = 0;
    virtual float GetContentDownloadProgress() const = 0;
    virtual void RequestContentRefresh() = 0;
    virtual void RequestContentDownload() = 0;
    virtual void RequestContentRemoval() = 0;
    virtual void RequestCancelContent() = 0;
    // The game's icon, a mesh or a sprite; empty when it has none.
    virtual VumoStore::UIGraphicalAsset AppIconGraphicalAsset() const { return {}; }
    // The one listener of state changes, and of download errors; setting replaces.
    engine::ActionT<ContentDownloadState> UpdateDownloadContentStateAction;
    engine::Action ErrorDownloadContentStateAction;
    // Reveals content not yet shown to the child (set by models of such content only).
    engine::Action RequestContentAddAction;
};

class PARENTS_AREA_API PipkinContentModel : public IContentModel {
public:
    static constexpr const char* DownloadContext = "Parents Area";
    static constexpr float RemovalDelaySeconds = 2.0f;

    // Follows the item (the downloader's, by identifier, when none is given) and asks it to refresh.
    PipkinContentModel(std::string identifier, std::string localizedName,
                       std::shared_ptr<VumoContentDownloader::IDownloadItem> item = nullptr);
    ~PipkinContentModel() override;

    const std::string& Identifier() const { return m_Identifier; }
    const std::shared_ptr<VumoContentDownloader::IDownloadItem>& DownloadItem() const { return m_DownloadItem; }

    void ClearCachedData() override;
    std::string LocalizedName() const override { return m_LocalizedContentName; }
    int DownloadSize() const override;
    std::int64_t DownloadSizeInBytes() const override;
    ContentDownloadState GetContentDownloadState() const override;
    float GetContentDownloadProgress() const override;
    void RequestContentRefresh() override;
    // Forgets the item's last error first, so a refusal that repeats the last one is reported
    // again and the row goes back to its download button instead of waiting for ever.
    void RequestContentDownload() override;
    void RequestContentRemoval() override;
    void RequestCancelContent() override;
    VumoStore::UIGraphicalAsset AppIconGraphicalAsset() const override { return m_AppIcon; }
    void SetAppIconGraphicalAsset(VumoStore::UIGraphicalAsset icon) { m_AppIcon = std::move(icon); }

private:
    void UpdateDownloadContentState(VumoContentDownloader::IDownloadItem& item);
    void ErrorDownloadContentState(VumoContentDownloader::IDownloadItem& item);

    std::string m_Identifier;
    std::string m_LocalizedContentName;
    std::shared_ptr<VumoContentDownloader::IDownloadItem> m_DownloadItem;
    VumoStore::UIGraphicalAsset m_AppIcon;
};

class PARENTS_AREA_API IProjectContentModel {
public:
    virtual ~IProjectContentModel() = default;
    virtual std::string DownloadOverWifiOnlyKey() const = 0;
    virtual std::string ShowBundlePromosKey() const = 0;
    virtual std::string HasShownReviewUsKey() const = 0;
    std::function<std::vector<std::shared_ptr<IContentModel>>()> DisclosedContentModelListFunc;
    std::function<std::vector<std::shared_ptr<IContentModel>>()> UndisclosedContentModelListFunc;
    // Every game of the app, shown or not, by identifier.
    std::function<std::vector<ContentDefinition>()> ContentDefinitionsFunc;
    std::function<int()> GetTotalContentCountFunc;
    std::function<int()> GetDownloadedContentCountFunc;
    std::function<int()> GetTotalDownloadedContentSizeFunc;
    // The same total in bytes.
    std::function<std::int64_t()> GetTotalDownloadedContentSizeInBytesFunc;
};

// Marks the project model of this app among the shared ones.
class PARENTS_AREA_API IPipkinProjectContentModel {
public:
    virtual ~IPipkinProjectContentModel() = default;
};

class PARENTS_AREA_API PipkinProjectContentModel : public IProjectContentModel, public IPipkinProjectContentModel {
public:
    std::string DownloadOverWifiOnlyKey() const override {
        return "PipkinApp.Content.DownloadSettings.DownloadViaWiFiOnly";
    }
    std::string ShowBundlePromosKey() const override { return "ParentsArea.ShowBundlePromos"; }
    std::string HasShownReviewUsKey() const override { return "ParentsArea.ReviewUs"; }
};

class PARENTS_AREA_API IProjectContentModelDataProvider : public ICachedDataProvider {
public:
    virtual std::shared_ptr<IProjectContentModel> ProjectContentModel() = 0;
    virtual void SetProjectContentModel(std::shared_ptr<IProjectContentModel> model) = 0;
    virtual void Init() = 0;
    virtual void Deinit() = 0;
    virtual void ClearPlayerPrefs() = 0;
};

// The part every project's content-model provider shares: its model, or the nearest one above it
// (kept once found), the model's seven functions pointed at the provider's own operations, and the
// two settings it can forget.
class PARENTS_AREA_API AbstractProjectContentModelDataProvider : public engine::Component,
                                                                 public IProjectContentModelDataProvider {
public:
    std::shared_ptr<IProjectContentModel> ProjectContentModel() override;
    // Keeps the model and points its functions at this provider.
    void SetProjectContentModel(std::shared_ptr<IProjectContentModel> model) override;
    // Deletes the Wi-Fi-only and promotions settings the model names.
    void ClearPlayerPrefs() override;
    engine::Action ClearCachedDataAction() override;

    virtual std::vector<std::shared_ptr<IContentModel>> GetDisclosedContentModelList() = 0;
    virtual std::vector<std::shared_ptr<IContentModel>> GetUndisclosedContentModelList() = 0;
    virtual std::vector<ContentDefinition> GetContentDefinitionsFunc() = 0;
    virtual int GetTotalContentCount() = 0;
    virtual int GetDownloadedContentCount() = 0;
    virtual int GetTotalDownloadedContentSize() = 0;
    virtual std::int64_t GetTotalDownloadedContentSizeInBytes() = 0;

protected:
    // Forgets the model (and, in subclasses, what was built from it); the next read asks the
    // nearest provider above again.
    virtual void ClearCachedData();

    std::shared_ptr<IProjectContentModel> m_ProjectContentModel;

private:
    void InstallHooks();
    // A model taken from a provider above belongs to that provider: its functions stay pointed
    // at their owner, so a copy lower in the tree never builds a second set of game models.
    bool m_OwnsModel = false;
    bool m_Looked = false;
};

// This app's side of the provider: its own model under its own type, found the same way.
class PARENTS_AREA_API IPipkinProjectContentModelDataProvider {
public:
    virtual ~IPipkinProjectContentModelDataProvider() = default;
    virtual std::shared_ptr<IPipkinProjectContentModel> PipkinProjectContentModel() = 0;
    virtual void SetPipkinProjectContentModel(std::shared_ptr<IPipkinProjectContentModel> model) = 0;
};

// On the configuration root: builds the game models from the menu's visible game modules.
// Nodes below carry their own copy, which takes the root's model.
class PARENTS_AREA_API PipkinProjectContentModelDataProvider : public AbstractProjectContentModelDataProvider,
                                                               public IPipkinProjectContentModelDataProvider,
                                                               public VumoStore::ITemplateFields {
public:
    void Init() override;
    void Deinit() override;

    // Its own model, else the nearest one above it (kept once found).
    std::shared_ptr<IPipkinProjectContentModel> PipkinProjectContentModel() override;
    // Sets its own model and the shared one.
    void SetPipkinProjectContentModel(std::shared_ptr<IPipkinProjectContentModel> model) override;

    // The library to list; the project's games in the menu's order when none is set (or named).
    void SetMenuModuleLibrary(std::shared_ptr<PipkinBundle::Menu::Modules::IMenuModuleLibrary> library) {
        m_MenuModuleLibrary = std::move(library);
        m_MenuModuleLibraryPath.clear();
    }
    // Builds the game models through this instead of the downloader (tests).
    std::function<std::shared_ptr<IContentModel>(const std::string& identifier, const std::string& name)>
        ContentModelFactory;

    // Built on the first call and kept; empty (with a warning) when the named library is missing.
    std::vector<std::shared_ptr<IContentModel>> GetDisclosedContentModelList() override;
    // This app reveals every game at once: nothing is left to disclose.
    std::vector<std::shared_ptr<IContentModel>> GetUndisclosedContentModelList() override { return {}; }
    // Every content module of the library, visible or not, in its order; identifier and display
    // name are both the module's identifier.
    std::vector<ContentDefinition> GetContentDefinitionsFunc() override;
    int GetTotalContentCount() override;
    // The games on this device, downloaded or built into the app, and their size.
    int GetDownloadedContentCount() override;
    int GetTotalDownloadedContentSize() override;
    std::int64_t GetTotalDownloadedContentSizeInBytes() override;

    // "m_MenuModuleLibrary": resource path of a module library; the project's games without one.
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;

protected:
    void ClearCachedData() override;

private:
    void ClearContentModelList();
    std::shared_ptr<PipkinBundle::Menu::Modules::IMenuModuleLibrary> Library();

    std::shared_ptr<IPipkinProjectContentModel> m_PipkinProjectContentModel;
    bool m_PipkinLooked = false;
    std::string m_MenuModuleLibraryPath;
    std::shared_ptr<PipkinBundle::Menu::Modules::IMenuModuleLibrary> m_MenuModuleLibrary;
    bool m_LibraryWarned = false;
    std::vector<std::shared_ptr<IContentModel>> m_ContentModelList;
};

// On while some game of the app can be fetched: its bundles come from a host and it is not on the
// device, nor on its way. What the downloader knows as the area opens; a game it has not looked at
// yet does not count, and a game built into the app never does.
class PARENTS_AREA_API DownloadableContentFeatureFlag : public engine::Component, public IConfigFeatureFlag {
public:
    bool IsEnabled() override;
    static bool CanBeFetched(const VumoContentDownloader::IDownloadItem& item);
};

// A game's icon from its menu module's icon object: the first active mesh among it and its
// children, else the first active sprite, else none.
VumoStore::UIGraphicalAsset GetAppIconGraphicalAsset(const engine::Ref<engine::GameObject>& iconObject);

// The localized name of a game, by its submodule name.
std::string LocalizedGameName(const std::string& submoduleName);

} // namespace VumoParentsArea
