// StreamingAssetsAdaptor: the engine's asynchronous load of the packaged file, polled once per frame.
#include "framework/core/AssetBundles/StreamingAssetsAdaptor.h"

#include "framework/core/Exceptions.h"

#include "engine/core/Debug.h"

namespace VumoCore::AssetBundles {

// Loads a packaged bundle file through the engine's asynchronous request, or finishes without
// touching the file when only a download was asked for. Create checks its arguments and starts Run
// on the loader; Run then publishes bundle, error, progress and wait flag on the adaptor that
// callers poll.
std::shared_ptr<StreamingAssetsAdaptor> StreamingAssetsAdaptor::Create(const std::string& assetBundleName,
                                                                       const StreamingAssetsAdaptorOptions& options,
                                                                       bool downloadOnly) {
    if (assetBundleName.empty()) throw ArgumentNullException("assetBundleName");
    if (options.StreamingAssetsPath.empty()) throw ArgumentNullException("options.StreamingAssetsPath");
    auto adaptor = std::shared_ptr<StreamingAssetsAdaptor>(new StreamingAssetsAdaptor());
    adaptor->m_DownloadOnly = downloadOnly;
    adaptor->StartOnLoader(Run(adaptor, assetBundleName, options, downloadOnly));
    return adaptor;
}

StreamingAssetsAdaptor::~StreamingAssetsAdaptor() = default;

// Holds the adaptor by shared pointer and the other arguments by value, because the coroutine
// outlives the call that started it and references could dangle.
engine::Routine StreamingAssetsAdaptor::Run(std::shared_ptr<StreamingAssetsAdaptor> self, std::string name,
                                            StreamingAssetsAdaptorOptions options, bool downloadOnly) {
    self->m_AssetBundle.reset();
    self->m_AssetBundleName = name;
    self->m_Error.clear();
    self->m_KeepWaiting = true;
    if (downloadOnly) {
        engine::Debug::Log("[StreamingAssetsAdaptor] Bundle loading skipped : " + name);
        self->m_KeepWaiting = false;
        self->m_Progress = 1.0f;
        co_return;
    }
    engine::Debug::Log("[StreamingAssetsAdaptor] Load asset bundle : " + name);
    const std::string path = options.GetAssetBundlePath(name);
    self->m_AssetBundleCreateRequest = engine::AssetBundle::LoadFromFileAsync(path);
    // A null request skips the loop and ends below as a failed load.
    while (self->m_AssetBundleCreateRequest && !self->m_AssetBundleCreateRequest->isDone()) {
        self->m_Progress = self->m_AssetBundleCreateRequest->progress();
        co_await engine::NextFrame();
    }
    engine::Ref<engine::AssetBundle> bundle = self->m_AssetBundleCreateRequest
                                                  ? self->m_AssetBundleCreateRequest->assetBundle()
                                                  : engine::Ref<engine::AssetBundle>();
    if (!bundle) {
        self->m_Error = "Could not load asset bundle from file: " + path;
        // A negative progress sets a failure apart from the 1 of a finished load.
        self->m_Progress = -1.0f;
    } else {
        self->m_AssetBundle = bundle;
        self->m_Progress = 1.0f;
    }
    self->m_AssetBundleCreateRequest.reset();
    // Cleared last, so a waiter finds bundle or error already in place.
    self->m_KeepWaiting = false;
}

// ClearState stops the routine, so no later step writes into the emptied fields. The progress
// keeps its last value.
void StreamingAssetsAdaptor::Dispose() {
    m_AssetBundleCreateRequest.reset();
    ClearState();
}

} // namespace VumoCore::AssetBundles
