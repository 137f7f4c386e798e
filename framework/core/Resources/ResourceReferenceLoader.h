// ResourceReferenceLoader: turns a resource reference into a loaded asset, from the asset bundle
// the resource map names for it (through the bundle handles), else from the built-in resources,
// else an error. Load finishes before it returns (it never waits for a bundle that is not loaded
// yet); LoadAsync finishes over later frames. Either gives a request with the asset and an error
// text. The loader's persistent object "ResourceReferenceLoader" runs the loads' routines.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/TypeOf.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"

#include <memory>

namespace VumoCore::Resources {

class FRAMEWORK_CORE_API ResourceReferenceLoader : public engine::Component {
public:
    // Created on first use and kept across scene changes; null while the app quits.
    static engine::Ref<ResourceReferenceLoader> Instance();

    static std::shared_ptr<ResourceReferenceLoaderRequest> Load(
        const engine::Ref<IResourceReference>& resourceReference, const engine::Type& resourceType);
    static std::shared_ptr<ResourceReferenceLoaderRequest> LoadAsync(
        const engine::Ref<IResourceReference>& resourceReference, const engine::Type& resourceType);
    // Starts decoding the referenced asset ahead on a worker thread (a picture's pixels), when it is
    // in an asset bundle that is loaded and its kind can be decoded ahead; a later Load then costs
    // only the main thread's part. False when nothing was started.
    static bool Prefetch(const engine::Ref<IResourceReference>& resourceReference);
    // The same for an asset by its path in a loaded bundle (one a resource map does not list, as
    // a packed atlas's picture, beside the sprites that are listed).
    static bool Prefetch(const std::string& assetBundleName, const std::string& assetPath);
    template <class T>
    static std::shared_ptr<ResourceReferenceLoaderRequest> Load(
        const engine::Ref<IResourceReference>& resourceReference) {
        return Load(resourceReference, engine::Type::Of<T>());
    }
    template <class T>
    static std::shared_ptr<ResourceReferenceLoaderRequest> LoadAsync(
        const engine::Ref<IResourceReference>& resourceReference) {
        return LoadAsync(resourceReference, engine::Type::Of<T>());
    }
};

} // namespace VumoCore::Resources
