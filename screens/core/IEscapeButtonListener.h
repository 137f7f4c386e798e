// IEscapeButtonListener: something that reacts to the back key.
#pragma once

#include "screens/Export.h"

namespace VumoStore {

class SCREENS_API IEscapeButtonListener {
public:
    virtual ~IEscapeButtonListener() = default;
    virtual void OnEscapeButtonPressed() = 0;
};

} // namespace VumoStore
