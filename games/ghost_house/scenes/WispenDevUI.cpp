// WispenDevUI: the page, its buttons and the export.
#include "games/ghost_house/scenes/WispenDevUI.h"

#include "games/ghost_house/base/PrintContentsOfMessenger.h"
#include "games/ghost_house/house/ForceVictimDebug.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/ObjExporter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/DeveloperPages.h"

#include <imgui.h>

#include <cctype>
#include <system_error>
#include <vector>

namespace Wispen {

// Ties a page of the developer overlay to the component's enabled time, with the page id as the
// link between adding and removing it. Buttons are handled inside the draw itself: ImGui::Button
// returns true in the frame of the click, and the work runs at once, before the rest of the page
// is drawn. The export collects meshes, writes them and returns a path, and an empty path is how
// the page learns that nothing was written.
void WispenDevUI::OnEnable() {
    auto self = SelfRef<WispenDevUI>();
    m_PageId = engine::DeveloperPages::Add(PageName, [self] {
        if (self) self->OnDrawDevUI();
    });
}

void WispenDevUI::OnDisable() {
    // -1 means no page is registered, so a second disable in a row removes nothing.
    if (m_PageId < 0) return;
    engine::DeveloperPages::Remove(m_PageId);
    m_PageId = -1;
}

void WispenDevUI::OnDrawDevUI() {
    ImGui::TextUnformatted("Forced victim, and the one left behind a chase:");
    if (auto forced = GetComponent<ForceVictimDebug>()) forced->Draw();
    if (ImGui::Button("Print the messenger's table")) PrintMessengerTable();
    if (ImGui::Button("Export the ghost's frames (OBJ)")) {
        const auto file = ExportGhostFrames();
        m_LastExport = file.empty() ? "Nothing exported" : "Exported " + file.filename().string();
    }
    if (!m_LastExport.empty()) ImGui::TextUnformatted(m_LastExport.c_str());
}

void WispenDevUI::PrintMessengerTable() {
    // The printer prints as it wakes, and has no more to do.
    auto printer = engine::GameObject::Create("PrintContentsOfMessenger");
    printer->AddComponent<PrintContentsOfMessenger>();
    // Destroyed within the same call, so repeated presses leave no printers behind.
    engine::Object::DestroyImmediate(printer);
}

std::string WispenDevUI::ExportFileName(const std::string& animationName) {
    std::string name = animationName.empty() ? std::string("Ghost") : animationName;
    // "Boo Big/1" becomes "Boo_Big_1.obj". The cast matters because isalnum is undefined for
    // negative char values, which bytes outside ASCII can be.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return name + ".obj";
}

std::filesystem::path WispenDevUI::ExportGhostFrames() {
    auto ghost = engine::GameObject::FindWithTag("Player");
    auto body = ghost ? ghost->transform()->Find("Animator") : nullptr;
    if (!body) {
        engine::Debug::LogWarning("No ghost to export the frames of");
        return {};
    }
    std::vector<engine::Ref<engine::Mesh>> frames;
    std::string name;
    auto animator = body->gameObject()->GetComponent<MeshAnimator>();
    // An animation wins over the still mesh. With the mesh filter as source the name stays empty,
    // which makes the file "Ghost.obj".
    if (const MeshAnimationAsset* animation = animator ? animator->Animation() : nullptr) {
        name = animation->name;
        for (int i = 0; i < animation->frameCount(); ++i) frames.push_back(animation->FrameMesh(i));
    } else if (auto filter = body->gameObject()->GetComponent<engine::MeshFilter>()) {
        frames.push_back(filter->sharedMesh());
    }
    const std::filesystem::path folder = engine::Paths::persistentDataPath() / ExportFolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / ExportFileName(name);
    // A folder that already exists sets no error. When creating it failed, the || skips the write
    // altogether.
    if (ec || !ObjExporter::MeshesToFile(frames, file)) {
        engine::Debug::LogError("The ghost's frames could not be written to " + file.string());
        return {};
    }
    engine::Debug::Log("Exported " + std::to_string(frames.size()) + " frame(s) of the ghost to " + file.string());
    return file;
}

} // namespace Wispen
