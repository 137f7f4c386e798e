// PipkinDownloaderSetup: the games' registration; the adaptor; the mock preferences.
#include "hosting/downloader/PipkinDownloaderSetup.h"

#include "hosting/downloader/AssetBundleDownloadOperations.h"
#include "hosting/downloader/AssetHostSettings.h"
#include "hosting/downloader/DownloadState.h"
#include "hosting/downloader/Downloader.h"
#include "hosting/downloader/DownloaderAdaptor.h"
#include "hosting/project/DownloadSettings.h"
#include "hosting/project/ProjectOptions.h"
#include "hosting/utils/DebugContext.h"

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"

#include <imgui.h>

namespace PipkinBundle::App::ContentDownloader {

using PipkinApp::Content::AssetBundlesContentInfo;
using PipkinApp::Project::BundleProjectOptions;
using PipkinApp::Project::ProjectOptions;

// Connects the app to the shared content downloader at start-up and serves lookups and developer
// tools on top of it. OnLoad installs the adaptor factory, hands the bundle names to
// AssetHostSettings, and ends in InitializeDownloader, which registers the items before it
// schedules the refresh. The submodule name ties the parts together: items are registered under it
// and GetDownloadItem later searches by it. The adaptor holds no state; it forwards to app
// settings or makes a new operation. The mock values written here live in PlayerPrefs, and the
// developer page reads the current items whenever it is drawn.
void PipkinDownloaderSetup::OnLoad() {
    static const VumoContentDownloader::Internal::DownloaderAdaptor::Factory factory = [] {
        return std::make_shared<PipkinDownloaderAdaptor>();
    };
    // DownloaderAdaptor yields no adaptor while its factory is unset, so this assignment comes
    // before the downloader is first requested below.
    VumoContentDownloader::Internal::DownloaderAdaptor::CreateAdaptorImpl() = factory;
    AssetHostSettings::Apply(AllContentAssetBundleNames());
    InitializeDownloader();
}

void PipkinDownloaderSetup::InitializeDownloader() {
    AddContentToDownloader();
    if (auto downloader = VumoContentDownloader::Downloader::Instance()) downloader->RefreshAllAfterDelay(5);
}

// Gives two names per bundle-backed entry, resource before scene, so two games yield four names.
// Other kinds of content are passed over without a log line; the list is empty when the current
// options are not BundleProjectOptions.
std::vector<std::string> PipkinDownloaderSetup::AllContentAssetBundleNames() {
    std::vector<std::string> names;
    auto options = ProjectOptions::CurrentProjectOptions().As<BundleProjectOptions>();
    if (!options) return names;
    for (const auto& info : options->AllContentInfo())
        if (auto bundles = info.As<AssetBundlesContentInfo>()) {
            names.push_back(bundles->ResourceAssetBundleName());
            names.push_back(bundles->SceneAssetBundleName());
        }
    return names;
}

// Running this again adds no duplicates, because CreateDownloadItem returns the existing item for
// a known identifier. That item also keeps its first downloadable, so changed bundle names would
// not reach it.
void PipkinDownloaderSetup::AddContentToDownloader() {
    auto options = ProjectOptions::CurrentProjectOptions().As<BundleProjectOptions>();
    if (!options) return;
    auto downloader = VumoContentDownloader::Downloader::Instance();
    if (!downloader) return;
    for (const auto& info : options->AllContentInfo()) {
        auto bundles = info.As<AssetBundlesContentInfo>();
        if (!bundles) {
            // One unsupported entry is logged and skipped so that the remaining games still get
            // registered; a null entry is logged with an empty name.
            engine::Debug::LogError("Content not supported for download " + (info ? info->SubmoduleName() : ""));
            continue;
        }
        downloader->CreateDownloadItem(
            std::make_shared<VumoContentDownloader::Internal::AssetBundles::AssetBundleDownloadable>(
                bundles->SubmoduleName(),
                std::vector<std::string>{bundles->ResourceAssetBundleName(), bundles->SceneAssetBundleName()}));
    }
}

engine::Ref<engine::GameObject> PipkinDownloaderAdaptor::DebugContext() {
    return PipkinBundle::Utils::DebugContext::Pipkin();
}

// Asks the setting on every call and caches nothing here, so a changed preference counts from the
// next query.
bool PipkinDownloaderAdaptor::DownloadViaWiFiOnly() {
    return PipkinApp::Content::DownloadSettings::DownloadViaWifiOnly();
}

std::shared_ptr<VumoContentDownloader::IDownloadReachabilityOperation> PipkinDownloaderAdaptor::
    CreateDownloadReachabilityYieldInstruction(const engine::Ref<engine::Component>& host) {
    return std::make_shared<PipkinDownloadReachabilityOperation>(host);
}

// Works only while the key matches the identifier given to AssetBundleDownloadable in
// AddContentToDownloader; change both together.
std::shared_ptr<VumoContentDownloader::IDownloadItem> IDownloaderExtensions::GetDownloadItem(
    const VumoContentDownloader::IDownloader& downloader, const PipkinApp::Content::ContentInfo& contentInfo) {
    return downloader.GetDownloadItem(contentInfo.SubmoduleName());
}

} // namespace PipkinBundle::App::ContentDownloader

namespace VumoContentDownloader::Internal::Mock {

namespace {
// These strings are the storage keys themselves, so renaming one makes its getter fall back to the
// default and ignore a value saved earlier.
constexpr const char* kMocking = "VumoContentDownloader.Internal.Mock.IsMockingEnabled";
constexpr const char* kTime = "VumoContentDownloader.Internal.Mock.DownloadTime";
constexpr const char* kReachable = "VumoContentDownloader.Internal.Mock.IsDownloadReachable";
constexpr const char* kWifi = "VumoContentDownloader.Internal.Mock.IsDownloadViaWifiOnly";
constexpr const char* kDisk = "VumoContentDownloader.Internal.Mock.IsDiskSpaceInsufficient";
} // namespace

void DownloaderMockUtil::SetIsMockingEnabled(bool value) { engine::PlayerPrefs::SetInt(kMocking, value ? 1 : 0); }
int DownloaderMockUtil::DownloadTime() { return engine::PlayerPrefs::GetInt(kTime, 5); }
void DownloaderMockUtil::SetDownloadTime(int seconds) { engine::PlayerPrefs::SetInt(kTime, seconds); }
// Flags are stored as 1 or 0, and any other stored number reads as false. Unset, this one and the
// Wi-Fi flag read as true, while the disk flag reads as false.
bool DownloaderMockUtil::IsDownloadReachable() { return engine::PlayerPrefs::GetInt(kReachable, 1) == 1; }
void DownloaderMockUtil::SetIsDownloadReachable(bool value) { engine::PlayerPrefs::SetInt(kReachable, value ? 1 : 0); }
bool DownloaderMockUtil::IsDownloadViaWifiOnly() { return engine::PlayerPrefs::GetInt(kWifi, 1) == 1; }
void DownloaderMockUtil::SetIsDownloadViaWifiOnly(bool value) { engine::PlayerPrefs::SetInt(kWifi, value ? 1 : 0); }
bool DownloaderMockUtil::IsDiskSpaceInsufficient() { return engine::PlayerPrefs::GetInt(kDisk, 0) == 1; }
void DownloaderMockUtil::SetIsDiskSpaceInsufficient(bool value) { engine::PlayerPrefs::SetInt(kDisk, value ? 1 : 0); }

} // namespace VumoContentDownloader::Internal::Mock

namespace VumoContentDownloader::Internal {

int DownloaderDevUI::AddDeveloperPage() {
    if (!engine::DeveloperGui::enabled()) return -1;
    // The lambda looks the downloader up on each draw and captures nothing, so the page can be
    // added before a downloader exists.
    return engine::DeveloperPages::Add("Downloads", [] {
        auto downloader = Downloader::ExistingInstance();
        if (!downloader) {
            ImGui::TextUnformatted("No downloader.");
            return;
        }
        // The list is returned by value, so the buttons below act on items while the loop walks
        // its own copy.
        for (const auto& item : downloader->GetAllDownloadItems()) {
            if (!item || !item->Downloadable()) continue;
            // Identifier() returns a temporary; binding it to a const reference keeps it, and the
            // c_str() pointers taken from it, valid for the whole row.
            const std::string& id = item->Downloadable()->Identifier();
            // Each row has buttons with the same labels, and the pushed identifier keeps their
            // ImGui ids apart. The skip above comes before the push, so every push meets its
            // PopID.
            ImGui::PushID(id.c_str());
            // The cast cuts off the fraction: progress 0.999 shows as 99%, and 100% appears only
            // once progress reaches 1.
            ImGui::Text("%-8s %-11s %3d%%  %d MB  %s", id.c_str(), ToString(item->State()),
                        static_cast<int>(item->DownloadProgress() * 100.0f), item->Downloadable()->GetDownloadSize(),
                        item->Error() == DownloadError::None ? "" : ToString(item->Error()));
            ImGui::SameLine();
            if (ImGui::SmallButton("Get")) item->RequestDownload("Developer");
            ImGui::SameLine();
            if (ImGui::SmallButton("Stop")) item->CancelDownload(false);
            ImGui::SameLine();
            if (ImGui::SmallButton("Check")) item->RequestRefresh();
            ImGui::SameLine();
            if (ImGui::SmallButton("Remove")) item->RemoveDownload(0);
            ImGui::PopID();
        }
    });
}

} // namespace VumoContentDownloader::Internal
