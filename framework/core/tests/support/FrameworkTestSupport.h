// Test support for the framework core's asset and delivery tests:
//   TestContent      a content project written into a temporary folder and built with the
//                    content build tool into a temporary package folder (real bundles, real
//                    built-in resources and tables);
//   FrameworkFixture the engine fixture plus a package to run from.
#pragma once

#include "engine/testing/EngineFixture.h"
#include "engine/testing/TempDir.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace pipkin::testing {

class TestContent {
public:
    TestContent();
    const std::filesystem::path& root() const { return m_Content->path(); }
    // A file under the content folder ("Assets/Games/A/_Resources_/x.txt").
    void Write(const std::string& relativePath, const std::string& bytes);
    // bundles.json: {"remoteAdaptorTypes": [...], "bundles": [...]}.
    void SetBundles(const nlohmann::json& bundles);
    void SetSubmodules(const nlohmann::json& submodules);
    // Builds into a fresh package folder and returns it; fails the test on build errors.
    std::filesystem::path Build();

private:
    std::unique_ptr<engine::testing::TempDir> m_Content;
    std::vector<std::unique_ptr<engine::testing::TempDir>> m_Packages;
};

class FrameworkFixture : public engine::testing::EngineFixture {
protected:
    void TearDown() override;
    // Runs the app from this package folder from now on (built-in resources and StreamingAssets),
    // as a fresh start: the process state is put back first.
    void UsePackage(const std::filesystem::path& package);

    // The test's content project; packages it builds live as long as the test.
    TestContent content;

private:
    std::unique_ptr<engine::testing::ScopedEnv> m_PackageEnv;
};

} // namespace pipkin::testing
