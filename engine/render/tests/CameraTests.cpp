// Camera: the mappings between screen, viewport and world for both projections, rays, the
// conventions (looking along +z, origin lower left), and the lists of cameras.
#include "RenderFixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// The tests share one way of building a camera, so each mapping is checked under both projections,
// with and without rotation and with partial viewports.
class CameraTest : public RenderFixture {
public:
    // The viewport is in fractions of the target, so {0.5, 0, 0.5, 1} is its right half; the name
    // labels failures as well as the game object.
    struct Setup {
        const char* name;
        bool orthographic;
        Vector3 position;
        Vector3 euler;
        Rect viewport;
    };

protected:
    // Sets both the orthographic size and the field of view, so a setup only has to choose the
    // projection. Depths used with these cameras should stay within the clip planes, 0.5 to 200.
    // The game object outlives the returned reference's use in a loop until it is destroyed there.
    Ref<Camera> Make(const Setup& s) {
        auto go = GameObject::Create(s.name);
        go->transform()->SetPosition(s.position);
        go->transform()->SetEulerAngles(s.euler);
        auto cam = go->AddComponent<Camera>();
        cam->SetOrthographic(s.orthographic);
        cam->SetOrthographicSize(3.0f);
        cam->SetFieldOfView(50.0f);
        cam->SetNearClipPlane(0.5f);
        cam->SetFarClipPlane(200.0f);
        cam->SetRect(s.viewport);
        return cam;
    }

    static void ExpectNear(const Vector3& a, const Vector3& b, float tol, const std::string& what) {
        EXPECT_NEAR(a.x, b.x, tol) << what;
        EXPECT_NEAR(a.y, b.y, tol) << what;
        EXPECT_NEAR(a.z, b.z, tol) << what;
    }
};

// Tests pick entries by index: 0 must stay the unturned, full-screen orthographic camera at z =
// -10, because expected pixels are worked out from it.
const CameraTest::Setup kSetups[] = {
    {"ortho", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
    {"ortho turned", true, {3, -2, 5}, {20, 35, 10}, {0, 0, 1, 1}},
    {"ortho right half", true, {1, 1, -4}, {0, 0, 0}, {0.5f, 0, 0.5f, 1}},
    {"perspective", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
    {"perspective turned", false, {-4, 6, 2}, {-15, 120, 5}, {0.25f, 0.25f, 0.5f, 0.5f}},
};

} // namespace

TEST_F(CameraTest, ScreenViewportAndWorldRoundTrip) {
    for (const auto& s : kSetups) {
        auto cam = Make(s);
        // x and y are pixels, z is the distance ahead of the camera. Some points lie outside the
        // smaller viewports: on the 96-pixel-wide screen the right half starts at x = 48, so x =
        // 10 checks that the mappings carry on past the viewport's edge.
        const Vector3 screenPoints[] = {{10, 12, 4}, {48, 32, 7.5f}, {80, 60, 30}, {0, 0, 1}};
        for (const Vector3& sp : screenPoints) {
            Vector3 world = cam->ScreenToWorldPoint(sp);
            ExpectNear(cam->WorldToScreenPoint(world), sp, 1e-3f, std::string(s.name) + " screen");
            Vector3 vp = cam->ScreenToViewportPoint(sp);
            ExpectNear(cam->ViewportToWorldPoint(vp), world, 1e-3f, std::string(s.name) + " viewport");
            ExpectNear(cam->WorldToViewportPoint(world), vp, 1e-4f, std::string(s.name) + " viewport back");
        }
        // Removed at once, so that cameras don't pile up from one setup to the next.
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, RayThroughAScreenPointPassesThroughItsWorldPoints) {
    for (const auto& s : kSetups) {
        auto cam = Make(s);
        Vector3 sp(30, 20, 0);
        Ray ray = cam->ScreenPointToRay(sp);
        // The ray starts on the near plane under the point and runs through deeper points.
        ExpectNear(ray.origin, cam->ScreenToWorldPoint({sp.x, sp.y, cam->nearClipPlane()}), 1e-3f, s.name);
        Vector3 deep = cam->ScreenToWorldPoint({sp.x, sp.y, 25.0f});
        // The dot product is a distance along the ray only for a unit direction, which is checked
        // below. In the orthographic setups it comes to 25 - 0.5 = 24.5.
        float along = glm::dot(deep - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), deep, 1e-3f, std::string(s.name) + " deep point");
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, LooksAlongPlusZWithScreenOriginLowerLeft) {
    auto cam = Make(kSetups[0]); // 96 x 64 screen, half height 3
    Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
    ExpectNear(centre, {48, 32, 10}, 1e-3f, "centre, 10 units ahead");
    // World +y is screen up, world +x is screen right.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 3, 0}).y, 64, 1e-3f);
    // Half the width is half the height times the aspect: 3 * 96 / 64 = 4.5, so this point falls
    // on the right edge.
    EXPECT_NEAR(cam->WorldToScreenPoint({4.5f, 0, 0}).x, 96, 1e-3f);
    EXPECT_NEAR(cam->ViewportToWorldPoint({0, 0, 10}).x, -4.5f, 1e-4f);
    EXPECT_NEAR(cam->aspect(), 1.5f, 1e-6f);
    // A point behind the camera has negative depth.
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -20}).z, 0);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_FALSE(Camera::main());
    auto a = Make(kSetups[0]);
    auto b = Make(kSetups[1]);
    b->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), b);
    b->SetEnabled(false);
    // The other camera is still enabled but has no tag, and must not be taken instead.
    EXPECT_FALSE(Camera::main());
    a->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), a);
}

TEST_F(CameraTest, AllCamerasListsEnabledOnesByDepth) {
    auto a = Make(kSetups[0]);
    auto b = Make(kSetups[1]);
    auto c = Make(kSetups[3]);
    // The depths give an order, b, c, a, that differs from the order of creation.
    a->SetDepth(5);
    b->SetDepth(-1);
    c->SetDepth(2);
    auto all = Camera::allCameras();
    // Stops the test here on a wrong count, since the lines below index the list.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], b);
    EXPECT_EQ(all[1], c);
    EXPECT_EQ(all[2], a);
    // Deactivating the game object must drop the camera from the count although its own enabled
    // flag is untouched.
    c->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
}

TEST_F(CameraTest, TargetTextureGivesThePixelRectAndAspect) {
    auto cam = Make(kSetups[0]);
    auto rt = MakeRef<RenderTexture>(40, 10, 0);
    cam->SetTargetTexture(rt);
    cam->SetRect(Rect(0.5f, 0, 0.5f, 1));
    // The right half of 40 x 10 pixels starts at 20 and is 20 x 10, hence the aspect of 2; the
    // screen's size plays no part.
    EXPECT_EQ(cam->pixelRect(), Rect(20, 0, 20, 10));
    EXPECT_NEAR(cam->aspect(), 2.0f, 1e-6f);
    // A set aspect takes precedence over the one derived from the pixel rectangle.
    cam->SetAspect(1.0f);
    EXPECT_NEAR(cam->aspect(), 1.0f, 1e-6f);
}
