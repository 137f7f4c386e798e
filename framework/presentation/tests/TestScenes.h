// Test support for navigation: a built-in resources file holding a scene map for test scenes
// (and any extra objects), written into the test's temporary home, and scenes built in code.
#pragma once

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/io/BundleWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace pipkin_test {

struct TestScene {
    std::string name; // the scene's asset path is Assets/Tests/_Scenes_/<name>.scene
    std::string guid;
    std::string assetPath() const { return "Assets/Tests/_Scenes_/" + name + ".scene"; }
};

// Writes Resources.bundle with a "SceneMap" row per scene into `dir` and makes it the built-in
// resources.
inline void InstallSceneMap(const std::filesystem::path& dir, const std::vector<TestScene>& scenes) {
    nlohmann::json rows = nlohmann::json::array();
    for (auto& s : scenes) rows.push_back({{"AssetPath", s.assetPath()}, {"Guid", s.guid}, {"AssetBundleName", ""}});
    nlohmann::json map = {{"$type", "VumoCore.Scenes.SceneMap"}, {"m_Values", rows}};
    engine::BundleWriter writer;
    auto file = dir / "Resources.bundle";
    engine::IoResult added = writer.Add("Assets/Generated/Resources/SceneMap.asset", "object", map.dump());
    engine::IoResult indexed = writer.AddResource("SceneMap", "Assets/Generated/Resources/SceneMap.asset", "object");
    engine::IoResult written = writer.WriteTo(file);
    ASSERT_TRUE(added && indexed && written) << "the test scene map could not be written";
    engine::Resources::SetBuiltinFile(file);
}

} // namespace pipkin_test
