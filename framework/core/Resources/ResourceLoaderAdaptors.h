// The loader's adaptors: from the reference's asset bundle (AssetBundleAdaptor), from the built-in
// resources (ResourcesAdaptor), a fixed error (ErrorAdaptor), and the authoring project's asset
// database (AssetDatabaseAdaptor, which the app does not have). The first two run a routine on the
// loader whose first step runs as they are made.
#pragma once

#include "engine/core/Type.h"
#include "framework/core/Resources/IResourceReference.h"
#include "framework/core/Resources/IResourceReferenceAdaptor.h"

#include <memory>
#include <string>

namespace VumoCore::Resources {

class AssetBundleAdaptor final : public IResourceReferenceAdaptor {
public:
    // Raises ArgumentNullException / ArgumentException for a null reference or one without a bundle.
    static std::shared_ptr<AssetBundleAdaptor> Create(const engine::Ref<IResourceReference>& resourceReference,
                                                      const engine::Type& resourceType, bool async);
    engine::Ref<engine::Object> asset() const override { return m_Asset; }
    std::string error() const override { return m_Error; }
    bool keepWaiting() const override { return m_KeepWaiting; }

private:
    AssetBundleAdaptor() = default;
    static engine::Routine Run(std::shared_ptr<AssetBundleAdaptor> self, engine::Ref<IResourceReference> reference,
                               const engine::Type* type, bool async);
    engine::Ref<engine::Object> m_Asset;
    std::string m_Error;
    bool m_KeepWaiting = false;
};

class ResourcesAdaptor final : public IResourceReferenceAdaptor {
public:
    // Raises ArgumentNullException / ArgumentException for a null reference or one without a resource path.
    static std::shared_ptr<ResourcesAdaptor> Create(const engine::Ref<IResourceReference>& resourceReference,
                                                    const engine::Type& resourceType, bool async);
    engine::Ref<engine::Object> asset() const override { return m_Asset; }
    std::string error() const override { return m_Error; }
    bool keepWaiting() const override { return m_KeepWaiting; }

private:
    ResourcesAdaptor() = default;
    static engine::Routine Run(std::shared_ptr<ResourcesAdaptor> self, std::string resourcePath,
                               const engine::Type* type, bool async);
    engine::Ref<engine::Object> m_Asset;
    std::string m_Error;
    bool m_KeepWaiting = false;
};

class ErrorAdaptor final : public IResourceReferenceAdaptor {
public:
    explicit ErrorAdaptor(std::string error) : m_Error(std::move(error)) {}
    engine::Ref<engine::Object> asset() const override { return {}; }
    std::string error() const override { return m_Error; }
    bool keepWaiting() const override { return false; }

private:
    std::string m_Error;
};

class AssetDatabaseAdaptor final : public IResourceReferenceAdaptor {
public:
    AssetDatabaseAdaptor(const engine::Ref<IResourceReference>& resourceReference, const engine::Type& resourceType);
    engine::Ref<engine::Object> asset() const override { return m_Asset; }
    std::string error() const override { return m_Error; }
    bool keepWaiting() const override { return m_KeepWaiting; }

private:
    engine::Ref<engine::Object> m_Asset;
    std::string m_AssetPath;
    std::string m_Error;
    bool m_KeepWaiting = false;
};

} // namespace VumoCore::Resources
