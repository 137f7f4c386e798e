// The scene manager's private state: loaded scenes with their root objects (which they own),
// registrations of scenes built in code, and the scene new objects go to.
#pragma once

#include "engine/core/Scene.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class SceneRegistry {
public:
    struct SceneData {
        int handle = 0;
        std::string assetPath;
        std::string name;
        std::string guid;
        bool loaded = false;
        bool keptAcrossLoads = false;
        std::vector<std::shared_ptr<GameObject>> roots;
    };
    struct Registration {
        std::string assetPath;
        std::string scenePath;
        std::string name;
        std::string guid;
        SceneManager::Builder builder;
    };

    static SceneRegistry& Get();

    SceneData* Find(int handle);
    SceneData& Create(const std::string& assetPath, const std::string& name, const std::string& guid);
    SceneData& KeptScene();
    void Remove(int handle);

    void AddRoot(int sceneHandle, const std::shared_ptr<GameObject>& go, int index = -1);
    std::shared_ptr<GameObject> RemoveRoot(GameObject* go);
    // Root objects of every loaded scene in load order, then the kept-across-loads scene.
    std::vector<GameObject*> AllRoots() const;

    const Registration* FindRegistration(std::string_view nameOrPath) const;

    std::map<std::string, Registration> registrations; // by asset path
    std::vector<int> loadOrder;                        // loaded scenes, without the kept scene
    std::map<int, SceneData> scenes;
    int activeHandle = 0;
    int keptHandle = 0;
    int nextHandle = 1;
    std::vector<int> buildTargets; // scenes being built, innermost last
};

} // namespace engine
