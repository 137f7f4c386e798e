// AudioPreview: a marker for auditioning sounds while authoring; in the running app it removes
// its own object as soon as it starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace VumoAudio {

class AudioPreview : public engine::Component {
public:
    void Start() override { engine::Object::Destroy(gameObject()); }
};

} // namespace VumoAudio
