// PaintSplatter: colour, one play and the self-destruct once every system has stopped.
#include "games/inventions/kit/PaintSplatter.h"

#include "engine/render/ParticleSystem.h"

#include <array>

namespace Tinkra::Scripts::Effects {

namespace {
// Null for an unset object as well as for one without a particle system, so callers need a single
// check.
engine::Ref<engine::ParticleSystem> SystemOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
}
} // namespace

void PaintSplatter::SetColor(const engine::Color& color) {
    for (const auto& object : {particleSystem1, particleSystem2, particleSystem3})
        if (auto system = SystemOf(object)) system->main().startColor = color;
}

void PaintSplatter::PlayParticles(bool playBoth) {
    const std::array<engine::Ref<engine::GameObject>, 3> objects{particleSystem1, particleSystem2, particleSystem3};
    for (size_t i = 0; i < objects.size(); ++i) {
        auto system = SystemOf(objects[i]);
        if (!system) continue;
        // A system left looping would keep playing, and DestroyWhenDone would never reach its end.
        system->main().loop = false;
        if (i < 2 || playBoth) system->Play();
    }
    // This starts even when no system was found; the splatter then goes at the end of the frame.
    StartCoroutine(DestroyWhenDone());
}

engine::Routine PaintSplatter::DestroyWhenDone() {
    for (;;) {
        // The wait comes first in each pass, so control returns to the engine between checks
        // instead of the loop spinning within one frame.
        co_await engine::WaitForEndOfFrame();
        bool playing = false;
        for (const auto& object : {particleSystem1, particleSystem2, particleSystem3})
            if (auto system = SystemOf(object)) playing = playing || system->isPlaying();
        if (!playing) break;
    }
    engine::Object::Destroy(gameObject());
}

} // namespace Tinkra::Scripts::Effects
