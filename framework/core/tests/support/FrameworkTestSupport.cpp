// Test support: content builds into temporary packages, and a fixture that runs from one.
#include "framework/core/tests/support/FrameworkTestSupport.h"

#include "engine/io/ProcessState.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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
    // The content build tool itself, as the build runs it for the app's package (on two threads:
    // tests run side by side).
    const auto log = m_Content->path() / "content-build.log";
    const std::string command = std::string("'") + PIPKIN_CONTENT_BUILD_TOOL + "' --content '" + root().string() +
                                "' --out '" + out.string() + "' --threads 2 --quiet > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << engine::testing::ReadFile(log);
    return out;
}

void FrameworkFixture::TearDown() {
    EngineFixture::TearDown();
    m_PackageEnv.reset();
}

void FrameworkFixture::UsePackage(const std::filesystem::path& package) {
    m_PackageEnv.reset();
    m_PackageEnv = std::make_unique<engine::testing::ScopedEnv>("PIPKIN_PACKAGE_DIR", package.string());
    // As a new start on that package: nothing read from the old one stays.
    engine::ProcessState::ResetAll();
}

} // namespace pipkin::testing
