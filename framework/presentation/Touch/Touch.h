// Touch: one finger (or the emulated mouse pointer) for the whole life of the finger. The touch
// dispatcher makes and updates the records; observers receive the same shared record every frame
// and may keep it while the finger lives. Also the phase numbering and the ITouch interface.
//
// Leans on the engine's frame clock and on Screen for the size (positions are clamped to it) and
// the density (distances in inches).
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Math.h"

#include <memory>

namespace VumoTouch {

// The numbers equal the platform's touch phases; a finger's platform phase is copied unchanged.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

class ITouch {
public:
    virtual ~ITouch() = default;
    virtual TouchPhase Phase() const = 0;
    virtual engine::Vector2 Position() const = 0;
};

class FRAMEWORK_PRESENTATION_API Touch final : public ITouch {
public:
    // A touch younger than this and moved less than TapDistanceInInches is a tap.
    static constexpr float TapDurationInSeconds = 0.333f;
    static constexpr float TapDistanceInInches = 0.25f;

    // Stamped with the current frame time; everything else zero.
    Touch();

    TouchPhase Phase() const override { return m_Phase; }
    void SetPhase(TouchPhase phase) { m_Phase = phase; }
    // Screen pixels, origin lower left.
    engine::Vector2 Position() const override { return m_Position; }
    // Clamps to the screen and keeps the initial and previous positions and the distance moved.
    void SetPosition(engine::Vector2 position);

    int Identifier() const { return m_Identifier; } // the platform's finger id; -1 for the mouse
    void SetIdentifier(int id) { m_Identifier = id; }
    bool IsBound() const { return m_IsBound; } // a single-touch observer holds it
    void SetIsBound(bool bound) { m_IsBound = bound; }
    bool HasEverBeenBound() const { return m_HasEverBeenBound; }
    void SetHasEverBeenBound(bool bound) { m_HasEverBeenBound = bound; }
    engine::Vector2 Velocity() const { return m_Velocity; } // pixels per second
    void SetVelocity(engine::Vector2 v) { m_Velocity = v; }

    bool IsInitialized() const { return m_IsInitialized; }
    engine::Vector2 InitialPosition() const { return m_InitialPosition; }
    engine::Vector2 PreviousPosition() const { return m_PreviousPosition; }
    // The largest distance from the initial position reached so far (never shrinks).
    float DistanceMovedInPixels() const { return m_DistanceMovedInPixels; }
    float MaxDistanceFromInitialPosition() const { return m_DistanceMovedInPixels; }
    // Frame time when the touch was made.
    float Timestamp() const { return m_Timestamp; }

    float Duration() const;
    // Pixels over the screen's density (at least 72 dpi). A screen that reports no density is
    // measured with the engine's fallback density, so a long drag never passes for a tap.
    float DistanceMovedInInches() const;
    // Never farther than TapDistanceInInches from where it began, however long it has lasted: a
    // child's slow press on a button, which a drag is not.
    bool StayedInPlace() const;
    bool IsTap() const;

    bool IsBegan() const { return m_Phase == TouchPhase::Began; }
    bool IsMoved() const { return m_Phase == TouchPhase::Moved; }
    bool IsStationary() const { return m_Phase == TouchPhase::Stationary; }
    bool IsEnded() const { return m_Phase == TouchPhase::Ended; }
    bool IsCancelled() const { return m_Phase == TouchPhase::Cancelled; }
    bool IsBeganOrMoved() const { return IsBegan() || IsMoved(); }
    bool IsMovedOrStationary() const { return IsMoved() || IsStationary(); }
    bool IsCancelledOrEnded() const { return IsEnded() || IsCancelled(); }

private:
    engine::Vector2 m_Position{0.0f};
    float m_DistanceMovedInPixels = 0.0f;
    bool m_HasEverBeenBound = false;
    int m_Identifier = 0;
    engine::Vector2 m_InitialPosition{0.0f};
    bool m_IsBound = false;
    bool m_IsInitialized = false;
    TouchPhase m_Phase = TouchPhase::Began;
    engine::Vector2 m_PreviousPosition{0.0f};
    float m_Timestamp = 0.0f;
    engine::Vector2 m_Velocity{0.0f};
};

// The shared record observers receive.
using TouchPtr = std::shared_ptr<Touch>;

} // namespace VumoTouch
