/*
 * Checks a camera's conversions between world, screen and viewport coordinates, and how the
 * cameras of a world are listed and the main one chosen. A table drives the conversions: each row
 * builds a fresh world with one camera and holds the same point in all three spaces, so every
 * conversion is tested against its inverse. The selection tests then change tags, enabled flags
 * and active flags on live cameras and repeat the lookup. Screen size belongs to the world's app,
 * so it is set there and not on the camera.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

using namespace vg;

namespace {

::testing::AssertionResult Near(const glm::vec3& got, const glm::vec3& want, float eps = 1e-3f) {
    // The default tolerance suits pixels and world units. Viewport coordinates span just 0 to 1
    // across the view, so callers pass a tighter one for them.
    if (glm::all(glm::epsilonEqual(got, want, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.x << ", " << got.y << ", " << got.z << "), want (" << want.x << ", "
           << want.y << ", " << want.z << ")";
}

struct ConversionCase {
    const char* name;
    glm::ivec2 screen;
    glm::vec3 cameraPosition;
    // Degrees about Z. At 90 the camera's right points along world +Y, so in the rotated row (0,
    // 5, 0) lands on the right edge, at pixel (1000, 500).
    float rotationZ;
    bool orthographic;
    // With a 90 degree field of view at distance 20, the half-height is 20 * tan 45 = 20. A point
    // 10 to the right and 10 up is halfway to the edges: viewport 0.75, pixel (750, 250) on a 1000
    // x 1000 screen.
    float sizeOrFov;  // orthographic half-height, or vertical field of view in degrees
    // Left, bottom, width and height as fractions of the screen, with y counted upwards. In the
    // letterbox row 0.75 of 600 is 450 pixels, so the aspect is 800 / 450 = 16 / 9 and a
    // half-height of 4.5 gives a half-width of 8. The bottom edge is 75 pixels up, which is 525
    // from the top.
    glm::vec4 viewport;
    glm::vec3 world;
    glm::vec3 screenPoint;  // pixels from the top-left, z the distance in front of the camera
    // Fractions of the camera's own rectangle from its bottom-left corner, with the same distance
    // in z. Its y runs opposite to the screen point's.
    glm::vec3 viewportPoint;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

// The instantiation puts its prefix before this suite's name, so the plain tests called
// CameraConversions further down form a separate suite without parameters.
class CameraConversions : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(CameraConversions, MapWorldScreenAndViewportBothWays) {
    const ConversionCase& c = GetParam();
    World world;
    world.App().SetScreenSize(c.screen);
    SceneObject& o = world.CreateObject("Camera");
    o.GetTransform().SetPosition(c.cameraPosition);
    o.GetTransform().SetEulerAngles({0, 0, c.rotationZ});
    auto* camera = o.AddComponent<Camera>();
    camera->Orthographic = c.orthographic;
    if (c.orthographic)
        camera->OrthographicSize = c.sizeOrFov;
    else
        camera->FieldOfView = c.sizeOrFov;
    camera->ViewportRect = c.viewport;

    // The expected points carry the distance in z, which the way back needs: under perspective one
    // pixel matches a different world point at each distance.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint(c.world), c.screenPoint));
    EXPECT_TRUE(Near(camera->WorldToViewportPoint(c.world), c.viewportPoint, 1e-5f));
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint(c.screenPoint), c.world));
    EXPECT_TRUE(Near(camera->ViewportToWorldPoint(c.viewportPoint), c.world));
    EXPECT_TRUE(Near(camera->ScreenToViewportPoint(c.screenPoint), c.viewportPoint, 1e-5f));
    EXPECT_TRUE(Near(camera->ViewportToScreenPoint(c.viewportPoint), c.screenPoint));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(CameraTable, CameraConversions, ::testing::Values(
    //             name                                   screen        camera pos    rotZ ortho size viewport                  world                    screen point      viewport point
    ConversionCase{"Centre",                              {1280, 720},  {0, 0, -10},  0,   true,  5,   {0, 0, 1, 1},            {0, 0, 0},               {640, 360, 10},   {0.5f, 0.5f, 10}},
    ConversionCase{"TopRightCornerOfWideScreen",          {1280, 720},  {0, 0, -10},  0,   true,  5,   {0, 0, 1, 1},            {5.0f * 16 / 9, 5, 0},   {1280, 0, 10},    {1, 1, 10}},
    ConversionCase{"MovedCameraBottomRight",              {800, 600},   {3, 1, -10},  0,   true,  2,   {0, 0, 1, 1},            {3 + 2.0f * 4 / 3, -1, 2}, {800, 600, 12}, {1, 0, 12}},
    ConversionCase{"RightHalfViewport",                   {1000, 500},  {0, 0, -10},  0,   true,  5,   {0.5f, 0, 0.5f, 1},      {-5, 5, 0},              {500, 0, 10},     {0, 1, 10}},
    ConversionCase{"LetterboxBottomRight",                {800, 600},   {0, 0, -10},  0,   true,  4.5f, {0, 0.125f, 1, 0.75f},  {8, -4.5f, 0},           {800, 525, 10},   {1, 0, 10}},
    ConversionCase{"LowerHalfViewportTopEdgeIsMidScreen", {1000, 1000}, {0, 0, -10},  0,   true,  1,   {0, 0, 1, 0.5f},         {0, 1, 0},               {500, 500, 10},   {0.5f, 1, 10}},
    ConversionCase{"RotatedCamera",                       {1000, 1000}, {0, 0, -10},  90,  true,  5,   {0, 0, 1, 1},            {0, 5, 0},               {1000, 500, 10},  {1, 0.5f, 10}},
    ConversionCase{"PerspectiveRightEdge",                {1000, 1000}, {0, 0, -10},  0,   false, 90,  {0, 0, 1, 1},            {10, 0, 0},              {1000, 500, 10},  {1, 0.5f, 10}},
    ConversionCase{"PerspectiveFartherShrinks",           {1000, 1000}, {0, 0, -10},  0,   false, 90,  {0, 0, 1, 1},            {10, 10, 10},            {750, 250, 20},   {0.75f, 0.75f, 20}}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(CameraConversions, FollowTheScreenSizeAsItChanges) {
    // The camera is not told about the resize, so the size must be taken up when converting.
    // Half-height 5 gives a half-width of 10 at aspect 2 and of 5 at aspect 1. Orthographic is
    // left unset, so the test also relies on it being the default: in perspective, depth 0 would
    // give no width.
    World world;
    SceneObject& o = world.CreateObject("Camera");
    auto* camera = o.AddComponent<Camera>();
    camera->OrthographicSize = 5;
    world.App().SetScreenSize({1000, 500});
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    EXPECT_FLOAT_EQ(camera->ViewportToWorldPoint({1, 1, 0}).x, 10.0f);
    world.App().SetScreenSize({500, 500});
    EXPECT_FLOAT_EQ(camera->ViewportToWorldPoint({1, 1, 0}).x, 5.0f);
}

TEST(CameraConversions, AnEmptyViewportDoesNotDivideByZero) {
    World world;
    auto* camera = world.CreateObject("Camera").AddComponent<Camera>();
    // With zero width and height both the aspect and the step from pixels to viewport fractions
    // would divide by zero. The results must stay finite, with the aspect falling back to 1.
    camera->ViewportRect = {0.2f, 0.2f, 0, 0};
    glm::vec3 p = camera->ScreenToWorldPoint({10, 10, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
}

TEST(CameraSelection, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    World world;
    auto make = [&](const char* name, const char* tag) {
        SceneObject& o = world.CreateObject(name);
        o.SetTag(tag);
        return o.AddComponent<Camera>();
    };
    // Created first and enabled throughout, it is passed over just for its tag, until the tag
    // changes near the end.
    Camera* untagged = make("Untagged", "Untagged");
    Camera* disabled = make("Disabled", "MainCamera");
    disabled->SetEnabled(false);
    Camera* inactive = make("Inactive", "MainCamera");
    inactive->Object().SetActive(false);
    Camera* main = make("Main", "MainCamera");
    Camera* second = make("Second", "MainCamera");

    EXPECT_EQ(Camera::Main(world), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), second);
    // It was created before `second` but enabled again after it, so it goes to the back of the
    // line.
    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::Main(world), second) << "order of enabling, not of creation";
    world.Destroy(second->Object());
    // The world is stepped once between Destroy and the next lookup, and the destroyed camera is
    // not used again.
    world.Step(0.016f);
    EXPECT_EQ(Camera::Main(world), disabled);
    untagged->Object().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(world), untagged) << "the tag is read at lookup time";
    inactive->Object().SetActive(true);
    // Untagged, disabled and inactive are counted. `main` is still switched off and `second` is
    // destroyed.
    EXPECT_EQ(Camera::AllCameras(world).size(), 3u);
}

TEST(CameraSelection, NoCameraMeansNoMain) {
    World world;
    // The camera exists but has no MainCamera tag, so the lookup returns null and does not settle
    // for whatever camera there is.
    world.CreateObject("Camera").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world), nullptr);
}

TEST(CameraSelection, AllCamerasComeByDepthWithTiesInEnablingOrder) {
    World world;
    auto make = [&](const char* name, float depth) {
        auto* c = world.CreateObject(name).AddComponent<Camera>();
        c->Depth = depth;
        return c;
    };
    // Created first but expected last, so creation order alone cannot pass. Lower depth comes
    // first: -1, 0, 0, 5.
    Camera* front = make("Front", 5);
    Camera* back = make("Back", -1);
    Camera* tieA = make("TieA", 0);
    Camera* tieB = make("TieB", 0);
    EXPECT_EQ(Camera::AllCameras(world), (std::vector<Camera*>{back, tieA, tieB, front}));
}

}  // namespace
