// SkinnedModel: a model read from a mesh file (engine/render/MeshFile.h) with its skeleton and
// clips, made into object trees. The mesh and clips are read once and shared by every tree.
//
// A tree: a root object named after the model, holding the SkinnedMeshRenderer (the mesh's space
// is the root's) and an Animation with every clip by name (none plays by itself); below it the
// bones, named as in the file, parented as in the file and at their rest poses. A clip poses the
// bones by their paths from the root ("Hips/Spine"), so it serves an Animator on the same root
// too (AnimatorController::AddClip). The clips' events keep their names and arguments.
// In a bundle a model is the asset kind "model": the content build packages each mesh file with
// a skeleton so (a bundle's LoadAsset<SkinnedModel>), and one without as a plain "mesh".
#pragma once

#include "engine/anim/Export.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/render/MeshFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Material;
class Mesh;

class ENGINE_ANIM_API SkinnedModel : public Object {
public:
    // Null, with a reason, for a file that does not read.
    static Ref<SkinnedModel> Read(const uint8_t* data, size_t size, std::string& error);
    static Ref<SkinnedModel> Load(const std::filesystem::path& path, std::string& error);

    const Ref<Mesh>& mesh() const { return m_Mesh; }
    const std::vector<Ref<AnimationClip>>& clips() const { return m_Clips; }
    // The clip of that name, or null.
    Ref<AnimationClip> GetClip(const std::string& name) const;
    // The skeleton as the file holds it, parents first.
    const std::vector<MeshFileBone>& skeleton() const { return m_Bones; }
    // The path from the root to bone i ("Hips/Spine").
    const std::string& BonePath(int bone) const { return m_Paths[static_cast<size_t>(bone)]; }
    // The art's material name of each sub-mesh (empty where it had none): a model made of parts
    // names each part's sub-mesh by its material, so that its scenes find the part by name.
    const std::vector<std::string>& subMeshMaterials() const { return m_SubMeshMaterials; }
    // The sub-mesh whose material has that name, or -1.
    int FindSubMesh(const std::string& material) const;

    // A new tree drawn with `material` on every sub-mesh.
    Ref<GameObject> Instantiate(const Ref<Material>& material) const;

private:
    Ref<Mesh> m_Mesh;
    std::vector<MeshFileBone> m_Bones;
    std::vector<std::string> m_Paths;
    std::vector<std::string> m_SubMeshMaterials;
    std::vector<Ref<AnimationClip>> m_Clips;
};

} // namespace engine
