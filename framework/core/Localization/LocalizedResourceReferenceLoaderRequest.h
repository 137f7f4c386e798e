// LocalizedResourceReferenceLoaderRequest<T>: one load of a localized reference's asset, a
// waitable object around the resource loader's request. A reference that cannot be resolved is
// still handed to the loader, whose request then reports its invalid-reference error; a failure
// while making the inner request becomes this request's error.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"

#include "engine/core/Routine.h"
#include "engine/core/TypeOf.h"

#include <memory>
#include <string>

namespace VumoLocalization {

template <class T>
class FRAMEWORK_CORE_API LocalizedResourceReferenceLoaderRequest : public engine::CustomYieldInstruction {
public:
    LocalizedResourceReferenceLoaderRequest(const engine::Ref<VumoCore::Resources::IResourceReference>& reference,
                                            bool async) {
        try {
            m_Request = std::make_shared<VumoCore::Resources::ResourceReferenceLoaderRequest>(
                reference, engine::Type::Of<T>(), async);
        } catch (const std::exception& e) {
            m_Error = e.what();
        }
    }

    // The loaded asset when it is a T.
    engine::Ref<T> asset() const { return m_Request ? m_Request->asset().template As<T>() : engine::Ref<T>(); }
    std::string error() const {
        if (m_Request && !m_Request->error().empty()) return m_Request->error();
        return m_Error;
    }
    bool keepWaiting() const override { return m_Request && m_Request->keepWaiting(); }

private:
    std::string m_Error;
    std::shared_ptr<VumoCore::Resources::ResourceReferenceLoaderRequest> m_Request;
};

} // namespace VumoLocalization
