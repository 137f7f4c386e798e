// PlayAssetDelivery facade and the request's shared behaviour.
#include "platform/PlayAssetDelivery.h"
#include "engine/io/ProcessState.h"

namespace platform {

// The views point at string literals, so they stay valid for the life of the process.
std::string_view ToString(AssetDeliveryErrorCode code) {
    switch (code) {
    case AssetDeliveryErrorCode::NoError: return "NoError";
    case AssetDeliveryErrorCode::AppUnavailable: return "AppUnavailable";
    case AssetDeliveryErrorCode::BundleUnavailable: return "BundleUnavailable";
    case AssetDeliveryErrorCode::NetworkError: return "NetworkError";
    case AssetDeliveryErrorCode::AccessDenied: return "AccessDenied";
    case AssetDeliveryErrorCode::InsufficientStorage: return "InsufficientStorage";
    case AssetDeliveryErrorCode::Canceled: return "Canceled";
    case AssetDeliveryErrorCode::InternalError: return "InternalError";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an integer; it
    // reads as an internal error.
    return "InternalError";
}

// The first result wins. After Finish(Canceled), a late Finish(NoError) returns at once, and the
// request keeps the Canceled error and the Failed status.
void PlayAssetPackRequest::Finish(AssetDeliveryErrorCode error) {
    if (m_IsDone) return;
    m_IsDone = true;
    m_Error = error;
    if (error == AssetDeliveryErrorCode::NoError) {
        // Success fills the progress but leaves m_Status as it was, so whoever finishes the
        // request sets the matching status itself. A failure does the reverse: it sets the status
        // and keeps the progress reached.
        m_Progress = 1.0f;
    } else {
        m_Status = AssetDeliveryStatus::Failed;
    }
}

namespace {
// Built at the first call rather than at static initialisation, and again after the slot was set
// to null.
std::shared_ptr<IPlayAssetDelivery>& CurrentPlayAssetDelivery() {
    static auto* current = new std::shared_ptr<IPlayAssetDelivery>();
    if (!*current) *current = MakePlatformPlayAssetDelivery();
    return *current;
}
} // namespace

bool PlayAssetDelivery::IsDownloaded(const std::string& assetPackName) {
    return CurrentPlayAssetDelivery()->IsDownloaded(assetPackName);
}

std::shared_ptr<PlayAssetPackRequest> PlayAssetDelivery::RetrieveAssetPackAsync(const std::string& assetPackName) {
    return CurrentPlayAssetDelivery()->RetrieveAssetPackAsync(assetPackName);
}

std::shared_ptr<PlayAssetBundleRequest> PlayAssetDelivery::RetrieveAssetBundleAsync(
    const std::string& assetBundleName) {
    return CurrentPlayAssetDelivery()->RetrieveAssetBundleAsync(assetBundleName);
}

// Takes the request by reference and leaves the outcome to the implementation; the facade keeps no
// record of requests.
void PlayAssetDelivery::AttemptCancel(PlayAssetPackRequest& request) {
    CurrentPlayAssetDelivery()->AttemptCancel(request);
}

void PlayAssetDelivery::SetImplementation(std::shared_ptr<IPlayAssetDelivery> implementation) {
    CurrentPlayAssetDelivery() = std::move(implementation);
}

} // namespace platform

namespace {
// The callback releases the slot's pointer; an implementation still shared elsewhere lives on
// until its last owner lets go.
const bool kPlayAssetDeliveryReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "platform: asset-pack delivery",
                                   [] { platform::PlayAssetDelivery::SetImplementation(nullptr); });
} // namespace
