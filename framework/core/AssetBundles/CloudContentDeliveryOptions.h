// CloudContentDeliveryOptions: the cloud content-delivery project and bucket of the active
// platform's settings object (a settings component), and optionally the service's client address
// ("...{PID}..."), which the options source installs when set. Where the app finds the current
// options is a hook (CloudContentDeliveryOptionsUtil).
#pragma once

#include "framework/core/Export.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API CloudContentDeliveryOptions : public engine::Component {
public:
    ~CloudContentDeliveryOptions() override;
    const std::string& ProjectId() const { return m_ProjectId; }
    void SetProjectId(std::string id) { m_ProjectId = std::move(id); }
    const std::string& BucketId() const { return m_BucketId; }
    void SetBucketId(std::string id) { m_BucketId = std::move(id); }
    const std::string& HostAddress() const { return m_HostAddress; }
    void SetHostAddress(std::string address) { m_HostAddress = std::move(address); }

    void Deserialize(const nlohmann::json& fields, engine::AssetImportContext& context);

private:
    std::string m_ProjectId;
    std::string m_BucketId;
    std::string m_HostAddress;
};

class FRAMEWORK_CORE_API CloudContentDeliveryOptionsUtil {
public:
    static std::function<engine::Ref<CloudContentDeliveryOptions>()>& GetCurrentOptionFunc();
    // The hook's answer, or null when the hook is unset.
    static engine::Ref<CloudContentDeliveryOptions> GetCurrentOptions();
};

} // namespace VumoCore::AssetBundles
