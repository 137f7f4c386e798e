// Paths: PIPKIN_HOME moves every per-user folder, the XDG variables are honoured otherwise, and
// the package root follows PIPKIN_PACKAGE_DIR.
#include "engine/io/Paths.h"

#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using engine::Paths;
using engine::testing::ScopedEnv;
using engine::testing::TempDir;
using engine::testing::WriteFile;

namespace {

// Clears every variable Paths reads, then sets HOME to a temporary folder.
struct CleanEnvironment {
    // Members are built in this order and destroyed in reverse. The folder has to come first
    // because homeVar reads its path, and it outlives all the variables that are set here.
    TempDir home{"pipkin-paths"};
    ScopedEnv pipkinHome{"PIPKIN_HOME", ""};
    ScopedEnv xdgData{"XDG_DATA_HOME", ""};
    ScopedEnv xdgCache{"XDG_CACHE_HOME", ""};
    ScopedEnv xdgConfig{"XDG_CONFIG_HOME", ""};
    ScopedEnv xdgPictures{"XDG_PICTURES_DIR", ""};
    ScopedEnv homeVar{"HOME", home.path().string()};
};

} // namespace

// PIPKIN_HOME must win over an XDG variable that is set at the same time: XDG_DATA_HOME points to
// a folder that should be neither used nor created.
TEST(Paths, PipkinHomeHoldsEveryPerUserFolderAndCreatesThem) {
    CleanEnvironment env;
    TempDir root;
    ScopedEnv pipkin("PIPKIN_HOME", root.path().string());
    ScopedEnv xdg("XDG_DATA_HOME", (env.home.path() / "elsewhere").string());

    // Building this table calls all four getters, so the folders they create are already there
    // when the loop looks for them.
    const std::pair<fs::path, fs::path> cases[] = {
        {Paths::persistentDataPath(), root.path() / "data"},
        {Paths::temporaryCachePath(), root.path() / "cache"},
        {Paths::externalStoragePath(), root.path() / "external"},
        {Paths::picturesPath(), root.path() / "pictures"},
    };
    for (const auto& [got, want] : cases) {
        EXPECT_EQ(got, want);
        EXPECT_TRUE(fs::is_directory(want)) << want;
    }
    EXPECT_FALSE(fs::exists(env.home.path() / "elsewhere"));
}

// The data and cache folders get a "pipkin" folder inside the XDG one, and external storage sits
// inside the data folder. The pictures folder is taken as given, since it is shared with other
// programs.
TEST(Paths, XdgFoldersAreUsedWithoutPipkinHome) {
    CleanEnvironment env;
    ScopedEnv data("XDG_DATA_HOME", (env.home.path() / "xd").string());
    ScopedEnv cache("XDG_CACHE_HOME", (env.home.path() / "xc").string());
    ScopedEnv pictures("XDG_PICTURES_DIR", (env.home.path() / "Bilder").string());
    EXPECT_EQ(Paths::persistentDataPath(), env.home.path() / "xd" / "pipkin");
    EXPECT_EQ(Paths::temporaryCachePath(), env.home.path() / "xc" / "pipkin");
    EXPECT_EQ(Paths::externalStoragePath(), env.home.path() / "xd" / "pipkin" / "external");
    EXPECT_EQ(Paths::picturesPath(), env.home.path() / "Bilder");
}

// A relative value is passed over as if it had not been given: "not/absolute" leaves the data path
// at .local/share/pipkin under HOME.
TEST(Paths, DefaultsFallBackToHomeAndIgnoreRelativeXdgValues) {
    CleanEnvironment env;
    ScopedEnv relative("XDG_DATA_HOME", "not/absolute");
    EXPECT_EQ(Paths::persistentDataPath(), env.home.path() / ".local" / "share" / "pipkin");
    EXPECT_EQ(Paths::temporaryCachePath(), env.home.path() / ".cache" / "pipkin");
    EXPECT_EQ(Paths::picturesPath(), env.home.path() / "Pictures");
}

// The file is looked for in .config under HOME. The reader has to skip the comment and the desktop
// entry, and replace $HOME in the value, to arrive at Fotos.
TEST(Paths, PicturesFolderComesFromUserDirsFileLikeXdgUserDir) {
    CleanEnvironment env;
    WriteFile(
        env.home.path() / ".config" / "user-dirs.dirs",
        "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    EXPECT_EQ(Paths::picturesPath(), env.home.path() / "Fotos");
    EXPECT_TRUE(fs::is_directory(env.home.path() / "Fotos"));
}

// Asking twice in one process, with the variable changed in between, shows that the root is not
// fixed by the first call.
TEST(Paths, PackageRootFollowsPipkinPackageDirAndHoldsStreamingAssets) {
    TempDir package;
    {
        ScopedEnv dir("PIPKIN_PACKAGE_DIR", package.path().string());
        EXPECT_EQ(Paths::packagePath(), package.path());
        EXPECT_EQ(Paths::streamingAssetsPath(), package.path() / "StreamingAssets");
        EXPECT_FALSE(fs::exists(package.path() / "StreamingAssets")) << "the package is never created";
    }
    ScopedEnv unset("PIPKIN_PACKAGE_DIR", "");
    // Just the last component is compared, so the test does not depend on where the fallback
    // folder lies.
    EXPECT_EQ(Paths::packagePath().filename(), "package");
}
