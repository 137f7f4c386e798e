// AutoSelectAtlas: the atlas template by screen width, its copy as the replacement, and the
// pixel-perfect pass a few frames later.
#include "games/inventions/kit/AutoSelectAtlas.h"

#include "games/kit/sprite_ui/UIWidget.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

namespace Tinkra::Scripts::GUI {

namespace {
// The extension the scoped resource map's keys carry for templates.
constexpr const char* kAtlasTemplateExtension = ".prefab";

engine::Ref<engine::GameObject> LoadAtlasTemplate(const std::string& path) {
    if (path.empty()) return nullptr;
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path + kAtlasTemplateExtension);
    if (!reference) return nullptr;
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::GameObject>(reference);
    return request ? request->assetAs<engine::GameObject>() : nullptr;
}
} // namespace

engine::Routine AutoSelectAtlas::SetAtlas() {
    if (auto original = LoadAtlasTemplate(PathForWidth(engine::Screen::width()))) {
        auto copy = VumoNavigation::SceneObjectUtil::Instantiate(original);
        auto atlas = copy ? copy->GetComponent<GamesKit::UIAtlas>() : nullptr;
        if (atlas && referenceAtlas && referenceAtlas->SetReplacement(atlas)) replacementAtlas = copy;
        else if (copy) engine::Object::Destroy(copy);
    }
    for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame();
    GamesKit::UIWidget::SendToAll("MakePixelPerfect");
    co_await engine::NextFrame();
}

} // namespace Tinkra::Scripts::GUI
