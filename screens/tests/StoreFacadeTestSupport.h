// Test support for the store facade: a facade over the bundle's plain model, as the tests of the
// screen layer and of the layers above it make one.
#pragma once

#include "screens/core/StoreFacade.h"
#include "screens/core/StoreModel.h"

#include <string>

namespace screens_test {

class BundleModelFacade : public VumoStore::StoreFacade<PipkinBundle::Store::IPipkinBundleModel> {
protected:
    std::string PlayerPrefsPrefix() const override { return "PipkinBundle"; }
    engine::Ref<PipkinBundle::Store::IPipkinBundleModel> CreateAppModel() override {
        return engine::MakeRef<PipkinBundle::Store::PipkinBundleModel>();
    }
};

} // namespace screens_test
