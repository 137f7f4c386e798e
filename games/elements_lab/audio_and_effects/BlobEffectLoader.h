// At the start of a scene with the creature, turns its status into one effect, by the first rule
// that holds:
//   1 frozen              freeze it again (after two physics steps and the end of that frame)
//   2 Coldness >= 20      a gas creature snows; any other shows nothing, and no later rule counts
//   3 Motion >= 20        a gas creature rains; another smudges (its splat controller becomes the
//                         creature's, and Motion is set to 100)
//   4 Hotness >= 20       smoke (a gas trail, or idle smoke and a trail)
//   5 EffectVoltage >= .2 a thunder cloud, or electricity with a tickled face
//   6 exploded            the burst into mini creatures
// Templates are "Blob/<name>" in the game's scope, copied under the scene root; one that does not
// load leaves its effect out.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/audio_and_effects/EffectCreature.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace Zintra {

enum class BlobEffectRule { None = 0, Frozen = 1, Cold = 2, Motion = 3, Hot = 4, Voltage = 5, Exploded = 6 };
GAMES_ELEMENTS_LAB_API const char* ToString(BlobEffectRule rule);
GAMES_ELEMENTS_LAB_API void PrintTo(BlobEffectRule rule, std::ostream* os);

struct BlobEffectChoice {
    BlobEffectRule rule = BlobEffectRule::None;
    // The templates to copy ("Blob/...", without the template suffix).
    std::vector<std::string> templates;
};

class GAMES_ELEMENTS_LAB_API BlobEffectLoader : public engine::Component {
public:
    // The status limits of cold, motion, heat and voltage.
    static constexpr float kLimit = 20.0f;
    static constexpr float kVoltageLimit = 0.2f;

    static BlobEffectChoice Choose(const EffectStatus& status, EffectShape shape);

    // Loads an effect template by its path ("Blob/BlobSnow"); null when it does not load. The
    // default looks it up in the game's scoped asset map (path + the template suffix).
    using TemplateSource = std::function<engine::Ref<engine::GameObject>(const std::string& path)>;
    static void SetTemplateSource(TemplateSource source);
    static engine::Ref<engine::GameObject> LoadTemplate(const std::string& path);

    const BlobEffectChoice& Chosen() const { return m_Choice; }
    // The copies made, in the order of the choice's templates.
    const std::vector<engine::Ref<engine::GameObject>>& Effects() const { return m_Effects; }

    void Start() override;

private:
    engine::Routine FreezeAgain();

    BlobEffectChoice m_Choice;
    std::vector<engine::Ref<engine::GameObject>> m_Effects;
};

} // namespace Zintra
