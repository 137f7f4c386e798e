// AssetBundleReference: the registry, the counting with its automatic releases, loading and disposal.
#include "framework/core/AssetBundles/AssetBundleReference.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleMap.h"
#include "framework/core/Exceptions.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

namespace VumoCore::AssetBundles {

namespace {
// Keeps one counted handle per bundle name in a process-wide registry and drives it from request
// to disposal. A first request registers a handle and starts its load routine on the loader
// component, which polls an adaptor once a frame and then stores either the bundle or an error.
// References are given back by callers, by next-frame routines and by the load itself; the release
// that reaches zero disposes the handle and takes it out of the registry.
std::map<std::string, std::shared_ptr<AssetBundleReference>>& BundleReferences() {
    static auto* registry = new std::map<std::string, std::shared_ptr<AssetBundleReference>>();
    return *registry;
}
} // namespace

const std::map<std::string, std::shared_ptr<AssetBundleReference>>& AssetBundleReference::References() {
    return BundleReferences();
}

AssetBundleReference::CreateAdaptorFunc& AssetBundleReference::CreateAdaptor() {
    static auto* hook = new CreateAdaptorFunc();
    return *hook;
}

std::shared_ptr<AssetBundleReference> AssetBundleReference::FindOrCreateReference(const std::string& assetBundleName) {
    if (assetBundleName.empty()) throw ArgumentNullException("assetBundleName");
    auto& registry = BundleReferences();
    if (!registry.count(assetBundleName)) {
        auto handle = std::shared_ptr<AssetBundleReference>(new AssetBundleReference(assetBundleName));
        registry[assetBundleName] = handle;
        // Registered before Start, so a request for the same name made while the load begins finds
        // this handle and does not create a second one.
        handle->Start();
    }
    return FindReference(assetBundleName);
}

std::shared_ptr<AssetBundleReference> AssetBundleReference::FindReference(const std::string& assetBundleName) {
    if (assetBundleName.empty()) throw ArgumentNullException("assetBundleName");
    auto& registry = BundleReferences();
    auto it = registry.find(assetBundleName);
    if (it == registry.end()) return nullptr;
    auto handle = it->second;
    // The reference lasts until the next frame, which gives the caller the rest of this one to
    // call Retain.
    handle->Retain();
    handle->ScheduleAutoRelease();
    return handle;
}

void AssetBundleReference::Start() {
    auto loader = AssetBundleLoader::Instance();
    if (!loader) return; // the app is quitting: an empty handle, not waiting, no error
    m_KeepWaiting = true;
    // For a new handle the count goes 1 here, 2 when Load retains, 3 in FindReference. The two
    // next-frame releases and the end of the load bring it back to 0, so without a caller's Retain
    // the handle is disposed once loading is over.
    m_ReferenceCount = 1;
    ScheduleAutoRelease();
    m_Routine.Start(loader, Load(shared_from_this()));
}

void AssetBundleReference::ScheduleAutoRelease() {
    if (auto loader = AssetBundleLoader::Instance()) loader->StartCoroutine(ReleaseNextFrame(shared_from_this()));
}

// The routine owns a share of the handle, so the object still exists when the frame has passed.
engine::Routine AssetBundleReference::ReleaseNextFrame(std::shared_ptr<AssetBundleReference> self) {
    co_await engine::NextFrame();
    self->Release();
}

engine::Routine AssetBundleReference::Load(std::shared_ptr<AssetBundleReference> self) {
    self->Retain();
    const std::string name = self->m_AssetBundleName;
    auto& hook = CreateAdaptor();
    self->m_Adaptor = hook ? hook(name) : AssetBundleMap::Instance().CreateAdaptor(name, false, nullptr);
    if (!self->m_Adaptor) {
        self->m_Error = "Could not create adaptor for asset bundle: " + name;
        // A progress of -1 marks a failed load, here and for an adaptor that ends with an error.
        self->m_Progress = -1.0f;
    } else {
        // The adaptor is tested again on every pass because Dispose may reset it while this
        // routine is suspended.
        while (self->m_Adaptor && self->m_Adaptor->keepWaiting()) {
            self->m_Progress = self->m_Adaptor->progress();
            co_await engine::NextFrame();
        }
        // The count is already -1 by then and Dispose has ended the waiting, so there is nothing
        // to give back.
        if (!self->m_Adaptor) co_return; // disposed meanwhile
        if (self->m_Adaptor->error().empty()) {
            self->m_AssetBundle = self->m_Adaptor->assetBundle();
            self->m_Progress = 1.0f;
        } else {
            // The error and its channel are copied out first, as the adaptor is dropped just
            // below.
            self->m_Error = self->m_Adaptor->error();
            self->m_ErrorAdaptorType = self->m_Adaptor->adaptorType();
            self->m_Adaptor->Dispose();
            self->m_Adaptor.reset();
            self->m_Progress = -1.0f;
        }
    }
    self->m_KeepWaiting = false;
    // The routine ends here; forget it first so that a disposal now does not stop it mid-step.
    self->m_Routine.Forget();
    // If this is the last reference, Dispose runs here and clears the bundle and the error; a
    // caller that wants to read either must hold a reference of its own.
    self->Release();
}

void AssetBundleReference::Retain() {
    // A negative count means disposed, and such a handle cannot be revived.
    if (m_ReferenceCount >= 0) ++m_ReferenceCount;
}

void AssetBundleReference::Release() {
    if (m_ReferenceCount <= 0) return;
    if (--m_ReferenceCount == 0) {
        // Set before Dispose, so that a Retain or Release made during the disposal does nothing.
        m_ReferenceCount = -1;
        Dispose();
    }
}

void AssetBundleReference::Dispose() {
    // Erasing the registry entry may drop the last other share; this one keeps the object alive to
    // the end of the method.
    std::shared_ptr<AssetBundleReference> keep = shared_from_this();
    engine::Debug::LogWarning("AssetBundleReference.Dispose(): " + m_AssetBundleName);
    auto& registry = BundleReferences();
    // Looked up before the name is cleared, and erased only if the entry is this very handle, so
    // another handle under the same name stays registered.
    if (auto it = registry.find(m_AssetBundleName); it != registry.end() && it->second.get() == this)
        registry.erase(it);
    m_AssetBundleName.clear();
    m_Routine.Stop();
    if (m_AssetBundle) m_AssetBundle->Unload(false);
    m_AssetBundle.reset();
    if (m_Adaptor) m_Adaptor->Dispose();
    m_Adaptor.reset();
    m_Error.clear();
    m_KeepWaiting = false;
}

void AssetBundleReference::ResetForTesting() {
    // Drops the registry's shares without calling Dispose; a handle held elsewhere lives on,
    // unregistered.
    BundleReferences().clear();
    CreateAdaptor() = nullptr;
}

} // namespace VumoCore::AssetBundles

namespace {
const bool kAssetBundleReferenceReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: asset-bundle handles",
                                   [] { VumoCore::AssetBundles::AssetBundleReference::ResetForTesting(); });
} // namespace
