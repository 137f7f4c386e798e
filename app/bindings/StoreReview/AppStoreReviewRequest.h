// AppStoreReviewRequest and SearchAdUtil: services of other platforms; here they only log.
#pragma once

namespace VumoStoreReview {

class AppStoreReviewRequest {
public:
    static void RequestReview();
};

} // namespace VumoStoreReview

namespace VumoSearchAds {

class SearchAdUtil {
public:
    static void InitializeAppleSearchAd();
};

} // namespace VumoSearchAds
