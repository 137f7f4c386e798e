// Test support of the hosting layer: the framework fixture (a clean engine, a temporary home, the
// framework's state reset, content built into temporary packages) plus a clean hosting layer and
// clean physics settings before and after each test.
#pragma once

#include "framework/core/tests/support/FrameworkTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace hosting_test {

// Forgets every singleton, default and hook of the hosting layer and the state of the engine
// modules it writes (physics settings, layer names, screen, audio, touch, navigation).
void ResetHostingState();

class HostingFixture : public pipkin::testing::FrameworkFixture {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace hosting_test
