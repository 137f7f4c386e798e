// WebDownloadAdaptor: URL joining and the download through the engine's bundle cache.
#include "framework/core/AssetBundles/internal/WebDownloadAdaptor.h"

#include "framework/core/AssetBundles/AssetBundleCache.h"

#include "engine/core/Debug.h"
#include "engine/io/BundleCache.h"

namespace VumoCore::AssetBundles::internal {

// Builds bundle addresses and drives an HTTP fetch through the engine's bundle cache. Begin resets
// the state and refuses an entry without name or hash; Download sends the request, polls it once
// per frame and takes the bundle. Fail or the end of Download releases the waiter. The request
// object is shared between them and Dispose, and a Download that finds it gone leaves without
// touching the result.
std::string WebDownloadAdaptor::CombineUrl(const std::vector<std::string>& parts) {
    std::string url;
    bool first = true;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (first) {
            url = part;
            first = false;
            continue;
        }
        while (!url.empty() && url.back() == '/') url.pop_back();
        // The parts "base//", "", "/games/" and "b" give "base/games/b". A part made only of
        // slashes finds no start and adds just the one "/".
        size_t start = part.find_first_not_of('/');
        url += "/";
        if (start != std::string::npos) url += part.substr(start);
    }
    return url;
}

std::string WebDownloadAdaptor::BundleUrl(const std::string& base, const AssetBundleMetadata& entry) {
    return CombineUrl({base, entry.Path(), entry.Name()});
}

bool WebDownloadAdaptor::Begin(const AssetBundleMetadata& entry, const Texts& texts) {
    m_AssetBundle.reset();
    m_AssetBundleName = entry.Name();
    m_Error.clear();
    m_KeepWaiting = true;
    // Stays true for an entry refused below, so the disk-space check can be skipped for a fetch
    // that never begins.
    m_IsCached = true;
    if (entry.Name().empty()) {
        m_Error = std::string(texts.prefix) + "Missing asset bundle name";
        m_KeepWaiting = false;
        return false;
    }
    if (!entry.Hash().isValid()) {
        m_Error = std::string(texts.prefix) + "Missing asset bundle hash";
        m_KeepWaiting = false;
        return false;
    }
    m_IsCached = AssetBundleCache::IsAssetBundleCached(entry);
    return true;
}

void WebDownloadAdaptor::Fail(const Texts& texts, const std::string& text) {
    m_AssetBundle.reset();
    // Copied before the request is disposed below, because the text may refer to the request's own
    // error string.
    m_Error = std::string(texts.prefix) + text;
    m_Progress = -1.0f;
    m_KeepWaiting = false;
    if (m_WebRequest) m_WebRequest->Dispose();
    m_WebRequest.reset();
}

engine::Routine WebDownloadAdaptor::Download(std::shared_ptr<WebDownloadAdaptor> self, std::string url,
                                             AssetBundleMetadata entry, Texts texts) {
    engine::Debug::Log(std::string(texts.tag) + " Download asset bundle : " + entry.Name() + " from " + url);
    self->m_WebRequest = engine::AssetBundleDownloadRequest::Get(url, entry.Name(), entry.Hash(), entry.Crc());
    // In download-only mode the request is told not to load the bundle, and the null bundle is
    // then no failure.
    self->m_WebRequest->SetLoadBundle(!self->m_DownloadOnly);
    // A request can be done before it is sent; sending and polling are then both skipped.
    if (!self->m_WebRequest->isDone()) self->m_WebRequest->SendWebRequest();
    while (self->m_WebRequest && !self->m_WebRequest->isDone()) {
        self->m_Progress = self->m_WebRequest->downloadProgress();
        co_await engine::NextFrame();
    }
    if (!self->m_WebRequest) co_return; // disposed meanwhile
    if (!self->m_WebRequest->error().empty()) {
        self->Fail(texts, self->m_WebRequest->error());
        co_return;
    }
    if (self->m_DownloadOnly) {
        engine::Debug::Log(std::string(texts.tag) + " Bundle loading skipped : " + entry.Name());
    } else {
        self->m_AssetBundle = self->m_WebRequest->assetBundle();
        if (!self->m_AssetBundle) {
            engine::Debug::Log(std::string(texts.tag) + " Asset Bundle cannot be loaded.");
            self->Fail(texts, "Asset Bundle cannot be loaded");
            co_return;
        }
    }
    // Other versions go only after this one has succeeded, so a failed fetch leaves them in the
    // cache. If clearing fails, the fetch still counts as a success.
    if (!engine::BundleCache::ClearOtherCachedVersions(entry.Name(), entry.Hash()))
        engine::Debug::LogWarning(std::string(texts.clearWarning) + entry.Name() +
                                  ", hash = " + entry.Hash().ToString());
    self->m_Error.clear();
    self->m_Progress = 1.0f;
    self->m_KeepWaiting = false;
    self->m_WebRequest->Dispose();
    self->m_WebRequest.reset();
}

void WebDownloadAdaptor::Dispose() {
    // Stopped before its request is disposed, so the routine does not resume on a dead request.
    // The second stop in ClearState finds an empty handle and does nothing.
    m_Routine.Stop();
    if (m_WebRequest) m_WebRequest->Dispose();
    m_WebRequest.reset();
    ClearState();
}

} // namespace VumoCore::AssetBundles::internal
