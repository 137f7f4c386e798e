// PlayAssetDelivery: the app store's asset-delivery library, by role: whether an asset pack is on
// the device, retrieving a pack or a bundle from a pack as a pollable request (status, download
// progress 0..1, an error code), and attempting to cancel a request. A pack carries the name of the
// bundle it holds. A static facade over one implementation per platform; this build compiles the
// desktop one (PlayAssetDeliveryDesktop.cpp), which serves packs from a local folder.
// Requests are polled on the main thread; an implementation may answer "no request" (null).
#pragma once

#include "platform/Export.h"

#include "engine/core/AssetBundle.h"

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace platform {

enum class AssetDeliveryErrorCode {
    NoError,
    AppUnavailable,
    BundleUnavailable,
    NetworkError,
    AccessDenied,
    InsufficientStorage,
    Canceled,
    InternalError,
};
// The member name ("BundleUnavailable").
PLATFORM_API std::string_view ToString(AssetDeliveryErrorCode code);
// A failed test's message names the value (GoogleTest's printer looks for PrintTo).
inline void PrintTo(AssetDeliveryErrorCode code, std::ostream* os) { *os << ToString(code); }

enum class AssetDeliveryStatus { Pending, Retrieving, Available, Loading, Loaded, Failed };

class PLATFORM_API PlayAssetPackRequest {
public:
    explicit PlayAssetPackRequest(std::string assetPackName) : m_AssetPackName(std::move(assetPackName)) {}
    virtual ~PlayAssetPackRequest() = default;

    const std::string& AssetPackName() const { return m_AssetPackName; }
    bool IsDone() const { return m_IsDone; }
    float DownloadProgress() const { return m_Progress; }
    AssetDeliveryStatus Status() const { return m_Status; }
    AssetDeliveryErrorCode Error() const { return m_Error; }

    // For implementations.
    void SetProgress(float progress) { m_Progress = progress; }
    void SetStatus(AssetDeliveryStatus status) { m_Status = status; }
    void Finish(AssetDeliveryErrorCode error);

private:
    std::string m_AssetPackName;
    bool m_IsDone = false;
    float m_Progress = 0.0f;
    AssetDeliveryStatus m_Status = AssetDeliveryStatus::Pending;
    AssetDeliveryErrorCode m_Error = AssetDeliveryErrorCode::NoError;
};

class PLATFORM_API PlayAssetBundleRequest : public PlayAssetPackRequest {
public:
    using PlayAssetPackRequest::PlayAssetPackRequest;
    // The loaded bundle once done without error.
    engine::Ref<engine::AssetBundle> AssetBundle() const { return m_AssetBundle; }
    void SetAssetBundle(engine::Ref<engine::AssetBundle> bundle) { m_AssetBundle = std::move(bundle); }

private:
    engine::Ref<engine::AssetBundle> m_AssetBundle;
};

class PLATFORM_API IPlayAssetDelivery {
public:
    virtual ~IPlayAssetDelivery() = default;
    virtual bool IsDownloaded(const std::string& assetPackName) = 0;
    virtual std::shared_ptr<PlayAssetPackRequest> RetrieveAssetPackAsync(const std::string& assetPackName) = 0;
    virtual std::shared_ptr<PlayAssetBundleRequest> RetrieveAssetBundleAsync(const std::string& assetBundleName) = 0;
    virtual void AttemptCancel(PlayAssetPackRequest& request) = 0;
};

class PLATFORM_API PlayAssetDelivery {
public:
    static bool IsDownloaded(const std::string& assetPackName);
    static std::shared_ptr<PlayAssetPackRequest> RetrieveAssetPackAsync(const std::string& assetPackName);
    static std::shared_ptr<PlayAssetBundleRequest> RetrieveAssetBundleAsync(const std::string& assetBundleName);
    static void AttemptCancel(PlayAssetPackRequest& request);
    // Replaces the implementation (tests script one); null restores the platform's own.
    static void SetImplementation(std::shared_ptr<IPlayAssetDelivery> implementation);
};

// Defined by the one implementation file the build compiles.
std::shared_ptr<IPlayAssetDelivery> MakePlatformPlayAssetDelivery();

} // namespace platform
