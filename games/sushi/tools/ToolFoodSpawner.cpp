// The fridge station's quiet tool (see the header).
#include "games/sushi/tools/ToolFoodSpawner.h"

#include "games/sushi/kit/Lifecycle.h"

namespace Maroki {

// Sets the sound pitch and reaction chance to 1 and answers the station's touch question from the
// touch's age and the fridge callback; an empty callback refuses every touch.
ToolFoodSpawner::ToolFoodSpawner() {
    _soundPitch = 1.0f;
    _animationReactionProbability = 1.0f;
}

void ToolFoodSpawner::Init() { _isSelected = false; }

bool ToolFoodSpawner::IsInterestedInReceivingTouchFromStation(const STTouch& touch) {
    const float age = FrameTimes::Current().time - touch.StartTime;
    return age < STTouch::timeForTap * 0.5f && fridgeHasTouch && fridgeHasTouch(touch);
}

} // namespace Maroki
