// PlayAssetDeliveryAdaptor: polling the store library's pack or bundle request.
#include "framework/core/AssetBundles/PlayAssetDeliveryAdaptor.h"

#include "engine/core/Debug.h"

namespace VumoCore::AssetBundles {

// Fetches a bundle, or just its pack, through Play Asset Delivery. Create puts Run on the loader;
// Run notes whether the pack is already on the device, makes one request, polls it once a frame
// and turns the outcome into error, progress and bundle. The request sits in a member shared with
// Dispose, which cancels through it and resets it; Run reads the same member after each frame to
// learn whether it was disposed.
std::shared_ptr<PlayAssetDeliveryAdaptor> PlayAssetDeliveryAdaptor::Create(const std::string& assetBundleName,
                                                                           bool downloadOnly) {
    auto adaptor = std::shared_ptr<PlayAssetDeliveryAdaptor>(new PlayAssetDeliveryAdaptor());
    adaptor->m_DownloadOnly = downloadOnly;
    adaptor->StartOnLoader(Run(adaptor, assetBundleName, downloadOnly));
    return adaptor;
}

engine::Routine PlayAssetDeliveryAdaptor::Run(std::shared_ptr<PlayAssetDeliveryAdaptor> self, std::string name,
                                              bool downloadOnly) {
    using platform::AssetDeliveryErrorCode;
    self->m_AssetBundle.reset();
    self->m_AssetBundleName = name;
    self->m_Error.clear();
    self->m_KeepWaiting = true;
    // The name is tested first so the library is not asked about an empty one. The answer is taken
    // before the request and not refreshed, so a pack downloaded by this run still counts as not
    // cached.
    self->m_IsCached = !name.empty() && platform::PlayAssetDelivery::IsDownloaded(name);
    if (name.empty()) {
        self->m_KeepWaiting = false;
        self->m_Error = "[PlayAssetDelivery] Missing asset bundle name";
        co_return;
    }
    // One request either way: download-only fetches the pack, otherwise the bundle is fetched and
    // opened. The adaptor holds it in the member of its kind, so that Dispose can cancel it.
    std::shared_ptr<platform::PlayAssetPackRequest> request;
    // Each assignment fills both the member and the local. The bundle request converts to the pack
    // request type, so one polling loop serves both modes.
    if (downloadOnly) request = self->m_AssetPackRequest = platform::PlayAssetDelivery::RetrieveAssetPackAsync(name);
    else request = self->m_AssetBundleRequest = platform::PlayAssetDelivery::RetrieveAssetBundleAsync(name);
    if (request) {
        // Looks at the member, not the local, because the local copy stays non-null after Dispose
        // has reset the member.
        auto held = [&self, downloadOnly] {
            return downloadOnly ? self->m_AssetPackRequest != nullptr : self->m_AssetBundleRequest != nullptr;
        };
        while (held() && !request->IsDone()) {
            self->m_Progress = request->DownloadProgress();
            co_await engine::NextFrame();
        }
        // Without this exit, a disposed run would write results over the state that Dispose has
        // cleared.
        if (!held()) co_return; // disposed meanwhile
        AssetDeliveryErrorCode code = request->Error();
        if (code != AssetDeliveryErrorCode::NoError) {
            std::string codeName(platform::ToString(code));
            engine::Debug::LogError((downloadOnly ? "Couldn't download asset pack " : "Couldn't load bundle ") + name +
                                    " : " + codeName);
            self->m_Progress = -1.0f;
            // Callers get the bare code name; the bundle name appears only in the log line.
            self->m_Error = codeName;
        } else {
            // Read through the member, so it must come before the resets below. In download-only
            // mode the bundle stays null.
            if (!downloadOnly) self->m_AssetBundle = self->m_AssetBundleRequest->AssetBundle();
            self->m_Error.clear();
            self->m_Progress = 1.0f;
        }
        // One of the two is already null; clearing both needs no mode test and leaves a later
        // Dispose nothing to cancel.
        self->m_AssetPackRequest.reset();
        self->m_AssetBundleRequest.reset();
        self->m_KeepWaiting = false;
        co_return;
    }
    // The library gave no request at all: that is a failure, not a success without a bundle.
    self->m_Error = "[PlayAssetDelivery] Could not request asset pack " + name;
    engine::Debug::LogError(self->m_Error);
    self->m_Progress = -1.0f;
    self->m_KeepWaiting = false;
}

void PlayAssetDeliveryAdaptor::Dispose() {
    m_Routine.Stop();
    // The cancel needs the request object, so it precedes the reset; a finished request is just
    // released.
    if (m_AssetPackRequest && !m_AssetPackRequest->IsDone())
        platform::PlayAssetDelivery::AttemptCancel(*m_AssetPackRequest);
    if (m_AssetBundleRequest && !m_AssetBundleRequest->IsDone())
        platform::PlayAssetDelivery::AttemptCancel(*m_AssetBundleRequest);
    m_AssetPackRequest.reset();
    m_AssetBundleRequest.reset();
    ClearState();
}

} // namespace VumoCore::AssetBundles
