// Tween: the games' tween engine, over framework/core/Easing. A tween moves one value (a position,
// a local position on one axis, Euler angles, a scale, an alpha, a colour) from where it is when
// the tween starts (after its delay) to an absolute target over a duration, eased by one of the
// Penner curves; a Sequence plays tweens one after another or side by side, with waits and calls
// between them. Tweens run on the game's scaled time (or on real time, SetUpdate(true)) from a
// persistent scene object named Tweens::kObjectName, made on first use, which a game's exit destroys
// by that name (everything running then dies with it, without completion calls). A tween whose
// object is destroyed stops quietly. Completion calls run after the end value is applied.
//
//     Tweens::LocalMoveY(panel, -530, 0.4f)->SetEase(Ease::OutBack)->OnComplete([] { ... });
//     auto s = Tweens::NewSequence();
//     s->Append(Tweens::Scale(icon, {1.3f, 1.3f, 1.3f}, 0.15f))->Append(Tweens::Scale(icon, {1, 1, 1}, 0.15f));
#pragma once

#include "games/kit/tween/Export.h"

#include "games/kit/sprite_ui/UIWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace GamesKit {

// The Penner curves by their usual names (Sine is the in-out-sine of the Parts, Cubic the
// cubic-in and so on).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack
};
GAMES_KIT_TWEEN_API const char* ToString(Ease ease);
inline void PrintTo(Ease v, std::ostream* os) { *os << ToString(v); }
// The eased progress for a linear progress t in 0..1 (the back curves leave 0..1 on the way).
GAMES_KIT_TWEEN_API float Evaluate(Ease ease, float t);

class Tween;
class Sequence;
using TweenRef = std::shared_ptr<Tween>;
using SequenceRef = std::shared_ptr<Sequence>;

class GAMES_KIT_TWEEN_API Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings, each returning the tween to chain on; they take effect when set before the start.
    TweenRef SetEase(Ease ease);
    TweenRef SetDelay(float seconds);
    // Real time instead of the game's scaled time.
    TweenRef SetUpdate(bool ignoreTimeScale);
    TweenRef OnComplete(std::function<void()> fn);
    // A name KillById finds it by (several tweens may share one).
    TweenRef SetId(std::string id);

    Ease ease() const { return m_Ease; }
    float delay() const { return m_Delay; }
    float duration() const { return m_Duration; }
    const std::string& id() const { return m_Id; }
    bool ignoresTimeScale() const { return m_IgnoreTimeScale; }
    // Seconds played since it was made, its delay included.
    float elapsed() const { return m_Time; }
    // Running or waiting for its start: neither killed nor complete.
    bool IsActive() const { return !m_Killed && !m_Complete; }
    bool IsComplete() const { return m_Complete; }

    // Stops it where it is; with `complete` it first jumps to its end value and makes its
    // completion call.
    void Kill(bool complete = false);

    // [The engine and sequences] Plays it to `time` seconds after it was made (delay included).
    void AdvanceTo(float time);

protected:
    explicit Tween(float duration) : m_Duration(duration) {}
    // Called once when the delay has passed: read the start value. False when the object is gone
    // (the tween then stops quietly).
    virtual bool Begin() = 0;
    // Applies the eased progress (0 start, 1 target); false when the object is gone.
    virtual bool Apply(float eased) = 0;
    // The whole length, delay included.
    virtual float totalLength() const { return m_Delay + m_Duration; }
    // Sequences play their children here instead of one value.
    virtual void AdvanceBody(float local);
    void Finish();

    Ease m_Ease = Ease::OutQuad;
    float m_Delay = 0.0f;
    float m_Duration = 0.0f;
    float m_Time = 0.0f;
    bool m_Started = false, m_Complete = false, m_Killed = false, m_IgnoreTimeScale = false;
    std::string m_Id;
    std::function<void()> m_OnComplete;
    friend class Tweens;
    friend class Sequence;
};

// Tweens placed on one time line: Append puts one after everything so far, Join beside the last
// one appended, Insert at a time; waits and calls go in the same way. A tween added to a sequence
// no longer runs on its own; the sequence's delay and completion call are its own.
class GAMES_KIT_TWEEN_API Sequence final : public Tween {
public:
    SequenceRef Append(const TweenRef& tween);
    SequenceRef Join(const TweenRef& tween);
    SequenceRef Insert(float at, const TweenRef& tween);
    SequenceRef AppendInterval(float seconds);
    SequenceRef AppendCallback(std::function<void()> fn);
    SequenceRef InsertCallback(float at, std::function<void()> fn);

    Sequence() : Tween(0.0f) {}

protected:
    bool Begin() override { return true; }
    bool Apply(float) override { return true; }
    void AdvanceBody(float local) override;

private:
    struct Item {
        float at = 0.0f;
        TweenRef tween;             // or
        std::function<void()> call; // a call made once when the time line passes `at`
        bool called = false;
    };
    SequenceRef Add(float at, const TweenRef& tween);
    std::vector<Item> m_Items;
    float m_LastStart = 0.0f;
};

class GAMES_KIT_TWEEN_API Tweens {
public:
    // The persistent object the tweens run from.
    static constexpr const char* kObjectName = "[Tweens]";
    // The ease of tweens made from now on that set none (OutQuad until set).
    static Ease defaultEase;

    // Makes the persistent object if there is none ("initialise with its defaults": the default
    // ease is put back too). Any of the makers below does it as well.
    static void Init();

    // World and local position, absolute targets.
    static TweenRef Move(const engine::Ref<engine::Transform>& target, const engine::Vector3& to, float duration);
    static TweenRef LocalMove(const engine::Ref<engine::Transform>& target, const engine::Vector3& to, float duration);
    // One axis of the local position; the other two are left as they are each frame.
    static TweenRef LocalMoveX(const engine::Ref<engine::Transform>& target, float to, float duration);
    static TweenRef LocalMoveY(const engine::Ref<engine::Transform>& target, float to, float duration);
    static TweenRef LocalMoveZ(const engine::Ref<engine::Transform>& target, float to, float duration);
    // Euler angles in degrees, each angle going the short way round.
    static TweenRef Rotate(const engine::Ref<engine::Transform>& target, const engine::Vector3& euler, float duration);
    static TweenRef LocalRotate(const engine::Ref<engine::Transform>& target, const engine::Vector3& euler,
                                float duration);
    static TweenRef Scale(const engine::Ref<engine::Transform>& target, const engine::Vector3& to, float duration);
    // Any value through a getter (read at the start) and a setter; `owner`, when given, ends the
    // tween quietly once destroyed. Alpha and colour tweens of widgets and materials go here.
    static TweenRef To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                       engine::WeakRef<engine::Object> owner = {});
    static TweenRef To(std::function<engine::Color()> get, std::function<void(engine::Color)> set,
                       const engine::Color& to, float duration, engine::WeakRef<engine::Object> owner = {});
    static TweenRef To(std::function<engine::Vector3()> get, std::function<void(engine::Vector3)> set,
                       const engine::Vector3& to, float duration, engine::WeakRef<engine::Object> owner = {});
    // A widget's alpha or whole colour, and a material's float property ("_Alpha").
    static TweenRef Alpha(const engine::Ref<UIWidget>& widget, float to, float duration);
    static TweenRef Color(const engine::Ref<UIWidget>& widget, const engine::Color& to, float duration);
    static TweenRef MaterialFloat(const engine::Ref<engine::Material>& material, std::string property, float to,
                                  float duration);
    static SequenceRef NewSequence();

    // Tweens on their own (not inside a sequence) that are still active.
    static int ActiveCount();
    static void KillById(const std::string& id, bool complete = false);
    // Stops every tween (with `complete`, each first jumps to its end and makes its call).
    static void KillAll(bool complete = false);
    // Kills everything without completion calls and puts the defaults back; with `destroy` also
    // frees the engine's stores and destroys the persistent object.
    static void Clear(bool destroy = false);

    // [The persistent object] One frame: scaled and real seconds.
    static void Step(float deltaTime, float unscaledDeltaTime);

private:
    static TweenRef Add(TweenRef tween);
    friend class Sequence;
};

} // namespace GamesKit
