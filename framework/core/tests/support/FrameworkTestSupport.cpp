// Test support: content builds into temporary packages, and the reset of the framework core's state.
#include "framework/core/tests/support/FrameworkTestSupport.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/AssetBundles/AssetBundleMap.h"
#include "framework/core/AssetBundles/AssetBundleReference.h"
#include "framework/core/AssetBundles/CloudContentDeliveryHostProvider.h"
#include "framework/core/AssetBundles/CloudContentDeliveryOptions.h"
#include "framework/core/AssetBundles/HostedAssetBundleAdaptor.h"
#include "framework/core/AssetBundles/HostedAssetBundleHostProvider.h"
#include "framework/core/AssetBundles/HostedAssetBundlePrefs_Generated.h"
#include "framework/core/AssetBundles/LowDiskSpaceAssetBundleAdaptor.h"
#include "framework/core/DownloadRegion/DownloadRegionOperation.h"
#include "framework/core/DownloadRegion/DownloadRegionService.h"
#include "framework/core/DownloadRegion/IpApiPrefs_Generated.h"
#include "framework/core/PipkinApp/PipkinBundleServicesManager.h"
#include "framework/core/Platform/PlatformEnvironmentUtil.h"
#include "framework/core/Platform/PlatformSettingsMultiplexer.h"
#include "framework/core/Platform/PlatformUtil.h"
#include "framework/core/Platform/PlatformVariantUtil.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/core/Utils/Disk/AndroidDiskUtil.h"
#include "framework/core/Utils/Permissions/AndroidPermissionUtil.h"

#include "platform/Activity.h"
#include "platform/DiskUtil.h"
#include "platform/ExternalStorageUtil.h"
#include "platform/PermissionStatus.h"
#include "platform/PlayAssetDelivery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/testing/TempDir.h"
#include "tools/content_build/ContentBuilder.h"

#include <gtest/gtest.h>

namespace pipkin::testing {

TestContent::TestContent() : m_Content(std::make_unique<engine::testing::TempDir>("pipkin-content")) {
    std::filesystem::create_directories(root() / "Assets");
    SetBundles({{"remoteAdaptorTypes", nlohmann::json::array()}, {"bundles", nlohmann::json::array()}});
    SetSubmodules(nlohmann::json::array());
}

void TestContent::Write(const std::string& relativePath, const std::string& bytes) {
    engine::testing::WriteFile(root() / relativePath, bytes);
}

void TestContent::SetBundles(const nlohmann::json& bundles) { Write("bundles.json", bundles.dump(2)); }

void TestContent::SetSubmodules(const nlohmann::json& submodules) { Write("submodules.json", submodules.dump(2)); }

std::filesystem::path TestContent::Build() {
    m_Packages.push_back(std::make_unique<engine::testing::TempDir>("pipkin-package"));
    const auto& out = m_Packages.back()->path();
    pipkin::content::BuildReport report = pipkin::content::BuildContent({root(), out, 2});
    std::string errors;
    for (const auto& e : report.errors) errors += e.file + ": " + e.message + "\n";
    EXPECT_TRUE(report.ok()) << errors;
    return out;
}

void ResetFrameworkCoreState() {
    using namespace VumoCore;
    Analytics::AnalyticsService::ResetForTesting();
    AssetBundles::AssetBundleMap::ResetForTesting();
    AssetBundles::AssetBundleReference::ResetForTesting();
    AssetBundles::HostedAssetBundleAdaptor::ResetForTesting();
    AssetBundles::HostedAssetBundlePrefs_Generated::ResetForTesting();
    AssetBundles::HostedAssetBundleHostProvider::CollectAppInfo() = nullptr;
    PipkinApp::PipkinBundleServicesManager::ProductLineFunc() = nullptr;
    PipkinApp::PipkinBundleServicesManager::LocaleIdentifierFunc() = nullptr;
    AssetBundles::LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow() = nullptr;
    AssetBundles::CloudContentDeliveryOptionsUtil::GetCurrentOptionFunc() = nullptr;
    AssetBundles::CloudContentDeliveryHostProvider::HostAddress() =
        AssetBundles::CloudContentDeliveryHostProvider::DefaultHostAddress;
    DownloadRegion::IpApiPrefs_Generated::ResetForTesting();
    DownloadRegion::DownloadRegionOperation::GetDeviceRegionCodeFunc() = nullptr;
    DownloadRegion::DownloadRegionService::ResetForTesting();
    VumoPlatform::PlatformSettingsMultiplexer::ResetForTesting();
    VumoPlatform::PlatformVariantUtil::ResetForTesting();
    VumoPlatform::PlatformUtil::DefineSupportedPlatforms() = nullptr;
    VumoPlatform::PlatformEnvironmentUtil::DefineSupportedEnvironments() = nullptr;
    VumoScopedAssetMaps::ScopedAssetMap::ResetForTesting();
    VumoUtils::AndroidDiskUtil::LowDiskSpaceThresholdFunc() = nullptr;
    VumoUtils::AndroidPermissionUtil::ResetForTesting();
    platform::vumoutils::DiskUtil::SetImplementation(nullptr);
    platform::vumoutils::ExternalStorageUtil::SetImplementation(nullptr);
    platform::vumoutils::PermissionStatus::SetImplementation(nullptr);
    platform::PlayAssetDelivery::SetImplementation(nullptr);
    platform::Activity::SetCurrentActivity(std::make_shared<platform::Activity>("MainActivity"));
}

void FrameworkFixture::SetUp() {
    EngineFixture::SetUp();
    ResetFrameworkCoreState();
}

void FrameworkFixture::TearDown() {
    ResetFrameworkCoreState();
    EngineFixture::TearDown();
    m_PackageEnv.reset();
}

void FrameworkFixture::UsePackage(const std::filesystem::path& package) {
    m_PackageEnv.reset();
    m_PackageEnv = std::make_unique<engine::testing::ScopedEnv>("PIPKIN_PACKAGE_DIR", package.string());
    engine::Resources::ResetForTesting();
    ResetFrameworkCoreState();
}

} // namespace pipkin::testing
