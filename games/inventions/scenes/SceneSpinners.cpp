// The spinner and the self-removing test floor.
#include "games/inventions/scenes/SceneSpinners.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tinkra::Scripts {

void RotateObject::Update() { transform()->Rotate({0.0f, 40.0f * engine::Time::deltaTime(), 0.0f}); }

void DeleteTestGround::Start() { engine::Object::Destroy(gameObject()); }

} // namespace Tinkra::Scripts
