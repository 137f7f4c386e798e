// AssetBundleMap: catalogue reading, the remote-channel preferences with the region steering, and
// the adaptor choice.
#include "framework/core/AssetBundles/AssetBundleMap.h"

#include "framework/core/AssetBundles/CloudContentDeliveryAdaptor.h"
#include "framework/core/AssetBundles/HostedAssetBundleAdaptor.h"
#include "framework/core/AssetBundles/HostedAssetBundleOrCloudContentDeliveryAdaptor.h"
#include "framework/core/AssetBundles/LowDiskSpaceAssetBundleAdaptor.h"
#include "framework/core/AssetBundles/OnDemandResourcesAdaptor.h"
#include "framework/core/AssetBundles/PlayAssetDeliveryAdaptor.h"
#include "framework/core/AssetBundles/StreamingAssetsAdaptor.h"
#include "framework/core/DownloadRegion/DownloadRegionService.h"
#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"

#include <stdexcept>

namespace VumoCore::AssetBundles {

namespace {

// Replace and ResetForTesting change the pointer inside, while the holder itself is not deleted
// and so runs no destructor at process exit.
std::unique_ptr<AssetBundleMap>& HeldAssetBundleMap() {
    static auto* held = new std::unique_ptr<AssetBundleMap>();
    return *held;
}

// The region handler's subscription, so a test that drops the map can drop it too.
struct Subscription {
    // Kept next to the handler because the handler must be removed from the same service it was
    // added to.
    engine::Ref<DownloadRegion::DownloadRegionService> service;
    engine::Delegate<void(DownloadRegion::DownloadRegionOperation&)> handler;
};
Subscription& RegionSubscription() {
    static auto* s = new Subscription();
    return *s;
}

bool Holds(const AdaptorTypeSet& set, AssetBundleAdaptorType type) { return set.count(type) != 0; }
bool HoldsBothRemote(const AdaptorTypeSet& set) {
    return Holds(set, AssetBundleAdaptorType::CloudContentDelivery) &&
           Holds(set, AssetBundleAdaptorType::HostedAssetBundle);
}
// The set is ordered by number, so {HostedAssetBundle 3, CloudContentDelivery 4} gives
// HostedAssetBundle. An empty set gives Unknown instead of reading past its end.
AssetBundleAdaptorType First(const AdaptorTypeSet& set) {
    return set.empty() ? AssetBundleAdaptorType::Unknown : *set.begin();
}

// Writes the preference without needing a map object, so the static region handler and the adaptor
// callback can use it. CloudContentDelivery, for instance, is stored as 4.
void StoreAuto(AssetBundleAdaptorType type) {
    engine::PlayerPrefs::SetInt(AssetBundleMap::AutoRemoteAdaptorTypeKey, static_cast<int>(type));
}

void LogChoice(const std::string& name, const std::string& reason) {
    engine::Debug::Log("[AssetBundleMap] CreateAdaptor-> AssetBundle " + name + reason);
}

} // namespace

AssetBundleMap& AssetBundleMap::Instance() {
    auto& held = HeldAssetBundleMap();
    // The held pointer is set only after the new map's constructor has finished. Code that runs
    // inside Initialize must therefore not call Instance, which would find the pointer empty and
    // start building again.
    if (!held) held = LoadFromResourcesOrDefault();
    return *held;
}

AssetBundleMap& AssetBundleMap::Replace(std::unique_ptr<AssetBundleMap> map) {
    auto& held = HeldAssetBundleMap();
    // The map in use is destroyed here, so references to it and entry pointers taken from it must
    // not be kept across this call. A null argument puts an empty map in place.
    held = map ? std::move(map) : std::make_unique<AssetBundleMap>();
    return *held;
}

std::unique_ptr<AssetBundleMap> AssetBundleMap::LoadFromResourcesOrDefault() {
    auto text = engine::Resources::Load<engine::TextAsset>(ResourceName);
    if (text) {
        try {
            // Broken JSON text and the exceptions FromJson raises for a bad structure both end in
            // the catch below. An unreadable catalogue therefore logs an error and then the
            // warning, a missing one only the warning.
            return FromJson(nlohmann::json::parse(text->text()));
        } catch (const std::exception&) {
            engine::Debug::LogError(std::string("[AssetBundleMap] Could not parse file ") + ResourceName +
                                    " from resources.");
        }
    }
    engine::Debug::LogWarning("[AssetBundleMap] Could not load map. Using default empty map.");
    return std::make_unique<AssetBundleMap>();
}

// Even an empty map writes to the preferences: with no supported channel, Initialize stores
// Unknown (0) as the automatic choice.
AssetBundleMap::AssetBundleMap() { Initialize(); }

AssetBundleMap::AssetBundleMap(AdaptorTypeSet supportedRemoteAdaptorTypes, std::vector<AssetBundleMetadata> entries)
    : m_SupportedRemoteAdaptorTypes(std::move(supportedRemoteAdaptorTypes)) {
    for (auto& entry : entries) {
        // One repeated name rejects the whole list. For the built-in catalogue that means
        // LoadFromResourcesOrDefault falls back to an empty map.
        if (m_AssetBundleNamesToMetadata.count(entry.Name()))
            throw std::runtime_error("asset bundle " + entry.Name() + " is listed twice");
        // The size before the push is the index the entry is about to get, 0 for the first.
        // Indexes stay right when the vector grows and moves its elements, which pointers would
        // not. The name has to be read before the entry is moved from.
        m_AssetBundleNamesToMetadata.emplace(entry.Name(), m_Entries.size());
        m_Entries.push_back(std::move(entry));
    }
    Initialize();
}

std::unique_ptr<AssetBundleMap> AssetBundleMap::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("the catalogue must be a JSON object");
    std::vector<std::string> remoteNames;
    // Items that are not strings are skipped without an error, so they do not make the catalogue
    // unreadable.
    for (const auto& item : VumoCore::internal::ArrayField(json, "remoteAdaptorTypes"))
        if (item.is_string()) remoteNames.push_back(item.get<std::string>());
    std::vector<AssetBundleMetadata> entries;
    for (const auto& record : VumoCore::internal::ArrayField(json, "assetBundles"))
        entries.push_back(AssetBundleMetadata::FromRecord(record));
    return std::make_unique<AssetBundleMap>(AssetBundleMetadata::GetAdaptorTypesFromStrings(remoteNames),
                                            std::move(entries));
}

AssetBundleMap::~AssetBundleMap() = default;

void AssetBundleMap::Initialize() {
    // Without both web channels the region check has nothing to decide, so the lowest-numbered
    // supported channel is stored at once and no handler is added. {OnDemandResources 2,
    // CloudContentDelivery 4} stores 2.
    if (!HoldsBothRemote(m_SupportedRemoteAdaptorTypes)) {
        SetAutoRemoteAdaptorType(First(m_SupportedRemoteAdaptorTypes));
        return;
    }
    auto service = DownloadRegion::DownloadRegionService::Instance();
    // With no service the automatic choice stays as it was last stored.
    if (!service) return;
    // The handler captures this copy and not the map, because it stays subscribed after the map
    // may have been replaced.
    AdaptorTypeSet supported = m_SupportedRemoteAdaptorTypes;
    auto operation = service->DownloadRegionOperation();
    // A check that has already finished is applied right away. The subscription below covers
    // completions that come later.
    if (operation && operation->Status() == DownloadRegion::OperationStatus::Complete)
        OnDownloadRegionOperationComplete(supported, *operation);
    auto& subscription = RegionSubscription();
    // Removes the handler an earlier map left behind. Otherwise both would run on a completion,
    // each with its own set of channels.
    if (subscription.service && subscription.handler)
        subscription.service->OnDownloadRegionOperationCompleteAction.Remove(subscription.handler);
    subscription.service = service;
    // The delegate is stored first and then added from the store, so the next Initialize or
    // ResetForTesting has it at hand for Remove.
    subscription.handler = [supported](DownloadRegion::DownloadRegionOperation& op) {
        OnDownloadRegionOperationComplete(supported, op);
    };
    service->OnDownloadRegionOperationCompleteAction.Add(subscription.handler);
}

void AssetBundleMap::OnDownloadRegionOperationComplete(const AdaptorTypeSet& supported,
                                                       DownloadRegion::DownloadRegionOperation& op) {
    if (!HoldsBothRemote(supported)) {
        StoreAuto(First(supported));
        return;
    }
    // A restricted region overrides whatever was stored, including an earlier HostedAssetBundle.
    if (op.Result() == DownloadRegion::DownloadRegion::Restricted) {
        StoreAuto(AssetBundleAdaptorType::CloudContentDelivery);
        return;
    }
    // Other results only fill a gap: 0, or a number outside the enumeration, becomes
    // HostedAssetBundle (3). A stored 4 stays, so a switch to CloudContentDelivery after a hosted
    // error survives later region checks.
    const auto current = AdaptorTypeFromInt(engine::PlayerPrefs::GetInt(AutoRemoteAdaptorTypeKey, 0));
    if (current == AssetBundleAdaptorType::Unknown) StoreAuto(AssetBundleAdaptorType::HostedAssetBundle);
}

const AssetBundleMetadata* AssetBundleMap::GetAssetBundleMetadata(const std::string& name) const {
    auto it = m_AssetBundleNamesToMetadata.find(name);
    // The pointer leads into m_Entries, which no method changes after construction, so it is good
    // for as long as the map lives.
    return it == m_AssetBundleNamesToMetadata.end() ? nullptr : &m_Entries[it->second];
}

AdaptorTypeSet AssetBundleMap::GetSupportedAdaptorTypes(const std::string& name) const {
    const AssetBundleMetadata* entry = GetAssetBundleMetadata(name);
    if (!entry) {
        engine::Debug::LogWarning("[AssetBundleMap] No information found for asset bundle " + name + ".");
        return {};
    }
    return entry->AdaptorTypes();
}

std::int64_t AssetBundleMap::GetFileSize(const std::string& name) const {
    const AssetBundleMetadata* entry = GetAssetBundleMetadata(name);
    if (!entry) {
        engine::Debug::LogWarning("[AssetBundleMap] Asset bundle " + name + " was not found, no size can be returned.");
        return UnknownFileSize;
    }
    return entry->Size();
}

engine::Hash128 AssetBundleMap::GetAssetBundleHash(const std::string& name) const {
    const AssetBundleMetadata* entry = GetAssetBundleMetadata(name);
    return entry ? entry->Hash() : engine::Hash128();
}

// Says whether the bundle may have to be downloaded after installation. PlayAssetDelivery can
// count here, unlike in AssetBundleAdaptorTypeExtensions::IsRemote, and a name not in the map
// gives false.
bool AssetBundleMap::IsRemote(const std::string& name) const {
    const AssetBundleMetadata* entry = GetAssetBundleMetadata(name);
    if (!entry) return false;
    const auto& types = entry->AdaptorTypes();
    // Either web channel is enough, even for a bundle that also lists StreamingAssets or is marked
    // for install-time delivery.
    if (Holds(types, AssetBundleAdaptorType::CloudContentDelivery) ||
        Holds(types, AssetBundleAdaptorType::HostedAssetBundle))
        return true;
    return (Holds(types, AssetBundleAdaptorType::OnDemandResources) ||
            Holds(types, AssetBundleAdaptorType::PlayAssetDelivery)) &&
           !entry->InstallTimeDelivery();
}

bool AssetBundleMap::UseAutoRemoteAdaptorType() const {
    // The default of 1 makes the automatic choice apply until it has been switched off.
    return engine::PlayerPrefs::GetInt(UseAutoRemoteAdaptorTypeKey, 1) != 0;
}

void AssetBundleMap::SetUseAutoRemoteAdaptorType(bool value) {
    engine::PlayerPrefs::SetInt(UseAutoRemoteAdaptorTypeKey, value ? 1 : 0);
}

AssetBundleAdaptorType AssetBundleMap::CustomRemoteAdaptorType() const {
    return AdaptorTypeFromInt(engine::PlayerPrefs::GetInt(CustomRemoteAdaptorTypeKey, 0));
}

void AssetBundleMap::SetCustomRemoteAdaptorType(AssetBundleAdaptorType type) {
    // Unknown goes through the same test, so it is refused as well unless the supported set lists
    // it. The channel stored before then stays in force.
    if (!Holds(m_SupportedRemoteAdaptorTypes, type)) {
        engine::Debug::LogError("[AssetBundleMap] Cannot set custom remote adaptor as " + ToString(type) +
                                ", as it is not supported in current build.");
        return;
    }
    engine::PlayerPrefs::SetInt(CustomRemoteAdaptorTypeKey, static_cast<int>(type));
}

AssetBundleAdaptorType AssetBundleMap::AutoRemoteAdaptorType() const {
    return AdaptorTypeFromInt(engine::PlayerPrefs::GetInt(AutoRemoteAdaptorTypeKey, 0));
}

// Unlike the choice by hand, this is not checked against the supported channels. Initialize relies
// on that to store Unknown for an empty set.
void AssetBundleMap::SetAutoRemoteAdaptorType(AssetBundleAdaptorType type) { StoreAuto(type); }

AssetBundleAdaptorType AssetBundleMap::CurrentRemoteAdaptorType() const {
    return UseAutoRemoteAdaptorType() ? AutoRemoteAdaptorType() : CustomRemoteAdaptorType();
}

// The rules run from most to least specific and the first match wins: a single channel, packaged
// files, install-time packs, both web channels under automatic choice, the current remote channel,
// then the lowest-numbered one. Moving a rule changes which channel a bundle with several of them
// gets.
std::shared_ptr<IAssetBundleAdaptor> AssetBundleMap::CreateAdaptor(const std::string& name, bool downloadOnly,
                                                                   GetAssetTagFunc getAssetTagFunc) {
    const AssetBundleMetadata* entry = GetAssetBundleMetadata(name);
    // For an unknown name this logs a warning and returns an empty set; the check below then logs
    // the error and gives up.
    AdaptorTypeSet types = GetSupportedAdaptorTypes(name);
    if (!entry) {
        engine::Debug::LogError("[AssetBundleMap] Could not find metadata for asset bundle " + name);
        return nullptr;
    }
    AssetBundleAdaptorType chosen = AssetBundleAdaptorType::Unknown;
    // The only channel is taken even when the preferences name another one.
    if (types.size() == 1) {
        chosen = *types.begin();
        LogChoice(name, " - Found single adaptor type " + ToString(chosen));
    } else if (Holds(types, AssetBundleAdaptorType::StreamingAssets)) {
        chosen = AssetBundleAdaptorType::StreamingAssets;
        LogChoice(name, " - Use streaming asset adaptor as it is supported");
    } else if (entry->InstallTimeDelivery() && Holds(types, AssetBundleAdaptorType::PlayAssetDelivery)) {
        chosen = AssetBundleAdaptorType::PlayAssetDelivery;
        LogChoice(name, " - Use PlayAssetDelivery as it is supported (install-time)");
    } else if (UseAutoRemoteAdaptorType() && HoldsBothRemote(types)) {
        // Only a stored CloudContentDelivery skips the combined adaptor, so a preference still at
        // Unknown takes it too.
        if (CurrentRemoteAdaptorType() != AssetBundleAdaptorType::CloudContentDelivery) {
            LogChoice(name, " - Use hosted asset bundle or cloud content delivery, by download region");
            auto combined = HostedAssetBundleOrCloudContentDeliveryAdaptor::Create(
                *entry, downloadOnly, [](HostedAssetBundleOrCloudContentDeliveryAdaptor& adaptor) {
                    // An error counts only while the adaptor is still on the hosted channel.
                    // Storing 4 then sends later automatic requests for bundles with both channels
                    // straight to CloudContentDelivery. The callback captures nothing, so it does
                    // not depend on this map staying alive.
                    if (!adaptor.error().empty() &&
                        adaptor.adaptorType() == AssetBundleAdaptorType::HostedAssetBundle) {
                        engine::Debug::Log("[AssetBundleMap] HAB error: " + adaptor.error() + ", will switch to CCD.");
                        StoreAuto(AssetBundleAdaptorType::CloudContentDelivery);
                    }
                });
            return std::make_shared<LowDiskSpaceAssetBundleAdaptor>(combined);
        }
        chosen = AssetBundleAdaptorType::CloudContentDelivery;
        // Reached with a current channel the bundle also lists: {OnDemandResources 2,
        // HostedAssetBundle 3}, with 3 chosen by hand, gives 3.
        LogChoice(name, " - Force Cloud Content Delivery");
    } else if (CurrentRemoteAdaptorType() != AssetBundleAdaptorType::Unknown &&
               Holds(types, CurrentRemoteAdaptorType())) {
        chosen = CurrentRemoteAdaptorType();
        LogChoice(name, " - Use current remote adaptor type.");
    } else {
        // The current channel is unset or not one of the bundle's. {HostedAssetBundle 3,
        // PlayAssetDelivery 5} with 4 current gives 3. An empty set gives Unknown, for which
        // CreateAdaptorOfType returns null.
        chosen = First(types);
        LogChoice(name, " - Use any adaptor supported by our asset.");
    }
    return CreateAdaptorOfType(chosen, name, downloadOnly, std::move(getAssetTagFunc));
}

// Turns a channel into its adaptor. The two web channels are built from the whole catalogue entry,
// the others from the bundle name.
std::shared_ptr<IAssetBundleAdaptor> AssetBundleMap::CreateAdaptorOfType(AssetBundleAdaptorType type,
                                                                         const std::string& name, bool downloadOnly,
                                                                         GetAssetTagFunc getAssetTagFunc) {
    engine::Debug::Log("[VumoCore.AssetBundles] Creating an adaptor type [" + ToString(type) +
                       "] for asset bundle: " + name);
    const AssetBundleMetadata* entry = GetAssetBundleMetadata(name);
    switch (type) {
    case AssetBundleAdaptorType::StreamingAssets:
        // The one channel without the low-disk wrapper: its file is already among the app's
        // packaged assets.
        return StreamingAssetsAdaptor::Create(name, {engine::Paths::streamingAssetsPath().string()}, downloadOnly);
    case AssetBundleAdaptorType::OnDemandResources:
        return std::make_shared<LowDiskSpaceAssetBundleAdaptor>(
            OnDemandResourcesAdaptor::Create(name, downloadOnly, std::move(getAssetTagFunc)));
    case AssetBundleAdaptorType::HostedAssetBundle:
        if (!entry) return nullptr;
        return std::make_shared<LowDiskSpaceAssetBundleAdaptor>(HostedAssetBundleAdaptor::Create(*entry, downloadOnly));
    case AssetBundleAdaptorType::CloudContentDelivery:
        if (!entry) return nullptr;
        return std::make_shared<LowDiskSpaceAssetBundleAdaptor>(
            CloudContentDeliveryAdaptor::Create(*entry, downloadOnly));
    case AssetBundleAdaptorType::PlayAssetDelivery:
        return std::make_shared<LowDiskSpaceAssetBundleAdaptor>(PlayAssetDeliveryAdaptor::Create(name, downloadOnly));
    // Listed by name in place of a default, so compilers that check switches over enumerations can
    // point out a new member with no case.
    case AssetBundleAdaptorType::Unknown: break;
    }
    return nullptr;
}

nlohmann::ordered_json AssetBundleMap::ToJson() const {
    // The ordered JSON type keeps fields in the order they are added, and both names match those
    // FromJson reads.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["remoteAdaptorTypes"] = AssetBundleMetadata::GetStringsFromAdaptorTypes(m_SupportedRemoteAdaptorTypes);
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const auto& entry : m_Entries) records.push_back(entry.ToJson());
    j["assetBundles"] = std::move(records);
    return j;
}

// An indent of 4 puts fields on their own lines, while -1 writes everything on one line.
std::string AssetBundleMap::ToJsonString(bool prettyPrint) const { return ToJson().dump(prettyPrint ? 4 : -1); }

// The handler is removed before the map is dropped, so a region check finishing later cannot write
// the preference through it. The stored preferences themselves are not cleared here.
void AssetBundleMap::ResetForTesting() {
    auto& subscription = RegionSubscription();
    if (subscription.service && subscription.handler)
        subscription.service->OnDownloadRegionOperationCompleteAction.Remove(subscription.handler);
    subscription = {};
    HeldAssetBundleMap().reset();
}

} // namespace VumoCore::AssetBundles

namespace {
// Registered while the program's static objects are initialised. The constant exists only to make
// that call happen, and nothing reads its value.
const bool kAssetBundleMapReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: asset-bundle map",
                                   [] { VumoCore::AssetBundles::AssetBundleMap::ResetForTesting(); });
} // namespace
