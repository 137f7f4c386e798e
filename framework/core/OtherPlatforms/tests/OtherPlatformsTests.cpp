// Other platforms' stand-ins on this one: the secure store keeps nothing, the disk is never low,
// and Apple product information reads its fields from a settings template of a real package.
#include "framework/core/OtherPlatforms/AppleProductInfo.h"
#include "framework/core/OtherPlatforms/KeychainStoreUtil.h"
#include "framework/core/OtherPlatforms/iOSDiskUtil.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <limits>

using namespace VumoUtils;

namespace {

// Checks the Apple-side utilities as they behave in this build, and the reading of Apple settings.
// The utility tests call static functions directly and need no fixture. The settings test goes the
// whole way from JSON text to typed fields: it writes a template, builds a package, loads the
// prefab through Resources, instantiates it and reads the components of the instance.
TEST(KeychainStoreUtil, KeepsNothing) {
    // Both values of the flag are tried, since it must not change an answer.
    for (bool synchronized : {false, true}) {
        EXPECT_FALSE(KeychainStoreUtil::SetStringInKeychain("k", "v", synchronized));
        // Asked directly after the set, so a false answer shows that the set left nothing behind.
        EXPECT_FALSE(KeychainStoreUtil::KeychainContainsKey("k", synchronized));
        EXPECT_FALSE(KeychainStoreUtil::GetStringFromKeychain("k", synchronized));
        // A delete returns nothing to compare; the call shows that deleting a key that was never
        // stored is accepted.
        KeychainStoreUtil::DeleteStringFromKeychain("k", synchronized);
        EXPECT_FALSE(KeychainStoreUtil::SetStringInSharedKeychain("k", "v", "service", "group", synchronized));
        EXPECT_FALSE(KeychainStoreUtil::SharedKeychainContainsKey("k", "service", "group", synchronized));
        EXPECT_FALSE(KeychainStoreUtil::GetStringFromSharedKeychain("k", "service", "group", synchronized));
        KeychainStoreUtil::DeleteStringFromSharedKeychain("k", "service", "group", synchronized);
    }
}

TEST(iOSDiskUtil, IsNeverLowEvenWithAThresholdStored) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // The lambda needs no capture, because kMax is a compile-time constant and only its value is
    // used.
    iOSDiskUtil::LowDiskSpaceThresholdFunc() = [] { return kMax; };
    // With the largest possible threshold stored and the largest possible argument, a false answer
    // shows that neither is weighed.
    EXPECT_FALSE(iOSDiskUtil::IsAvailableDiskSpaceLow(kMax));
    EXPECT_EQ(iOSDiskUtil::TotalBytes(), kMax);
    EXPECT_EQ(iOSDiskUtil::AvailableBytes(), kMax);
    EXPECT_EQ(iOSDiskUtil::LowDiskSpaceThresholdFunc()(), kMax) << "stored as given";
    // The function lives in a static object for the whole process, so it is cleared here to keep
    // it from later tests. The checks above use EXPECT, which lets the test go on to this line
    // after a failure.
    iOSDiskUtil::LowDiskSpaceThresholdFunc() = nullptr;
}

class AppleProductInfoTest : public pipkin::testing::FrameworkFixture {};

TEST_F(AppleProductInfoTest, SettingsTemplatesCarryTheAppleFields) {
    // Both components sit on one object, and $type selects the class for each. They share field
    // names such as UrlScheme with different values, so a mix-up between the two would show.
    content.Write("Assets/Framework/VumoPlatform/Resources/AppleSettings.prefab.json", R"({
        "$template": "VumoPlatform.PlatformSettingsPrefab",
        "m_Platform": "iOS",
        "components": [
            {"$type": "VumoPlatform.iOSProductInfo", "m_DisplayName": "Pipkin", "m_Version": "1.2",
             "AppleDeveloperTeamID": "TEAM", "AdHocCodeSigningIdentity": "adhoc-id",
             "AdHocProvisioningProfile": "adhoc-profile", "AppStoreCodeSigningIdentity": "store-id",
             "AppStoreProvisioningProfile": "store-profile", "UrlScheme": "pipkin", "AppStoreId": 1234567890123,
             "AlternateAppIcons": ["Sun", "Moon"]},
            {"$type": "VumoPlatform.tvOSProductInfo", "m_DisplayName": "Pipkin TV",
             "AppStoreProvisioningProfile": "tv-profile", "UrlScheme": "pipkin-tv"}
        ]})");
    // The package has to be built and in use before the load below can find the template.
    UsePackage(content.Build());
    // The name is the path below the Resources folder without the .prefab.json ending.
    auto settings = engine::Resources::Load<engine::GameObject>("AppleSettings");
    ASSERT_TRUE(settings);
    auto instance = engine::Object::Instantiate(settings);
    auto ios = instance->GetComponent<VumoPlatform::iOSProductInfo>();
    auto tv = instance->GetComponent<VumoPlatform::tvOSProductInfo>();
    // ASSERT ends the test here when a component is missing, because the lines below dereference
    // both pointers.
    ASSERT_TRUE(ios && tv);
    EXPECT_EQ(ios->DisplayName(), "Pipkin");
    EXPECT_EQ(ios->Version(), "1.2");
    EXPECT_EQ(ios->AppleDeveloperTeamID, "TEAM");
    EXPECT_EQ(ios->AdHocCodeSigningIdentity, "adhoc-id");
    EXPECT_EQ(ios->AdHocProvisioningProfile, "adhoc-profile");
    EXPECT_EQ(ios->AppStoreCodeSigningIdentity, "store-id");
    EXPECT_EQ(ios->AppStoreProvisioningProfile, "store-profile");
    EXPECT_EQ(ios->UrlScheme, "pipkin");
    // This value does not fit 32 bits, so it also shows that the id is not cut off on its way from
    // the JSON.
    EXPECT_EQ(ios->AppStoreId, 1234567890123u);
    EXPECT_EQ(ios->AlternateAppIcons, (std::vector<std::string>{"Sun", "Moon"}));
    EXPECT_EQ(tv->DisplayName(), "Pipkin TV");
    EXPECT_EQ(tv->AppStoreProvisioningProfile, "tv-profile");
    EXPECT_EQ(tv->UrlScheme, "pipkin-tv");
}

} // namespace
