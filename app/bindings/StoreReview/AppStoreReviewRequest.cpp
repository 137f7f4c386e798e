#include "app/bindings/StoreReview/AppStoreReviewRequest.h"

#include "engine/core/Debug.h"

namespace VumoStoreReview {
void AppStoreReviewRequest::RequestReview() {
    engine::Debug::Log("[StoreReview] Review Mock Platform: nothing to ask.");
}
} // namespace VumoStoreReview

namespace VumoSearchAds {
void SearchAdUtil::InitializeAppleSearchAd() {
    engine::Debug::Log("[SearchAds] Search Ads Mock Platform: nothing to start.");
}
} // namespace VumoSearchAds
