// The grown-up gate as a flow: ParentalLockCoordinator opens the year-of-birth screen unless the
// gate was passed while the store's screens stayed open (and it is not forced), tracks its
// impression and result, and runs the caller's pass, cancel or fail action. It replaces the
// screen layer's stand-in through the store factory (Install).
#pragma once

#include "screens/core/AccountFlows.h"

namespace VumoStore {
class IStoreFactory;
}

namespace VumoStore::Accounts {

class ParentalLockView;

class ParentalLockCoordinator : public VumoStore::ParentalLockCoordinator {
public:
    // Registers this gate and its view with the store factory.
    static void Install(IStoreFactory& factory);

protected:
    engine::Routine RunImpl() override;
    void OnParentalLockTimeout();
};

} // namespace VumoStore::Accounts
