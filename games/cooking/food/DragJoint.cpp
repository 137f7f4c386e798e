/*
 * Drags a body towards a target point with a Box2D mouse joint, hung on a static anchor body that
 * is made for the drag and destroyed to end it.
 */
#include "games/cooking/food/DragJoint.h"

namespace Brasko {

using NativeBox2D::B2D;

B2Handle CreateDragJoint(B2Handle world, B2Handle body, B2Vec2 target, B2Handle& anchor) {
    B2BodyDef anchorDef = GamesKit::MakeBodyDef(B2_STATIC_BODY);
    anchorDef.position = target;
    anchor = B2D::CreateBody(world, anchorDef);
    const float m = B2D::GetMass(body);
    B2MouseJointDef def{};
    def.bodyA = anchor;
    def.bodyB = body;
    def.collideConnected = false;
    def.target = target;
    def.maxForce = 100.0f * m;
    def.frequencyHz = 100.0f * m;
    def.dampingRatio = 50.0f * m;
    B2Handle joint = B2D::CreateMouseJoint(world, def);
    B2D::SetAwake(body, true);
    B2D::SetGravityScale(body, 0.0f);
    return joint;
}

void DestroyDragJoint(B2Handle world, B2Handle& anchor, B2Handle& joint) {
    // Box2D destroys a body's joints along with it, so the joint handle only needs clearing.
    if (anchor && world && B2DWorld::IsLive(world)) B2D::DestroyBody(world, anchor);
    anchor = nullptr;
    joint = nullptr;
}

} // namespace Brasko
