// The scene map's authoring-tool lookups, which the app refuses.
#include "framework/core/Authoring/SceneMapEditorAdaptor.h"

#include "framework/core/Exceptions.h"

namespace VumoCore::Scenes {

// Throws from each scene map lookup whatever the argument, so Contains never answers false for a
// scene it could not look up.
bool SceneMapEditorAdaptor::Contains(const std::string&) { throw InvalidOperationException(); }
std::string SceneMapEditorAdaptor::GetAssetBundleName(const std::string&) { throw InvalidOperationException(); }
std::string SceneMapEditorAdaptor::GetAssetPath(const std::string&) { throw InvalidOperationException(); }
std::string SceneMapEditorAdaptor::GetScenePath(const std::string&) { throw InvalidOperationException(); }
// No SceneReference is built, so callers get no blank one to check for.
SceneReference SceneMapEditorAdaptor::GetSceneReference(const std::string&) { throw InvalidOperationException(); }

} // namespace VumoCore::Scenes
