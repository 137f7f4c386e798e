/*
 * Ties a developer page's lifetime to the component's enabled state and turns its button presses
 * into scene loads by ToolLoader.
 */
#include "games/cooking/scenes/TestGui.h"

#include "games/cooking/scenes/Kitchen.h"

#include "engine/ui/DeveloperPages.h"

#include <imgui.h>

namespace Brasko {

void TestGui::OnEnable() {
    auto self = SelfRef<TestGui>();
    m_PageId = engine::DeveloperPages::Add(PageName, [self] {
        if (self) self->Draw();
    });
}

void TestGui::OnDisable() {
    // A negative id means no page is up, so a repeated disable removes nothing.
    if (m_PageId < 0) return;
    engine::DeveloperPages::Remove(m_PageId);
    m_PageId = -1;
}

void TestGui::Draw() {
    const ImVec2 size(100.0f, 100.0f);
    if (ImGui::Button("Chacracter Scene", size)) LoadCharacterView();
    ImGui::SameLine(0.0f, 0.0f);
    if (ImGui::Button("Cutting Board", size)) LoadCuttingBoard();
}

bool TestGui::LoadCharacterView() {
    auto loader = ToolLoader::Instance();
    if (!loader) return false;
    loader->Load(loader->CharacterViewScene);
    // True means the request was handed to the loader, not that the scene has loaded.
    return true;
}

bool TestGui::LoadCuttingBoard() {
    auto loader = ToolLoader::Instance();
    if (!loader) return false;
    loader->Load(loader->DefaultScene);
    return true;
}

} // namespace Brasko
