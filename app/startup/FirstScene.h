// FirstScene: the scene the app opens until its start-up scenes exist. It shows what the layers
// below can do: a calm backdrop, layered round shapes drawn as vertex-coloured meshes, and text.
#pragma once

namespace PipkinApp {

class FirstScene {
public:
    static constexpr const char* kAssetPath = "Assets/Pipkin/Scenes/First.scene";
    static void Register();
};

} // namespace PipkinApp
