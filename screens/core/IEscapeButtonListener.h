// IEscapeButtonListener: something that reacts to the back key.
#pragma once

namespace VumoStore {

class IEscapeButtonListener {
public:
    virtual ~IEscapeButtonListener() = default;
    virtual void OnEscapeButtonPressed() = 0;
};

} // namespace VumoStore
