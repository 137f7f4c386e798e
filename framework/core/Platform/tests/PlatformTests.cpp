// Platform and product information from the app's own content files (content/Assets/Framework/
// VumoPlatform, built by the content build tool): the active variant, the settings object per
// environment and its components, and the naming rules of variants, symbols and versions.
#include "framework/core/AssetBundles/CloudContentDeliveryOptions.h"
#include "framework/core/AssetBundles/HostedAssetBundlePrefs_Generated.h"
#include "framework/core/Build/CloudContentDeliveryPrefs.h"
#include "framework/core/DownloadRegion/IpApiPrefs_Generated.h"
#include "framework/core/Platform/AndroidProductInfo.h"
#include "framework/core/Platform/PlatformExtensions.h"
#include "framework/core/Platform/PlatformSettingsMultiplexer.h"
#include "framework/core/Platform/PlatformUtil.h"
#include "framework/core/Platform/ProductInfo.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"

#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

using namespace VumoPlatform;

namespace {

// Each test starts from a package built out of a copy of the real content, so the expectations
// below are checks on the content files as well as on the code. Changing a settings file under
// either folder can fail a test here without any change in the code.
class PlatformTest : public pipkin::testing::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        for (const char* folder : {"VumoPlatform", "VumoCore"}) {
            const auto source = engine::testing::SourceDir() / "content/Assets/Framework" / folder;
            for (const auto& item : std::filesystem::recursive_directory_iterator(source)) {
                // The recursive walk yields folders as well as files; only files have text to
                // copy, and their folders come back through the relative path.
                if (!item.is_regular_file()) continue;
                // The path below the source folder is kept, so a file "sub/x.json" of VumoPlatform
                // is written as "Assets/Framework/VumoPlatform/sub/x.json", the project path that
                // content refers to it by.
                content.Write(std::string("Assets/Framework/") + folder + "/" +
                                  std::filesystem::relative(item.path(), source).string(),
                              engine::testing::ReadFile(item.path()));
            }
        }
        // The build comes after the loop because the package has to hold both folders.
        UsePackage(content.Build());
    }
};

TEST_F(PlatformTest, TheActiveVariantsSettingsCarryTheProductInformation) {
    EXPECT_EQ(PlatformUtil::ActivePlatform(), Platform::GooglePlay);
    EXPECT_EQ(PlatformUtil::ActiveEnvironment(), Environment::Production);
    auto variant = PlatformUtil::ActivePlatformVariant();
    ASSERT_TRUE(variant);
    EXPECT_EQ(variant->FullName(), "GooglePlay-Default");
    EXPECT_EQ(variant->Platform(), Platform::GooglePlay);
    EXPECT_TRUE(variant->IsDefault());

    auto info = PlatformUtil::GetSettings<GooglePlayProductInfo>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->DisplayName(), "Pipkin");
    EXPECT_EQ(info->Version(), "1.0");
    EXPECT_EQ(info->Build(), 0);
    EXPECT_EQ(info->UrlScheme(), "pipkin");
    ASSERT_TRUE(info->CloudConnectOptions());
    EXPECT_EQ(info->CloudConnectOptions()->ProjectName(), "Pipkin");
    EXPECT_EQ(PlatformUtil::GetSettings<ProductInfo>(), info) << "a base type finds the same component";
    // The suffix is the build number from the active product information, which is 0 here, joined
    // with a hyphen.
    EXPECT_EQ(PlatformUtil::AppendVersion("1.0"), "1.0-0");
    EXPECT_EQ(PlatformUtil::GetAllSettings<ProductInfo>().size(), 1u);

    auto mux = PlatformSettingsMultiplexer::Instance();
    ASSERT_TRUE(mux);
    EXPECT_EQ(mux, PlatformSettingsMultiplexer::Instance()) << "kept once loaded";
    for (Environment env : {Environment::Production, Environment::Staging, Environment::Development})
        EXPECT_TRUE(mux->GetPrefab(env, variant)) << ToString(env);
    // Without arguments the multiplexer answers for the active environment and variant, which the
    // checks above found to be Production and GooglePlay-Default.
    EXPECT_EQ(mux->GetPrefab(), mux->GetPrefab(Environment::Production, variant));
    // The number 3 is none of the three environments tried above; such a value has to answer null
    // instead of reading past the listed entries.
    EXPECT_FALSE(mux->GetPrefab(static_cast<Environment>(3), variant));
    EXPECT_FALSE(mux->GetPrefab(Environment::Production, engine::ScriptableObject::CreateInstance<PlatformVariant>()))
        << "another variant object is not listed";

    VumoBuild::AssetBundles::CloudContentDeliveryPrefs::Init();
    auto options = VumoCore::AssetBundles::CloudContentDeliveryOptionsUtil::GetCurrentOptions();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->ProjectId(), "");
}

TEST_F(PlatformTest, TheShippedDeliverySettingsReachNoRealHostAndCarryNoKey) {
    auto hosted = VumoCore::AssetBundles::HostedAssetBundlePrefs_Generated::Instance();
    // The top-level name .invalid is reserved and never resolves, so a request made with these
    // settings ends at the name lookup.
    EXPECT_TRUE(hosted->DefaultHost().find(".invalid") != std::string::npos) << hosted->DefaultHost();
    EXPECT_TRUE(hosted->HostProviderUrl().find(".invalid") != std::string::npos) << hosted->HostProviderUrl();
    auto ipApi = VumoCore::DownloadRegion::IpApiPrefs_Generated::Instance();
    ASSERT_TRUE(ipApi);
    EXPECT_EQ(ipApi->IpApiKey(), "");
    // With a start position of 0, rfind can match only at the very beginning, so this is a "starts
    // with" check; the text further along would give npos, not 0.
    EXPECT_EQ(ipApi->IpApiUrl().rfind("https://", 0), 0u);
}

TEST_F(PlatformTest, MissingSettingsAnswerNull) {
    // From here on the built-in resources have nothing to offer, so each lookup below takes its
    // "not found" path.
    engine::Resources::SetBuiltinFile(home() / "none");
    // Printing is off only around the lookups that are meant to fail. They use EXPECT, which
    // carries on after a failure, so the line that turns printing back on is reached; an ASSERT
    // would return before it.
    engine::Debug::SetPrintEnabled(false);
    EXPECT_FALSE(PlatformUtil::GetSettings<ProductInfo>());
    EXPECT_FALSE(PlatformUtil::ActivePlatformVariant());
    // With no product information there is no build number to add, and the text comes back
    // unchanged: "v" stays "v", where the first test turned "1.0" into "1.0-0".
    EXPECT_EQ(PlatformUtil::AppendVersion("v"), "v");
    engine::Debug::SetPrintEnabled(true);

    // A multiplexer listing only one environment has no Development settings.
    auto go = engine::GameObject::Create("mux");
    auto mux = go->AddComponent<PlatformSettingsMultiplexer>();
    auto variant = engine::ScriptableObject::CreateInstance<PlatformVariant>();
    variant->SetName("GooglePlay-Default");
    // One entry leaves room for Production alone, so the Development lookup below has no entry to
    // read and must answer null.
    mux->Environments().resize(1);
    mux->SetPrefab(Environment::Production, variant, go->AddComponent<PlatformSettingsPrefab>());
    EXPECT_TRUE(mux->GetPrefab(Environment::Production, variant));
    EXPECT_FALSE(mux->GetPrefab(Environment::Development, variant));
}

TEST_F(PlatformTest, VariantNames) {
    // The name is split at its hyphens: "GooglePlay-Kids-Test" gives the platform GooglePlay and
    // the short name "Kids", and the third part is ignored. A name without a hyphen has no
    // platform even when it spells a valid one. An unknown platform still keeps its short name and
    // default flag, and the match is case-sensitive, as "googleplay-Default" shows. A null error
    // means that nothing may be logged.
    struct Case {
        const char* name;
        Platform platform;
        bool isDefault;
        const char* shortName;
        const char* error;
    } cases[] = {
        {"GooglePlay-Default", Platform::GooglePlay, true, "Default", nullptr},
        {"GooglePlay-Kids-Test", Platform::GooglePlay, false, "Kids", nullptr},
        {"GooglePlay", Platform::Unknown, false, "", "Platform variant GooglePlay does not have a hyphenated name!"},
        {"Phone-Default", Platform::Unknown, true, "Default",
         "Platform variant Phone-Default does not start with the name of a valid platform!"},
        {"googleplay-Default", Platform::Unknown, true, "Default",
         "Platform variant googleplay-Default does not start with the name of a valid platform!"},
    };
    for (const Case& c : cases) {
        // The log list is emptied for each case so that the count at the end covers one variant
        // only.
        logs.clear();
        auto variant = engine::ScriptableObject::CreateInstance<PlatformVariant>();
        variant->SetName(c.name);
        EXPECT_EQ(variant->Platform(), c.platform) << c.name;
        EXPECT_EQ(variant->IsDefault(), c.isDefault) << c.name;
        EXPECT_EQ(variant->ShortName(), c.shortName) << c.name;
        // Platform, default flag and short name have all been read by now, yet exactly one error
        // is expected, so a bad name must not be reported again on each read. Cases without an
        // error search for the shared beginning "Platform variant" and expect to find none.
        EXPECT_EQ(CountLogs(engine::LogType::Error, c.error ? c.error : "Platform variant"), c.error ? 1 : 0) << c.name;
    }
}

TEST_F(PlatformTest, SymbolsVersionsAndDefaults) {
    EXPECT_EQ(PlatformExtensions::ToDefineSymbol(Platform::WindowsPhone), "");
    EXPECT_EQ(PlatformExtensions::ToDefineSymbol(Platform::KindleFireTV), "VUMO_KINDLE_FIRETV");
    EXPECT_EQ(PlatformExtensions::DefineSymbolMap().size(), 18u);
    EXPECT_EQ(PlatformExtensions::ToVumoUniqueString(Platform::GooglePlay), "vumoGooglePlay");
    struct Case {
        const char* input;
        const char* version;
    } versions[] = {{"2", "1.0"},   {"2.5.7", "2.5"}, {"3.1", "3.1"},  {"1.2.3.4", "1.2"}, {"1.2.3.4.5", "1.0"},
                    {"a.b", "1.0"}, {"", "1.0"},      {"1..2", "1.0"}, {"-1.2", "1.0"}};
    for (const Case& c : versions) EXPECT_EQ(ProductInfo::CheckVersion(c.input), c.version) << c.input;
    EXPECT_EQ(ProductInfo::CheckBuild(-4), 0);
    EXPECT_EQ(ProductInfo::CheckBuild(12), 12);

    EXPECT_EQ(PlatformEnvironmentUtil::AllPlatformEnvironments(), std::vector<Environment>{Environment::Production});
    EXPECT_FALSE(PlatformUtil::HasDefinedSupportedPlatforms());
    // With no supported platforms defined, the full list is returned; adding a platform changes
    // this count.
    EXPECT_EQ(PlatformUtil::AllPlatforms().size(), 19u);
    // The accessor hands out the function itself, so assigning to it takes effect at once and
    // AllPlatforms then returns its list. The two checks above need the unassigned state and must
    // stay ahead of this line.
    PlatformUtil::DefineSupportedPlatforms() = [] { return std::vector<Platform>{Platform::GooglePlay}; };
    EXPECT_EQ(PlatformUtil::AllPlatforms(), std::vector<Platform>{Platform::GooglePlay});
    EXPECT_EQ(PlatformUtil::IntToPlatform(99), static_cast<Platform>(99)) << "any number is accepted";

    AmazonProductInfo amazon;
    // The scheme reads back in lower case however it was set.
    amazon.SetUrlScheme("PipKin");
    EXPECT_EQ(amazon.UrlScheme(), "pipkin");
}

} // namespace
