// ResourceReferenceLoaderRequest: one load of a referenced asset; it picks its adaptor when it is
// made (bundle, built-in resources, or an error) and answers the adaptor's asset and error. A
// waitable object. Every failure finishes with a null asset and an error text; while the app quits
// a request finishes at once with neither.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Type.h"
#include "framework/core/Resources/IResourceReference.h"
#include "framework/core/Resources/IResourceReferenceAdaptor.h"

#include <memory>
#include <string>

namespace VumoCore::Resources {

class FRAMEWORK_CORE_API ResourceReferenceLoaderRequest : public engine::CustomYieldInstruction {
public:
    ResourceReferenceLoaderRequest(const engine::Ref<IResourceReference>& resourceReference,
                                   const engine::Type& resourceType, bool async);

    engine::Ref<engine::Object> asset() const { return m_Adaptor ? m_Adaptor->asset() : engine::Ref<engine::Object>(); }
    template <class T>
    engine::Ref<T> assetAs() const {
        return asset().template As<T>();
    }
    std::string error() const { return m_Adaptor ? m_Adaptor->error() : std::string(); }
    bool keepWaiting() const override { return m_Adaptor && m_Adaptor->keepWaiting(); }

private:
    std::shared_ptr<IResourceReferenceAdaptor> m_Adaptor;
};

} // namespace VumoCore::Resources
