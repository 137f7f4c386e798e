// AppStoreReviewRequest and SearchAdUtil: services of other platforms; here they only log.
#pragma once

#include "app/Export.h"

namespace VumoStoreReview {

class APP_API AppStoreReviewRequest {
public:
    static void RequestReview();
};

} // namespace VumoStoreReview

namespace VumoSearchAds {

class APP_API SearchAdUtil {
public:
    static void InitializeAppleSearchAd();
};

} // namespace VumoSearchAds
