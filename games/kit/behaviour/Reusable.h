// IReusable and Reusable: objects that go back to a pool instead of being dropped. Each carries a
// retain count: whoever keeps one retains it and unretains it when done; a pool takes back only
// objects nobody retains (ReusePool.h). Nothing stops the count from going below 0.
#pragma once

namespace GamesKit {

class IReusable {
public:
    virtual ~IReusable() = default;
    // Puts the object back as new before it goes back to its pool.
    virtual void PrepareForRecycle() = 0;
    virtual void Unretain() = 0;
    virtual void Retain() = 0;
    virtual int GetRetainCount() const = 0;
};

// The counting of a plain recyclable object; each subclass says how it is put back as new.
class Reusable : public IReusable {
public:
    void Unretain() override { --_retainCount; }
    void Retain() override { ++_retainCount; }
    int GetRetainCount() const override { return _retainCount; }

protected:
    int _retainCount = 0;
};

} // namespace GamesKit
