/*
 * Builds the parents area's list of games and reports their download state, sizes and icons. Each
 * PipkinContentModel wraps one download item, listens to its events and passes requests on to it.
 * The provider creates these models on demand from the visible modules of a menu library and
 * answers counts and sizes from that cached list. Its answers are installed as functions on a
 * project model, which other providers can borrow through their ancestors. Those functions capture
 * the provider, so ClearCachedData must detach them before it goes away.
 */
#include "parents_area/content/ContentModels.h"

#include "parents_area/core/ConfigElement.h"

#include "menu/modules/ContentMenuModuleInfo.h"
#include "menu/modules/MenuModuleLibraryInfo.h"

#include "hosting/downloader/Downloader.h"
#include "hosting/project/ProjectOptions.h"

#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Localization/LocalizedStringDefinition.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"

#include <stdexcept>

namespace VumoParentsArea {

using VumoContentDownloader::DownloadState;
using VumoContentDownloader::IDownloadItem;

// The removable flag matters only for a complete item and for the default case; while an item is
// refreshing, queued, downloading or being removed, the state alone decides.
ContentDownloadState ToContentDownloadState(DownloadState state, bool removable) {
    switch (state) {
    case DownloadState::Refreshing: return ContentDownloadState::Refreshing;
    case DownloadState::Queued: return ContentDownloadState::InDownloadQueue;
    case DownloadState::Downloading: return ContentDownloadState::Downloading;
    case DownloadState::Complete:
        return removable ? ContentDownloadState::RemoveDownload : ContentDownloadState::RemoveDownloadDisabled;
    case DownloadState::Removal: return ContentDownloadState::RemovingDownload;
    // Takes in Unknown: a removable game has still to be downloaded, while one that can't be
    // removed is treated as present. A built-in game in state Unknown thus becomes
    // RemoveDownloadDisabled, which IsDownloaded counts as on the device.
    default: return removable ? ContentDownloadState::DownloadRequired : ContentDownloadState::RemoveDownloadDisabled;
    }
}

namespace {
// Used for log lines only. The literals live as long as the program, so the pointer can be kept.
const char* StateName(DownloadState state) {
    switch (state) {
    case DownloadState::Refreshing: return "Refreshing";
    case DownloadState::Queued: return "Queued";
    case DownloadState::Downloading: return "Downloading";
    case DownloadState::Complete: return "Complete";
    case DownloadState::Removal: return "Removal";
    default: return "Unknown";
    }
}
} // namespace

PipkinContentModel::PipkinContentModel(std::string identifier, std::string localizedName,
                                       std::shared_ptr<IDownloadItem> item)
    : m_Identifier(std::move(identifier)), m_LocalizedContentName(std::move(localizedName)),
      m_DownloadItem(std::move(item)) {
    // An item passed in is used as it is; otherwise the downloader is asked by identifier. The
    // member is read here because the parameter has been moved from.
    if (!m_DownloadItem) {
        auto downloader = VumoContentDownloader::Downloader::Instance();
        m_DownloadItem = downloader ? downloader->GetDownloadItem(m_Identifier) : nullptr;
    }
    // Past this point the item is never null, and the getters and requests below rely on that
    // without checking. GetDisclosedContentModelList catches this exception and leaves the game
    // out.
    if (!m_DownloadItem) throw std::invalid_argument("[Parents Area] No download item for " + m_Identifier);
    ClearCachedData();
    // Both kinds of state change go to one handler, which reads the current state from the item.
    // Subscribing comes before the refresh request, so a change raised during that request is
    // heard.
    m_DownloadItem->OnRefreshStateChange.Add(this, &PipkinContentModel::UpdateDownloadContentState);
    m_DownloadItem->OnDownloadStateChange.Add(this, &PipkinContentModel::UpdateDownloadContentState);
    m_DownloadItem->OnError.Add(this, &PipkinContentModel::ErrorDownloadContentState);
    RequestContentRefresh();
}

// The events refer to this object by plain pointer and the shared item may outlive it, so a
// subscription left behind would call into a destroyed model.
PipkinContentModel::~PipkinContentModel() { ClearCachedData(); }

// Ends the subscriptions but keeps the item, so state, size and requests still work afterwards
// while the two actions are no longer called. It runs from the constructor, the provider and the
// destructor, so removing a handler that isn't there must be harmless.
void PipkinContentModel::ClearCachedData() {
    if (!m_DownloadItem) return;
    m_DownloadItem->OnRefreshStateChange.Remove(this, &PipkinContentModel::UpdateDownloadContentState);
    m_DownloadItem->OnDownloadStateChange.Remove(this, &PipkinContentModel::UpdateDownloadContentState);
    m_DownloadItem->OnError.Remove(this, &PipkinContentModel::ErrorDownloadContentState);
}

// An item without a downloadable has size 0, so it adds nothing to the totals.
int PipkinContentModel::DownloadSize() const {
    const auto& downloadable = m_DownloadItem->Downloadable();
    return downloadable ? downloadable->GetDownloadSize() : 0;
}

std::int64_t PipkinContentModel::DownloadSizeInBytes() const {
    const auto& downloadable = m_DownloadItem->Downloadable();
    return downloadable ? downloadable->GetDownloadSizeInBytes() : 0;
}

// Worked out from the item on each call and not stored, so it can't lag behind the downloader.
ContentDownloadState PipkinContentModel::GetContentDownloadState() const {
    return ToContentDownloadState(m_DownloadItem->State(), m_DownloadItem->IsRemovable());
}

float PipkinContentModel::GetContentDownloadProgress() const { return m_DownloadItem->DownloadProgress(); }
void PipkinContentModel::RequestContentRefresh() { m_DownloadItem->RequestRefresh(); }

void PipkinContentModel::RequestContentDownload() {
    // Cleared before the request, so what is wiped is the previous attempt's error and not one the
    // new request raises.
    m_DownloadItem->ClearError();
    m_DownloadItem->RequestDownload(DownloadContext);
}

void PipkinContentModel::RequestContentRemoval() { m_DownloadItem->RemoveDownload(RemovalDelaySeconds); }
void PipkinContentModel::RequestCancelContent() { m_DownloadItem->CancelDownload(false); }

void PipkinContentModel::UpdateDownloadContentState(IDownloadItem& item) {
    // Items are compared by address, so an event about another item is ignored even if it carries
    // the same identifier.
    if (&item != m_DownloadItem.get()) return;
    engine::Debug::Log("[Parents Area] Updating state for: " + m_Identifier + " - " + StateName(item.State()));
    // The listener receives the translated state, not the downloader's: Complete on a removable
    // item arrives as RemoveDownload. Without a listener the change is only logged.
    if (UpdateDownloadContentStateAction) UpdateDownloadContentStateAction(GetContentDownloadState());
}

void PipkinContentModel::ErrorDownloadContentState(IDownloadItem& item) {
    if (&item != m_DownloadItem.get()) return;
    engine::Debug::Log("[Parents Area] Error state for: " + m_Identifier + " - " + StateName(item.State()));
    // Passes no details on; a listener that wants the state has to ask the model.
    if (ErrorDownloadContentStateAction) ErrorDownloadContentStateAction();
}

// For a submodule "Foo" the key is "ParentsArea.Game.Foo.Name" and the fallback text is "Foo".
// Library() builds the same key for its modules, so the two must change together.
std::string LocalizedGameName(const std::string& submoduleName) {
    return VumoLocalization::LocalizationUtil::GetString("ParentsArea.Game." + submoduleName + ".Name", submoduleName);
}

// [SECTION] The shared provider ---------------------------------------------------------------------

std::shared_ptr<IProjectContentModel> AbstractProjectContentModelDataProvider::ProjectContentModel() {
    // Looks through the ancestors once and remembers a miss as well, until ClearCachedData resets
    // the flag. A model found this way is borrowed: m_OwnsModel stays false.
    if (!m_ProjectContentModel && !m_Looked) {
        // Set before the search, so a call that comes back here while it runs returns the empty
        // pointer instead of searching without end.
        m_Looked = true;
        if (auto parent = FindInAncestors<IProjectContentModelDataProvider>(*gameObject()))
            m_ProjectContentModel = parent->ProjectContentModel();
    }
    return m_ProjectContentModel;
}

// Makes this provider the owner of the model, whose functions it then supplies. Passing null also
// counts as an answer: no ancestor is searched until ClearCachedData.
void AbstractProjectContentModelDataProvider::SetProjectContentModel(std::shared_ptr<IProjectContentModel> model) {
    m_ProjectContentModel = std::move(model);
    m_Looked = true;
    m_OwnsModel = m_ProjectContentModel != nullptr;
    InstallHooks();
}

void AbstractProjectContentModelDataProvider::InstallHooks() {
    auto model = m_ProjectContentModel;
    // A borrowed model keeps its owner's functions; installing ours would redirect the games list
    // for everyone who shares that model.
    if (!model || !m_OwnsModel) return;
    // The functions capture this without keeping the provider alive, so they are valid only until
    // ClearCachedData takes them off again. They call the subclass's versions, which compute
    // afresh or from its list.
    model->DisclosedContentModelListFunc = [this] { return GetDisclosedContentModelList(); };
    model->UndisclosedContentModelListFunc = [this] { return GetUndisclosedContentModelList(); };
    model->ContentDefinitionsFunc = [this] { return GetContentDefinitionsFunc(); };
    model->GetTotalContentCountFunc = [this] { return GetTotalContentCount(); };
    model->GetDownloadedContentCountFunc = [this] { return GetDownloadedContentCount(); };
    model->GetTotalDownloadedContentSizeFunc = [this] { return GetTotalDownloadedContentSize(); };
    model->GetTotalDownloadedContentSizeInBytesFunc = [this] { return GetTotalDownloadedContentSizeInBytes(); };
}

// The key names come from the model, so without one nothing is deleted. The model may be borrowed,
// in which case the keys deleted are those of the ancestor's model.
void AbstractProjectContentModelDataProvider::ClearPlayerPrefs() {
    auto model = ProjectContentModel();
    if (!model) return;
    engine::PlayerPrefs::DeleteKey(model->DownloadOverWifiOnlyKey());
    engine::PlayerPrefs::DeleteKey(model->ShowBundlePromosKey());
    engine::PlayerPrefs::Save();
}

// The returned action holds a plain pointer to this provider and must not be called after the
// provider is destroyed.
engine::Action AbstractProjectContentModelDataProvider::ClearCachedDataAction() {
    return [this] { ClearCachedData(); };
}

void AbstractProjectContentModelDataProvider::ClearCachedData() {
    // A borrower skips this: detaching the functions would leave the owner's model empty for its
    // other users.
    if (m_ProjectContentModel && m_OwnsModel) {
        // Functions handed out before stay harmless after what they read is gone.
        m_ProjectContentModel->DisclosedContentModelListFunc = nullptr;
        m_ProjectContentModel->UndisclosedContentModelListFunc = nullptr;
        m_ProjectContentModel->ContentDefinitionsFunc = nullptr;
        m_ProjectContentModel->GetTotalContentCountFunc = nullptr;
        m_ProjectContentModel->GetDownloadedContentCountFunc = nullptr;
        m_ProjectContentModel->GetTotalDownloadedContentSizeFunc = nullptr;
        m_ProjectContentModel->GetTotalDownloadedContentSizeInBytesFunc = nullptr;
    }
    // Forgetting the model and the flag together means the next ProjectContentModel() call
    // searches the ancestors again; a model set here before is not restored.
    m_ProjectContentModel = nullptr;
    m_OwnsModel = false;
    m_Looked = false;
}

// [SECTION] This app's provider ----------------------------------------------------------------------

std::shared_ptr<IPipkinProjectContentModel> PipkinProjectContentModelDataProvider::PipkinProjectContentModel() {
    // Same single search as the base class, but with its own flag and pointer, since it asks for a
    // different interface and the two can be looked up at different times.
    if (!m_PipkinProjectContentModel && !m_PipkinLooked) {
        m_PipkinLooked = true;
        if (auto parent = FindInAncestors<IPipkinProjectContentModelDataProvider>(*gameObject()))
            m_PipkinProjectContentModel = parent->PipkinProjectContentModel();
    }
    return m_PipkinProjectContentModel;
}

void PipkinProjectContentModelDataProvider::SetPipkinProjectContentModel(
    std::shared_ptr<IPipkinProjectContentModel> model) {
    // Copied, not moved, because the cast below still needs the parameter.
    m_PipkinProjectContentModel = model;
    m_PipkinLooked = true;
    // Hands the same object to the base class under its other interface, so both pointers share
    // one model. If the object doesn't implement that interface the cast gives null, and the base
    // installs no functions.
    SetProjectContentModel(std::dynamic_pointer_cast<IProjectContentModel>(model));
}

void PipkinProjectContentModelDataProvider::Init() {
    SetPipkinProjectContentModel(std::make_shared<VumoParentsArea::PipkinProjectContentModel>());
}

// Drops only the games list. The project model and its functions stay in place, so asking for the
// list afterwards builds it again.
void PipkinProjectContentModelDataProvider::Deinit() { ClearContentModelList(); }

void PipkinProjectContentModelDataProvider::ClearCachedData() {
    // The base goes first: it detaches the functions that lead to the games list before the list
    // itself is emptied.
    AbstractProjectContentModelDataProvider::ClearCachedData();
    m_PipkinProjectContentModel = nullptr;
    m_PipkinLooked = false;
    ClearContentModelList();
}

// Others may still hold a shared pointer to a model, so each is unsubscribed explicitly instead of
// leaving that to its destructor. Emptying the list also makes GetDisclosedContentModelList build
// it anew.
void PipkinProjectContentModelDataProvider::ClearContentModelList() {
    for (auto& model : m_ContentModelList)
        if (model) model->ClearCachedData();
    m_ContentModelList.clear();
}

void PipkinProjectContentModelDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                                const VumoStore::TemplateReferences&) {
    // A field that is absent gives an empty path, which makes Library() build its list from the
    // project options. A value that isn't a string makes value() throw.
    m_MenuModuleLibraryPath = fields.value("m_MenuModuleLibrary", std::string());
}

// Returns the cached library, else the one named by the template, else one built from the
// project's content. Once found it is kept: neither Deinit nor ClearCachedData drops it.
std::shared_ptr<PipkinBundle::Menu::Modules::IMenuModuleLibrary> PipkinProjectContentModelDataProvider::Library() {
    if (m_MenuModuleLibrary) return m_MenuModuleLibrary;
    using namespace PipkinBundle::Menu::Modules;
    if (!m_MenuModuleLibraryPath.empty()) {
        if (auto named = engine::Resources::Load<MenuModuleLibraryInfo>(m_MenuModuleLibraryPath))
            return m_MenuModuleLibrary = named.shared();
        // A library named but not there lists no games: the rest of the area still opens.
        if (!m_LibraryWarned)
            engine::Debug::LogWarning("[Parents Area] No menu module library at " + m_MenuModuleLibraryPath +
                                      ": the games list stays empty.");
        // Warns once, but the failed load is not cached: later calls try the path again and return
        // null until it succeeds.
        m_LibraryWarned = true;
        return nullptr;
    }
    auto library = std::make_shared<MenuModuleLibraryInfo>();
    std::vector<MenuModuleLibraryInfo::MenuModuleConfig> configs;
    auto options = PipkinApp::Project::ProjectOptions::CurrentProjectOptions();
    // Without current project options the loop runs over an empty list and the library ends up
    // without modules.
    for (const auto& info : options ? options->AllContentInfo() : PipkinApp::Project::ContentInfoList()) {
        if (!info) continue;
        auto module = engine::MakeRef<ContentMenuModuleInfo>();
        module->SetContentInfo(info);
        auto name = engine::MakeRef<VumoLocalization::LocalizedStringDefinition>();
        // The submodule name is the default value, so a game without a row in the string table
        // still has a readable name.
        name->SetValues("ParentsArea.Game." + info->SubmoduleName() + ".Name", info->SubmoduleName());
        module->SetLocalizedContentName(name);
        // (the rule that decides whether the menu shows the game decides whether it is listed here)
        configs.emplace_back(module, MenuModuleLibraryInfo::ShippedVisibilityRule(info->SubmoduleName()));
    }
    library->SetMenuModuleConfigs(std::move(configs));
    m_MenuModuleLibrary = library;
    return m_MenuModuleLibrary;
}

// Prefers a mesh to a sprite. The search includes inactive children but examines just the first
// component of each kind, whose own object must be switched on. activeSelf ignores the parents, so
// an icon under an inactive template root still counts.
VumoStore::UIGraphicalAsset GetAppIconGraphicalAsset(const engine::Ref<engine::GameObject>& iconObject) {
    if (!iconObject) return {};
    if (auto filter = iconObject->GetComponentInChildren<engine::MeshFilter>(true);
        filter && filter->gameObject()->activeSelf())
        return VumoStore::UIGraphicalAsset(filter->sharedMesh());
    if (auto renderer = iconObject->GetComponentInChildren<engine::SpriteRenderer>(true);
        renderer && renderer->gameObject()->activeSelf())
        return VumoStore::UIGraphicalAsset(renderer->sprite());
    // An empty asset reports the state Unknown, which is how GetDisclosedContentModelList knows to
    // load the game's icon mesh instead.
    return {};
}

std::vector<ContentDefinition> PipkinProjectContentModelDataProvider::GetContentDefinitionsFunc() {
    std::vector<ContentDefinition> definitions;
    auto library = Library();
    if (!library) return definitions;
    // Goes through all modules, unlike the games list, which takes the visible ones; a hidden game
    // therefore has a definition but no row. Modules that aren't content are skipped.
    for (auto* module : library->AllModules())
        if (auto* content = dynamic_cast<PipkinBundle::Menu::Modules::IContentMenuModule*>(module))
            definitions.push_back({content->Identifier(), content->Identifier()});
    return definitions;
}

// Built on the first call and then returned as a copy that shares the same models. Listeners set
// on a model therefore stay in effect from one call to the next.
std::vector<std::shared_ptr<IContentModel>> PipkinProjectContentModelDataProvider::GetDisclosedContentModelList() {
    // An empty list is not taken as an answer: if no game could be listed, the next call goes
    // through the library again.
    if (!m_ContentModelList.empty()) return m_ContentModelList;
    auto library = Library();
    if (!library) return m_ContentModelList;
    using PipkinBundle::Menu::Modules::IContentMenuModule;
    for (auto* module : library->VisibleModules()) {
        auto* content = dynamic_cast<IContentMenuModule*>(module);
        if (!content) continue;
        auto definition = content->LocalizedContentNameStringDefinition();
        // The localized text if the module has a definition, with the definition's default behind
        // it; otherwise the plain identifier.
        const std::string name =
            definition ? VumoLocalization::LocalizationUtil::GetString(definition->Key(), definition->DefaultValue())
                       : content->Identifier();
        // A factory replaces the whole construction, including the icon step, so it must set the
        // icon itself. Returning null leaves the game out.
        if (ContentModelFactory) {
            if (auto model = ContentModelFactory(content->Identifier(), name))
                m_ContentModelList.push_back(std::move(model));
            continue;
        }
        // The model's constructor throws invalid_argument when no download item is found. Only
        // that type is caught, so other exceptions still end the whole listing.
        try {
            auto model = std::make_shared<PipkinContentModel>(content->Identifier(), name);
            // The menu's own icon object when it has one, else the game's menu icon art.
            auto icon = GetAppIconGraphicalAsset(module->IconTemplate());
            auto info = content->ContentInfo();
            // The fallback needs the content info for its path; without it, or when no mesh is
            // there, the icon stays Unknown and the game is listed all the same.
            if (icon.State() == VumoStore::UIGraphicalAsset::GraphicalAssetState::Unknown && info)
                if (auto mesh = engine::Resources::Load<engine::Mesh>("PipkinMenu/Icons/" + info->SubmoduleName()))
                    icon = VumoStore::UIGraphicalAsset(mesh);
            model->SetAppIconGraphicalAsset(std::move(icon));
            m_ContentModelList.push_back(std::move(model));
        } catch (const std::invalid_argument& e) {
            // A game the downloader does not know is left out; the others are listed.
            engine::Debug::LogWarning(e.what());
        }
    }
    return m_ContentModelList;
}

// Counts the listed games, not the whole library, and builds the list if that hasn't happened yet.
int PipkinProjectContentModelDataProvider::GetTotalContentCount() {
    return static_cast<int>(GetDisclosedContentModelList().size());
}

namespace {
// On the device: downloaded, or built into the app (RemoveDownloadDisabled), which the list shows
// with Remove disabled and counts and sizes with the rest. Whether a game is still to be fetched
// is the banner's flag's question (DownloadableContentFeatureFlag), not a difference of counts.
bool IsDownloaded(const IContentModel& model) {
    const auto state = model.GetContentDownloadState();
    return state == ContentDownloadState::RemoveDownload || state == ContentDownloadState::RemoveDownloadDisabled;
}
} // namespace

// Reads the states at the time of the call. With five games listed, two removable and complete,
// one built in and two still to be fetched, the result is 3.
int PipkinProjectContentModelDataProvider::GetDownloadedContentCount() {
    int n = 0;
    for (auto& model : GetDisclosedContentModelList())
        if (model && IsDownloaded(*model)) ++n;
    return n;
}

int PipkinProjectContentModelDataProvider::GetTotalDownloadedContentSize() {
    int size = 0;
    for (auto& model : GetDisclosedContentModelList())
        if (model && IsDownloaded(*model)) size += model->DownloadSize();
    return size;
}

// Added up from the byte sizes, not converted from the total above. The 64-bit sum matters because
// an int ends at 2,147,483,647, just under 2 GiB.
std::int64_t PipkinProjectContentModelDataProvider::GetTotalDownloadedContentSizeInBytes() {
    std::int64_t size = 0;
    for (auto& model : GetDisclosedContentModelList())
        if (model && IsDownloaded(*model)) size += model->DownloadSizeInBytes();
    return size;
}

// Agrees with ToContentDownloadState, which turns a removable Unknown item into DownloadRequired.
// A game that is queued or already downloading no longer counts, and neither does a built-in one.
bool DownloadableContentFeatureFlag::CanBeFetched(const IDownloadItem& item) {
    return item.IsRemovable() && item.State() == DownloadState::Unknown;
}

bool DownloadableContentFeatureFlag::IsEnabled() {
    auto downloader = VumoContentDownloader::Downloader::ExistingInstance();
    auto options = PipkinApp::Project::ProjectOptions::CurrentProjectOptions();
    // Without a downloader or project options the answer is no, so the flag can be asked early
    // without failing.
    if (!downloader || !options) return false;
    // Goes through the project's whole content, not the visible list, so a game hidden from the
    // list can turn the flag on too. The first match ends the search.
    for (const auto& info : options->AllContentInfo())
        if (auto item = info ? downloader->GetDownloadItem(info->SubmoduleName()) : nullptr;
            item && CanBeFetched(*item))
            return true;
    return false;
}

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterContentModels() {
    // Lets view templates create both types. Because of the && the second is registered only if
    // the first registration returns true.
    VumoStore::ViewTemplate::RegisterComponent<PipkinProjectContentModelDataProvider>() &&
        VumoStore::ViewTemplate::RegisterComponent<DownloadableContentFeatureFlag>();
}

} // namespace VumoParentsArea
