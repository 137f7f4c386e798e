// AssetBundleDownloadReference: the registry, the counting and the fetch routine.
#include "hosting/downloader/AssetBundleDownloadReference.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleMap.h"
#include "framework/core/Exceptions.h"

#include "engine/core/Debug.h"

namespace VumoContentDownloader::Internal::AssetBundles {

namespace {
using Registry = std::map<std::string, std::shared_ptr<AssetBundleDownloadReference>>;
Registry& Refs() {
    // Allocated on first use and never deleted, so the registry remains usable while other statics
    // are being destroyed at exit.
    static auto* refs = new Registry();
    return *refs;
}
void CheckName(const std::string& name) {
    if (name.empty()) throw VumoCore::ArgumentNullException("assetBundleName");
}
} // namespace

const Registry& AssetBundleDownloadReference::References() { return Refs(); }

AssetBundleDownloadReference::CreateAdaptorFunc& AssetBundleDownloadReference::CreateAdaptor() {
    static auto* func = new CreateAdaptorFunc();
    return *func;
}

std::shared_ptr<AssetBundleDownloadReference> AssetBundleDownloadReference::FindReference(const std::string& name) {
    CheckName(name);
    auto it = Refs().find(name);
    if (it == Refs().end()) return nullptr;
    auto ref = it->second;
    // The extra hold gives the caller until the next frame to call Retain. A caller that does not
    // may see the fetch stopped or the reference disposed after that.
    ref->Retain();
    ref->Autorelease();
    return ref;
}

std::shared_ptr<AssetBundleDownloadReference> AssetBundleDownloadReference::FindOrCreateReference(
    const std::string& name) {
    CheckName(name);
    if (!Refs().count(name)) {
        auto ref = Make(name);
        // Make has already started the fetch, which may even have failed inside the start. Make's
        // initial hold keeps the reference alive until it is registered: the count goes from 1 to
        // 2 and back to 1.
        if (!ref->m_AssetBundleName.empty()) Refs()[name] = ref;
        else return ref; // the app is quitting: an empty reference, nothing to wait for
    }
    return FindReference(name);
}

std::shared_ptr<AssetBundleDownloadReference> AssetBundleDownloadReference::Make(const std::string& name) {
    auto loader = VumoCore::AssetBundles::AssetBundleLoader::Instance();
    // The empty name tells FindOrCreateReference not to register this one, and m_KeepWaiting is
    // false by default, so awaiting it does not block.
    if (!loader) return std::shared_ptr<AssetBundleDownloadReference>(new AssetBundleDownloadReference(""));
    auto ref = std::shared_ptr<AssetBundleDownloadReference>(new AssetBundleDownloadReference(name));
    // Set before the routine starts, because Download may clear it again inside the start.
    ref->m_KeepWaiting = true;
    ref->m_ReferenceCount = 1;
    ref->Autorelease();
    ref->m_Routine = loader->StartCoroutine(Download(ref));
    return ref;
}

void AssetBundleDownloadReference::Retain() {
    // A negative count marks a disposed reference, which cannot be revived by a late Retain.
    if (m_ReferenceCount >= 0) ++m_ReferenceCount;
}

void AssetBundleDownloadReference::Release() {
    if (m_ReferenceCount < 0) return;
    if (m_ReferenceCount > 0) --m_ReferenceCount;
    // A count of 1 is ambiguous, so the flag decides: with the routine holding, the last waiter
    // has left; without it, a real holder remains.
    const bool onlyTheFetch = m_RoutineHolds && m_ReferenceCount == 1;
    if (m_ReferenceCount == 0 || onlyTheFetch) {
        if (onlyTheFetch)
            engine::Debug::Log("[DownloadAssetBundleReference] Nobody waits for " + m_AssetBundleName +
                               " any more; its download stops.");
        // Marked as disposed before Dispose runs, so a Release arriving during or after it returns
        // at the top.
        m_ReferenceCount = -1;
        m_RoutineHolds = false;
        auto keep = shared_from_this(); // disposing drops the registry's hold
        Dispose();
    }
}

void AssetBundleDownloadReference::Autorelease() {
    if (auto loader = VumoCore::AssetBundles::AssetBundleLoader::Instance())
        loader->StartCoroutine(ReleaseNextFrame(shared_from_this()));
}

engine::Routine AssetBundleDownloadReference::ReleaseNextFrame(std::shared_ptr<AssetBundleDownloadReference> self) {
    co_await engine::NextFrame();
    self->Release();
}

engine::Routine AssetBundleDownloadReference::Download(std::shared_ptr<AssetBundleDownloadReference> self) {
    self->Retain();
    // Lets Release tell the routine's own hold from those of waiters.
    self->m_RoutineHolds = true;
    auto& factory = CreateAdaptor();
    self->m_Adaptor =
        factory
            ? factory(self->m_AssetBundleName)
            : VumoCore::AssetBundles::AssetBundleMap::Instance().CreateAdaptor(self->m_AssetBundleName, true, nullptr);
    if (!self->m_Adaptor) {
        self->m_Error = "Could not create adaptor for asset bundle: " + self->m_AssetBundleName;
        self->m_KeepWaiting = false;
        self->m_Progress = -1.0f;
        engine::Debug::LogError("[DownloadAssetBundleReference] " + self->m_Error);
        self->m_Routine = {};
        self->m_RoutineHolds = false;
        self->Release();
        co_return;
    }
    // Dispose resets the adaptor, so it is tested again after each frame in case this routine was
    // not stopped.
    while (self->m_Adaptor && !self->m_Adaptor->isDone()) {
        self->m_Progress = self->m_Adaptor->progress();
        co_await engine::NextFrame();
    }
    if (!self->m_Adaptor) co_return; // disposed meanwhile
    // Copied first, since the failure branch disposes and drops the adaptor.
    std::string error = self->m_Adaptor->error();
    if (error.empty()) {
        // On success the adaptor and bundle are kept until Dispose; on failure the adaptor goes at
        // once, while the error stays readable for as long as someone holds the reference.
        self->m_AssetBundle = self->m_Adaptor->assetBundle();
        self->m_KeepWaiting = false;
        self->m_Progress = 1.0f;
    } else {
        self->m_Error = error;
        self->m_ErrorAdaptorType = self->m_Adaptor->adaptorType();
        self->m_Adaptor->Dispose();
        self->m_Adaptor.reset();
        self->m_KeepWaiting = false;
        self->m_Progress = -1.0f;
        engine::Debug::LogError("[DownloadAssetBundleReference] " + error);
    }
    // The handle and flag are cleared before the release, which may call Dispose. Otherwise
    // Dispose could try to stop the routine it is running in, or a remaining waiter's count of 1
    // would be taken for the fetch alone.
    self->m_Routine = {};
    self->m_RoutineHolds = false;
    self->Release();
}

void AssetBundleDownloadReference::Dispose() {
    engine::Debug::LogWarning("DownloadAssetBundleReference.Dispose(): " + m_AssetBundleName);
    // The pointer is compared as well as the name, so a newer reference registered under the same
    // name is not removed.
    if (auto it = Refs().find(m_AssetBundleName); it != Refs().end() && it->second.get() == this) Refs().erase(it);
    if (m_Routine.IsRunning())
        if (auto loader = VumoCore::AssetBundles::AssetBundleLoader::Instance()) loader->StopCoroutine(m_Routine);
    m_Routine = {};
    if (m_AssetBundle) m_AssetBundle->Unload(false);
    m_AssetBundle.reset();
    if (m_Adaptor) m_Adaptor->Dispose();
    m_Adaptor.reset();
    m_Error.clear();
    // Ends the wait of anyone still awaiting this reference; the error is already empty by then,
    // so a cancelled fetch does not look like a failed one.
    m_KeepWaiting = false;
}

void AssetBundleDownloadReference::ResetForTesting() {
    // Drops the registry's pointers without calling Release or Dispose, so this does not stop a
    // running fetch, whose routine keeps its own reference alive.
    Refs().clear();
    CreateAdaptor() = nullptr;
}

} // namespace VumoContentDownloader::Internal::AssetBundles
