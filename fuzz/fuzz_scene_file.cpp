// Fuzz target: the content's scene files (".scene": a small JSON object beside a scene built in
// code), through the content build's importer into a scene bundle written by the build's bundle
// writer, then read as the app reads a downloaded scene bundle: its scene list, and the scene found
// by name among the loaded bundles. Properties checked: a file the build refuses says why; one it
// takes ends up in the bundle, which lists exactly that scene.
#include "FuzzSupport.h"

#include "tools/content_build/AssetImporters.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/Scene.h"
#include "engine/io/BundleWriter.h"

namespace {
constexpr const char* kFile = "content/Assets/Games/Fuzz/Content/_Scenes_/Main.scene";
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace content = pipkin::content;
    const content::Importer* importer = content::FindImporter("Main.scene");
    if (!importer) pipkin::fuzz::Fail("no importer for scene files");
    content::ImportSource source;
    source.file = kFile;
    source.assetPath = content::AssetPathFor("Assets/Games/Fuzz/Content/_Scenes_/Main.scene", *importer);
    source.bytes.assign(pipkin::fuzz::Bytes(data, size));
    source.meta = nullptr;
    std::vector<content::ImportedObject> objects;
    std::string error;
    if (!importer->import(source, objects, error)) {
        if (error.empty()) pipkin::fuzz::Fail("a refused scene file gives no reason");
        return 0;
    }
    if (objects.empty() || objects.front().kind != "scene") pipkin::fuzz::Fail("a scene file imports as no scene");

    engine::BundleWriter writer;
    for (const auto& object : objects)
        if (auto r = writer.Add(object.path.empty() ? source.assetPath : object.path, object.kind, object.bytes); !r)
            pipkin::fuzz::Fail("the bundle writer refuses an imported scene");
    std::string bytes;
    if (!writer.Build(bytes)) pipkin::fuzz::Fail("a scene bundle cannot be built");
    auto bundle = engine::AssetBundle::LoadFromMemory(std::move(bytes), "fuzz-scenes", &error);
    if (!bundle) pipkin::fuzz::Fail("a built scene bundle does not load");
    const auto scenes = bundle->GetAllScenePaths();
    if (scenes != std::vector<std::string>{source.assetPath} || !bundle->isStreamedSceneAssetBundle())
        pipkin::fuzz::Fail("a scene bundle does not list its scene");
    engine::SceneManager::IsRegistered("Main");
    bundle->Unload(true);
    return 0;
}
