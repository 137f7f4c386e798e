// CloudContentDeliveryHostProvider: the address form of the cloud content-delivery service:
// HostAddress (over HTTPS, ending in "/", its host name beginning with the label "{PID}") with the
// project id put in, then "/client_api/v1/buckets/{BID}/entry_by_path/content/?path=". The address
// is configuration: the default is a reserved name that never resolves.
#pragma once

#include "framework/core/Export.h"

#include <string>

namespace VumoCore::AssetBundles {

class FRAMEWORK_CORE_API CloudContentDeliveryHostProvider {
public:
    static constexpr const char* ProjectIdAlias = "{PID}";
    static constexpr const char* BucketIdAlias = "{BID}";
    static constexpr const char* ClientApiVersionAlias = "{CAV}";
    static constexpr const char* ClientApiVersion = "v1";
    static constexpr const char* ApiCall = "/client_api/{CAV}/buckets/{BID}/entry_by_path/content/?path=";
    static constexpr const char* DefaultHostAddress = "https://{PID}.client-api.content-delivery.invalid/";

    // Settable by the app's configuration (and tests).
    static std::string& HostAddress();
    // Empty when either id is empty.
    static std::string GetRequestUrl(const std::string& projectId, const std::string& bucketId);
};

} // namespace VumoCore::AssetBundles
