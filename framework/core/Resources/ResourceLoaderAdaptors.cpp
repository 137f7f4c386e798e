// The loader's adaptors. A component type loads the template at the asset path and answers its
// component of that type; a template without that component is a failure with its own text.
#include "framework/core/Resources/ResourceLoaderAdaptors.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/AssetBundles/AssetBundleReference.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"

namespace VumoCore::Resources {

namespace {

std::string BundleLoadError(const std::string& bundle, const std::string& path, const engine::Type& type) {
    return "Could not load asset from asset bundle: asset bundle name = " + bundle + ", asset path = " + path +
           ", asset type = " + type.FullName();
}

std::string MissingComponentError(const std::string& bundle, const std::string& path, const engine::Type& type) {
    return "Could not load asset from asset bundle: the template has no component of the asset type: asset bundle name "
           "= " +
           bundle + ", asset path = " + path + ", asset type = " + type.FullName();
}

// Components are not loaded on their own: the template that carries them is. A request for a
// component type therefore asks the bundle for a GameObject, and Take picks the component out of
// it afterwards. Other types are requested as they are.
const engine::Type& WantedType(const engine::Type& type) {
    return type.IsComponent() ? engine::Type::Of<engine::GameObject>() : type;
}

// The loaded object as the caller asked for it; sets error (and logs it) when it is missing.
engine::Ref<engine::Object> Take(const engine::Ref<engine::Object>& loaded, const std::string& bundle,
                                 const std::string& path, const engine::Type& type, std::string& error) {
    if (!loaded) {
        error = BundleLoadError(bundle, path, type);
        engine::Debug::LogError(error);
        return {};
    }
    if (!type.IsComponent()) return loaded;
    auto go = loaded.As<engine::GameObject>();
    // A loaded object that is not a GameObject is treated like a template without the component,
    // so both end in the same error.
    engine::Ref<engine::Component> component = go ? go->GetComponent(type) : engine::Ref<engine::Component>();
    if (!component) {
        error = MissingComponentError(bundle, path, type);
        engine::Debug::LogError(error);
        return {};
    }
    return component;
}

} // namespace

// A missing reference or bundle name throws here, straight to the caller; later failures are
// reported through the adaptor's error text instead. The type is handed on by address and read
// again after the waits, so it must outlive the load.
std::shared_ptr<AssetBundleAdaptor> AssetBundleAdaptor::Create(const engine::Ref<IResourceReference>& resourceReference,
                                                               const engine::Type& resourceType, bool async) {
    if (!resourceReference) throw ArgumentNullException("resourceReference");
    if (resourceReference->AssetBundleName().empty())
        throw ArgumentException("resourceReference.AssetBundleName cannot be null.", "resourceReference");
    auto adaptor = std::shared_ptr<AssetBundleAdaptor>(new AssetBundleAdaptor());
    if (auto loader = ResourceReferenceLoader::Instance())
        loader->StartCoroutine(Run(adaptor, resourceReference, &resourceType, async));
    return adaptor;
}

// The parameters are held by value because they live in the coroutine's frame: the shared pointer
// keeps the adaptor alive until the load ends, even if the caller has dropped it. Every way out
// stores the asset or the error first and clears m_KeepWaiting after, so whoever waits on the
// adaptor finds a finished result.
engine::Routine AssetBundleAdaptor::Run(std::shared_ptr<AssetBundleAdaptor> self,
                                        engine::Ref<IResourceReference> reference, const engine::Type* type,
                                        bool async) {
    using AssetBundles::AssetBundleLoader;
    using AssetBundles::AssetBundleReference;
    self->m_Asset.reset();
    self->m_Error.clear();
    self->m_KeepWaiting = true;
    // Name and path are copied once, so the lookup and the error texts agree even if the reference
    // changes during a wait.
    const std::string bundleName = reference->AssetBundleName();
    const std::string assetPath = reference->AssetPath();
    // The synchronous way never loads a bundle, since that would need a wait. It uses one that is
    // already loaded and otherwise fails; having no co_await, it finishes in a single step.
    if (!async) {
        auto handle = AssetBundleReference::FindReference(bundleName);
        if (!handle || !handle->assetBundle()) {
            // Only the error text is set here, nothing is logged, unlike the failures that Take
            // reports.
            self->m_Error = "Could not load asset from asset bundle: asset bundle not loaded: " + bundleName;
        } else {
            auto loaded = handle->assetBundle()->LoadAsset(assetPath, WantedType(*type));
            self->m_Asset = Take(loaded, bundleName, assetPath, *type, self->m_Error);
        }
        self->m_KeepWaiting = false;
        co_return;
    }
    auto request = AssetBundleLoader::LoadAsync(bundleName);
    co_await request;
    // A failed bundle load passes its own text on, and the request is disposed on this way out as
    // well.
    if (!request->error().empty()) {
        self->m_Error = request->error();
        engine::Debug::LogError("Failed to load AssetBundle " + bundleName + ": " + self->m_Error);
        self->m_KeepWaiting = false;
        request->Dispose();
        co_return;
    }
    engine::Ref<engine::Object> loaded;
    // No bundle and no error leaves the object empty, which Take then reports as an asset that
    // could not be loaded.
    if (auto bundle = request->assetBundle()) {
        auto load = bundle->LoadAssetAsync(assetPath, WantedType(*type));
        co_await load;
        loaded = load->asset();
    }
    self->m_Asset = Take(loaded, bundleName, assetPath, *type, self->m_Error);
    self->m_KeepWaiting = false;
    // The request is released last, after the asset load from its bundle has finished and the
    // result is stored.
    request->Dispose();
}

// The resource path is read and checked once and then passed by value, so the coroutine does not
// need the reference any more. The type is again passed by address and must outlive the load.
std::shared_ptr<ResourcesAdaptor> ResourcesAdaptor::Create(const engine::Ref<IResourceReference>& resourceReference,
                                                           const engine::Type& resourceType, bool async) {
    if (!resourceReference) throw ArgumentNullException("resourceReference");
    std::string resourcePath = resourceReference->ResourcePath();
    if (resourcePath.empty())
        throw ArgumentException("resourceReference.ResourcePath cannot be null.", "resourceReference");
    auto adaptor = std::shared_ptr<ResourcesAdaptor>(new ResourcesAdaptor());
    if (auto loader = ResourceReferenceLoader::Instance())
        loader->StartCoroutine(Run(adaptor, resourcePath, &resourceType, async));
    return adaptor;
}

// The wanted type goes to the resource system unchanged, component types included, so there is no
// separate step to pick a component as there is for bundles.
engine::Routine ResourcesAdaptor::Run(std::shared_ptr<ResourcesAdaptor> self, std::string resourcePath,
                                      const engine::Type* type, bool async) {
    self->m_Asset.reset();
    self->m_Error.clear();
    self->m_KeepWaiting = true;
    engine::Ref<engine::Object> loaded;
    if (!async) {
        loaded = engine::Resources::Load(resourcePath, *type);
    } else {
        auto request = engine::Resources::LoadAsync(resourcePath, *type);
        co_await request;
        loaded = request->asset();
    }
    // An empty result is the only sign of failure used here; the text names the path and type, and
    // is left for the caller to log.
    if (!loaded) {
        self->m_Error = "Could not load asset from resources: resource path = " + resourcePath +
                        ", resource type = " + type->FullName();
    } else {
        self->m_Asset = loaded;
    }
    self->m_KeepWaiting = false;
}

// Loads nothing: the error is filled in at once, so asking this adaptor is a failure from the
// start. The GUID must be present although only the asset path goes into the text.
AssetDatabaseAdaptor::AssetDatabaseAdaptor(const engine::Ref<IResourceReference>& resourceReference,
                                           const engine::Type&) {
    if (!resourceReference) throw ArgumentNullException("resourceReference");
    if (resourceReference->Guid().empty())
        throw ArgumentException("resourceReference.Guid cannot be null.", "resourceReference");
    m_AssetPath = resourceReference->AssetPath();
    m_Error = "Could not load asset from asset database: asset path = " + m_AssetPath;
}

} // namespace VumoCore::Resources
