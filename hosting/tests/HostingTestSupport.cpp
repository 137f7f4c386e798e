// Test support: the reset of the hosting layer and the engine state it touches.
#include "HostingTestSupport.h"

#include "hosting/project/DynamicsManager.h"
#include "hosting/project/Physics2DSettings.h"
#include "hosting/project/PortraitAppHelper.h"
#include "hosting/project/TagManager.h"
#include "hosting/project/TimeManager.h"

#include "engine/core/LayerMask.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "platform/Connectivity.h"

namespace hosting_test {

void ResetHostingState() {
    using namespace PipkinApp::Content;
    DynamicsManager::ResetForTesting();
    Physics2DSettings::ResetForTesting();
    TimeManager::ResetForTesting();
    TagManager::ResetForTesting();
    PortraitAppHelper::ResetForTesting();
    engine::Physics::ResetForTesting();
    engine::Physics2D::ResetForTesting();
    engine::LayerMask::ResetForTesting();
    engine::Screen::ResetForTesting();
    platform::Connectivity::SetImplementation(nullptr);
}

void HostingFixture::SetUp() {
    FrameworkFixture::SetUp();
    ResetHostingState();
}

void HostingFixture::TearDown() {
    ResetHostingState();
    FrameworkFixture::TearDown();
}

} // namespace hosting_test
