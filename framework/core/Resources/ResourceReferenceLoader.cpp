// ResourceReferenceLoader: the persistent loader object, and each request's choice of adaptor.
#include "framework/core/Resources/ResourceReferenceLoader.h"

#include "framework/core/AssetBundles/AssetBundleReference.h"
#include "framework/core/Resources/ResourceLoaderAdaptors.h"

#include "engine/core/AssetBundle.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace VumoCore::Resources {

namespace {
// Turns references into load requests and keeps the one persistent loader component. Load and
// LoadAsync differ only in the flag they pass on; the request's constructor picks an adaptor,
// which then supplies the asset, the error and the waiting state. Prefetch makes no request and
// asks a loaded bundle directly.
engine::Ref<ResourceReferenceLoader>& HeldResourceReferenceLoader() {
    // Never deleted, so no destructor of the held reference runs at process exit.
    static auto* held = new engine::Ref<ResourceReferenceLoader>();
    return *held;
}
} // namespace

engine::Ref<ResourceReferenceLoader> ResourceReferenceLoader::Instance() {
    auto& held = HeldResourceReferenceLoader();
    // No new object is made once the app is quitting, so callers must be ready for null.
    if (!held && !engine::Application::isQuitting()) {
        auto go = engine::GameObject::Create("ResourceReferenceLoader");
        held = go->AddComponent<ResourceReferenceLoader>();
        engine::Object::DontDestroyOnLoad(go);
    }
    return held;
}

std::shared_ptr<ResourceReferenceLoaderRequest> ResourceReferenceLoader::Load(
    const engine::Ref<IResourceReference>& resourceReference, const engine::Type& resourceType) {
    return std::make_shared<ResourceReferenceLoaderRequest>(resourceReference, resourceType, false);
}

bool ResourceReferenceLoader::Prefetch(const engine::Ref<IResourceReference>& resourceReference) {
    // Nothing is caught here: a resource map that fails to load raises to the caller, while a
    // request would turn that into error text.
    return resourceReference && Prefetch(resourceReference->AssetBundleName(), resourceReference->AssetPath());
}

bool ResourceReferenceLoader::Prefetch(const std::string& assetBundleName, const std::string& assetPath) {
    if (assetBundleName.empty()) return false;
    auto handle = AssetBundles::AssetBundleReference::FindReference(assetBundleName);
    // A bundle without a handle, or one whose handle has no bundle yet, gives false at once.
    return handle && handle->assetBundle() && handle->assetBundle()->Prefetch(assetPath);
}

std::shared_ptr<ResourceReferenceLoaderRequest> ResourceReferenceLoader::LoadAsync(
    const engine::Ref<IResourceReference>& resourceReference, const engine::Type& resourceType) {
    return std::make_shared<ResourceReferenceLoaderRequest>(resourceReference, resourceType, true);
}

ResourceReferenceLoaderRequest::ResourceReferenceLoaderRequest(const engine::Ref<IResourceReference>& resourceReference,
                                                               const engine::Type& resourceType, bool async) {
    // Reading the reference's bundle or path queries the resource map, and the Create calls check
    // their arguments; either may raise, so both stay inside the try.
    try {
        if (!resourceReference) {
            m_Adaptor = std::make_shared<ErrorAdaptor>("Invalid resource reference: ");
        } else if (std::string guid = resourceReference->Guid(); guid.empty()) {
            // Tested before the map is asked, so an empty GUID is never looked up.
            m_Adaptor = std::make_shared<ErrorAdaptor>("Invalid resource reference: guid = " + guid);
        } else if (!resourceReference->AssetBundleName().empty()) {
            // An asset both in a bundle and in the built-in resources comes from the bundle.
            m_Adaptor = AssetBundleAdaptor::Create(resourceReference, resourceType, async);
        } else if (!resourceReference->ResourcePath().empty()) {
            m_Adaptor = ResourcesAdaptor::Create(resourceReference, resourceType, async);
        } else {
            // A GUID missing from the map also ends here, because its bundle name and resource
            // path both read as empty.
            m_Adaptor =
                std::make_shared<ErrorAdaptor>("The referenced asset is not in an asset bundle or resources folder.");
        }
    } catch (const std::exception& e) {
        // An ErrorAdaptor never keeps waiting, so code waiting on a failed request goes on and
        // finds the text in error().
        m_Adaptor = std::make_shared<ErrorAdaptor>(std::string("Could not create adaptor: ") + e.what());
    }
}

} // namespace VumoCore::Resources
