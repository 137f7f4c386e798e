// Scenes and the scene manager. Scenes are built in code: each is registered under its asset path
// ("Assets/Games/Menu/_Scenes_/Main.scene") with a builder that creates its objects. Loading is
// additive or single, synchronous or asynchronous; the objects' creation hooks run while the load
// completes, in the frame the operation reports done. A scene is addressed for loading by its asset
// path, its scene path (the asset path without the root folder and extension: "Games/Menu/_Scenes_/Main")
// or its bare name ("Main").
#pragma once

#include "engine/core/Export.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

struct ENGINE_CORE_API Scene {
    int handle = 0;

    bool IsValid() const;
    bool isLoaded() const;
    // The asset path ("Assets/.../Main.scene").
    std::string path() const;
    std::string name() const;
    std::string guid() const;
    int rootCount() const;
    std::vector<Ref<GameObject>> GetRootGameObjects() const;
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

class ENGINE_CORE_API SceneManager {
public:
    using Builder = std::function<void(Scene scene)>;

    // Registers a scene built by code; the GUID is optional (the scene map carries it otherwise).
    static void RegisterScene(std::string assetPath, Builder builder, std::string guid = {});
    static bool IsRegistered(std::string_view nameOrPath);
    // "Assets/A/B.scene" -> "A/B".
    static std::string ToScenePath(std::string_view assetPath);

    static Scene LoadScene(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    // Null when the scene is not registered (and an error is logged).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view nameOrPath);

    // An empty scene made at run time.
    static Scene CreateScene(std::string name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // Loaded scenes in load order (the kept-across-loads scene is not among them).
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByPath(std::string_view nameOrPath);
    static Scene GetSceneByName(std::string_view name);
    static std::vector<Scene> GetLoadedScenes();
    // The scene of objects kept across scene loads.
    static Scene DontDestroyOnLoadScene();
    static void MoveGameObjectToScene(const Ref<GameObject>& go, Scene scene);

    // The scene new objects go to: the one being built, else the active scene.
    static Scene CreationTarget();

    static Event<Scene, LoadSceneMode> sceneLoaded;
    static Event<Scene> sceneUnloaded;
    static Event<Scene, Scene> activeSceneChanged;

    // Destroys every scene and forgets registrations when `forgetRegistrations` (tests).
    static void ResetForTesting(bool forgetRegistrations);
};

} // namespace engine
