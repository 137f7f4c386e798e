// GitHooksSettings: the custom settings resource wins over the default one, a new object with hooks
// on stands in when neither is built in, and the first answer is kept.
#include "framework/core/Git/GitHooksSettings.h"

#include "engine/core/Resources.h"
#include "engine/io/BundleFile.h"
#include "engine/io/BundleWriter.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>

using VumoCore::Git::GitHooksSettings;

namespace {

// Writes a real resource bundle for each case, so the lookups in Instance() run against a file and
// not a substitute.
class GitHooksSettingsTest : public engine::testing::EngineFixture {
protected:
    // Built-in resources holding the given settings objects by resource name.
    void BuiltIn(const std::map<std::string, bool>& settings) {
        engine::BundleWriter writer;
        writer.SetHasResourceIndex(true);
        // A name holds its own folder: "VumoCore/GitHooksSettings" is stored at
        // "Assets/Framework/VumoCore/Resources/VumoCore/GitHooksSettings.asset" but indexed under
        // the bare name, which is what Instance() asks for. An empty map writes a bundle with no
        // settings, as the last case needs.
        for (const auto& [name, autoInstall] : settings) {
            const std::string path = "Assets/Framework/VumoCore/Resources/" + name + ".asset";
            const std::string json = std::string(R"({"$type": "VumoCore.Git.GitHooksSettings", )") +
                                     R"("m_ShouldAutoInstallGitHooks": )" + (autoInstall ? "true" : "false") + "}";
            // A failed ASSERT_TRUE returns from this helper only; the calling test goes on.
            ASSERT_TRUE(writer.Add(path, "object", json, engine::BundleEntry::kMainAsset));
            ASSERT_TRUE(writer.AddResource(name, path, "object"));
        }
        const auto file = home() / "Resources.bundle";
        ASSERT_TRUE(writer.WriteTo(file));
        engine::Resources::SetBuiltinFile(file);
    }
};

TEST_F(GitHooksSettingsTest, CustomBeforeDefaultBeforeANewObject) {
    struct Case {
        const char* what;
        std::map<std::string, bool> builtIn;
        bool autoInstall;
    };
    // The values are picked so that a wrong source shows. Custom false stands against default
    // true, and default false stands against the true of a new object.
    const Case cases[] = {
        {"custom and default",
         {{"VumoCore/GitHooksSettings", false}, {"VumoCore/DefaultGitHooksSettings", true}},
         false},
        {"default only", {{"VumoCore/DefaultGitHooksSettings", false}}, false},
        {"neither", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the settings cached by the previous case would answer and the new bundle
        // would not be read.
        GitHooksSettings::ResetForTesting();
        BuiltIn(c.builtIn);
        auto settings = GitHooksSettings::Instance();
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->ShouldAutoInstallGitHooks(), c.autoInstall);
        // Compares the handles, so a second object with equal values would fail.
        EXPECT_EQ(GitHooksSettings::Instance(), settings) << "kept once found";
    }
}

} // namespace
