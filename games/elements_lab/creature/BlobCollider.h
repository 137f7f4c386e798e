// BlobCollider: a marker on a tool that records whether the creature (an object tagged "Blob")
// overlaps the tool's trigger volume; a roll-over tool button reacts only while Hit is set.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobCollider : public engine::Component {
public:
    bool Hit = false;

    void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;
    void OnTriggerExit(const engine::Ref<engine::Collider>& other) override;
};

GAMES_ELEMENTS_LAB_API void RegisterBlobCollider();

} // namespace Zintra
