// Touch: one finger as the platform reports it in the current frame, a plain value copied out of
// Input. Positions are pixels with the origin at the lower left of the screen.
#pragma once

#include "engine/input/Export.h"

#include "engine/core/Math.h"

#include <ostream>

namespace engine {

// The numbering is part of the contract: code stores and compares these numbers.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

ENGINE_INPUT_API const char* ToString(TouchPhase phase);
// A failed test's message names the value (GoogleTest's printer looks for PrintTo).
inline void PrintTo(TouchPhase phase, std::ostream* os) { *os << ToString(phase); }

class Touch {
public:
    // Small and stable for the life of the finger; not reused in the frame after the finger left.
    int fingerId() const { return m_FingerId; }
    TouchPhase phase() const { return m_Phase; }
    Vector2 position() const { return m_Position; }
    // Where the finger came down.
    Vector2 rawPosition() const { return m_RawPosition; }
    // Movement since the previous frame (zero in the frame the finger came down).
    Vector2 deltaPosition() const { return m_DeltaPosition; }
    // Seconds since the finger's position last changed (or since it came down); 0 when it began.
    float deltaTime() const { return m_DeltaTime; }
    // 1 for a single tap; 2, 3 ... for quick taps on the same spot.
    int tapCount() const { return m_TapCount; }
    // 0..1 as the touch screen reports it; 1 when it reports none.
    float pressure() const { return m_Pressure; }

    void SetFingerId(int id) { m_FingerId = id; }
    void SetPhase(TouchPhase phase) { m_Phase = phase; }
    void SetPosition(Vector2 p) { m_Position = p; }
    void SetRawPosition(Vector2 p) { m_RawPosition = p; }
    void SetDeltaPosition(Vector2 d) { m_DeltaPosition = d; }
    void SetDeltaTime(float dt) { m_DeltaTime = dt; }
    void SetTapCount(int n) { m_TapCount = n; }
    void SetPressure(float p) { m_Pressure = p; }

private:
    int m_FingerId = 0;
    TouchPhase m_Phase = TouchPhase::Began;
    Vector2 m_Position{0.0f};
    Vector2 m_RawPosition{0.0f};
    Vector2 m_DeltaPosition{0.0f};
    float m_DeltaTime = 0.0f;
    int m_TapCount = 1;
    float m_Pressure = 1.0f;
};

} // namespace engine
