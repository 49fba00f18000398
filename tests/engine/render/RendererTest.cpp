/*
 * Draws small scenes into an offscreen window and checks single pixels, triangle counts and kept
 * framebuffers. Most tests place squares of plain colour before a camera at z = -5 and ask which
 * colour is seen at a point of the world or of the interface. Each such question draws a new
 * screenshot, so a change to the scene shows in the next one, and the statistics read afterwards
 * are those of that drawing. Quality belongs to the whole process and is set anew for each test.
 * The last test needs no window and checks the picture decoder alone.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LightSpot.h"
#include "engine/render/Model.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlObject.h"
#include "support/SceneTest.h"

namespace vetora {
namespace {

// Channels of only 0 and 255 let tests compare for equality, and a mix of two of these colours
// equals neither.
constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

/// A square of side 1 that faces -z and hangs on the node "Arm".
std::shared_ptr<ModelData> Square(Material material, bool skinned = false) {
    auto model = std::make_shared<ModelData>();
    model->nodes.push_back({"Arm"});
    model->materials.push_back({"skin", std::move(material)});
    // A skinned mesh belongs to no node of its own and follows its bones instead, while a plain
    // one hangs on node 0, "Arm".
    ModelMesh& mesh = model->meshes.emplace_back(ModelMesh{skinned ? ModelNode::none : 0, skinned});
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        mesh.vertices.push_back({{corner / 2.F, 0}, -forwardAxis});
    // The first triangle is the half with the corner (-x, +y). Tests of coarser levels keep just
    // these three indices.
    mesh.indices = {0, 1, 2, 0, 2, 3};
    // Has to come after the vertices, from which the bounds are taken.
    model->UpdateBounds();
    return model;
}

/// A square like `Square`, cut into `cuts` by `cuts` cells, whose coordinates run from `low` at one corner to `high`
/// at the other.
std::shared_ptr<ModelData> Grid(Material material, Vec2 low, Vec2 high, int cuts = 1, Vec3 normal = -forwardAxis) {
    auto model = std::make_shared<ModelData>();
    model->nodes.push_back({"Arm"});
    model->materials.push_back({"skin", std::move(material)});
    ModelMesh& mesh = model->meshes.emplace_back(ModelMesh{0});
    for (int x = 0; x <= cuts; ++x)
        for (int y = 0; y <= cuts; ++y) {
            const Vec2 share = Vec2(x, y) / static_cast<float>(cuts);
            // The position runs from -0.5 to 0.5, and the coordinates go in step with it from one
            // given corner to the other.
            mesh.vertices.push_back({{share - 0.5F, 0}, normal, low + (high - low) * share});
        }
    // Vertices are stored column by column, each of cuts + 1. With two cuts, the vertex at (1, 0)
    // has index 3.
    const auto at = [&](int x, int y) { return static_cast<std::uint32_t>(x * (cuts + 1) + y); };
    for (int x = 0; x < cuts; ++x)
        for (int y = 0; y < cuts; ++y)
            mesh.indices.insert(mesh.indices.end(),
                                {at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x, y), at(x + 1, y + 1), at(x + 1, y)});
    model->UpdateBounds();
    return model;
}

class RendererTest : public SceneTest {
protected:
    RendererTest() {
        RegisterRenderComponents(registry);
        // The quality is the process's, and a test before may have left another.
        Graphics::SetQuality(GraphicsQuality::high);
        // A quarter of the interface's 1280 by 720 units, so one pixel covers four units each way.
        screen.Resize(320, 180);
        camera.background = black.ToColor();
        camera.GetObject().SetPosition({0, 0, -5});
    }

    static Model& Place(std::shared_ptr<ModelData> data, Vec3 position) {
        Object& object = Object::Create("Thing");
        object.SetPosition(position);
        return object.Add<Model>(Asset<ModelData>(std::move(data)));
    }
    // Unlit, so that a pixel shows exactly the colour given, whatever light falls on it.
    static Model& Place(Color color, Vec3 position) { return Place(Square({.color = color, .unlit = true}), position); }

    // Units count upwards from the bottom, but rows of a picture downwards from the top. The point
    // (100, 350) is pixel (25, 92), since (720 - 350) / 4 is 92.5.
    Pixel OnScreen(Vec2 point) {
        const Vec2 pixel = Vec2(point.x, Screen::height - point.y) * Screen::PixelsPerUnit();
        return renderer.Screenshot(interface).At(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }
    Pixel Seen(Vec3 point) { return OnScreen(camera.WorldToScreen(point)); }

    // The order of these members matters: the renderer is built on the window and has to be
    // destroyed before it.
    Window window{{.offscreen = true}};
    Renderer renderer{window};
    DrawList interface;
    Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(RendererTest, RaysAndPixelsAgreeOnWhereAThingIs) {
    const Vec3 point(2, 1, 3);
    Place(red.ToColor(), point);
    // Turned about all three axes, so that a mistake in any of them moves the point.
    camera.GetObject().SetEuler({-5, 30, 10});

    const Vec3 onScreen = camera.WorldToScreen(point);
    const Ray ray = camera.ScreenToRay(onScreen);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3F);
    // A point behind the camera is told by its negative depth.
    EXPECT_LT(camera.WorldToScreen({0, 0, -9}).z, 0);
    for (const GraphicsQuality quality : EnumValues<GraphicsQuality>()) {
        Graphics::SetQuality(quality);
        EXPECT_EQ(Seen(point), red) << NameOf(quality);
        // One unit up is half a unit beyond the square's edge.
        EXPECT_EQ(Seen(point + upAxis), black) << NameOf(quality);
    }
}

TEST_F(RendererTest, EdgesAreSmoothAboveLowAndPlainAreasKeepTheirColour) {
    // Tilted, so that its edges cut through pixels instead of running along them.
    Place(red.ToColor(), {}).GetObject().SetEuler({0, 0, 20});
    const auto blendedPixels = [&] {
        const Picture picture = renderer.Screenshot(interface);
        // Counts the pixels that are neither the square's colour nor the background's, which only
        // smoothed edges produce here.
        int blended = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (const Pixel pixel = picture.At(x, y); pixel != red && pixel != black)
                    ++blended;
        return blended;
    };
    for (const GraphicsQuality quality : EnumValues<GraphicsQuality>()) {
        Graphics::SetQuality(quality);
        if (quality == GraphicsQuality::low)
            EXPECT_EQ(blendedPixels(), 0);
        else
            EXPECT_GT(blendedPixels(), 40) << NameOf(quality);
        EXPECT_EQ(Seen({}), red) << NameOf(quality);
        EXPECT_EQ(Seen({1, 1, 0}), black) << NameOf(quality);
    }
}

TEST_F(RendererTest, LowLightsAtTheCornersMuchAsTheOthersLightEachPixel) {
    // Seen from in front and from behind, which lights a face that is drawn on both sides from its other side.
    Object& wall = Place(Square({.color = {0.8F, 0.5F, 0.3F}, .twoSided = true}), {}).GetObject();
    // The first turn shows the front and the second the back.
    for (const float turn : {20.F, 160.F}) {
        wall.SetEuler({10, turn, 0});
        Graphics::SetQuality(GraphicsQuality::medium);
        const Pixel each = Seen({});
        Graphics::SetQuality(GraphicsQuality::low);
        const Pixel corners = Seen({});
        // Keeps the comparison from passing on two pictures that are equally dark.
        EXPECT_GT(corners.r, 60) << turn;
        EXPECT_NEAR(corners.r, each.r, 6) << turn;
        EXPECT_NEAR(corners.g, each.g, 6) << turn;
        EXPECT_NEAR(corners.b, each.b, 6) << turn;
    }
}

TEST_F(RendererTest, TransparentThingsAreSortedAndHiddenBySolidOnes) {
    // The transparent square is made first but lies in front, so drawing in the order of creation
    // would be wrong. Half of red over blue gives about 128 of each.
    Place({1, 0, 0, 0.5F}, {0, 0, -1});
    Object::Create("Quad").Add<Quad>().color = blue.ToColor();
    EXPECT_NEAR(Seen({}).r, 128, 1);
    EXPECT_NEAR(Seen({}).b, 128, 1);

    // The negative scale mirrors the square and reverses the winding of its triangles, and it must
    // still be drawn.
    Place(green.ToColor(), {0, 0, -2}).GetObject().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Seen({}), green);
}

TEST_F(RendererTest, LeavesOutWhatIsOffScreenMaskedOrSwitchedOff) {
    // The red squares on screen lie in front of the green one, so any of them drawn by mistake
    // would cover it.
    Place(red.ToColor(), {40, 0, 0});
    Place(red.ToColor(), {}).GetObject().SetLayer(9);
    Place(red.ToColor(), {}).GetObject().Find("Arm")->SetActive(false);
    const auto bandage = Square({.color = red.ToColor(), .unlit = true});
    // A node that the file marks as not shown starts as an object that is switched off.
    bandage->nodes[0].shown = false;
    EXPECT_FALSE(Place(bandage, {}).GetObject().Find("Arm")->IsActiveSelf());
    Place(green.ToColor(), {0, 0, 1});
    camera.layerMask = ~(1 << 9);

    EXPECT_EQ(Seen({}), green);
    EXPECT_EQ(renderer.LastStatistics().triangles, 2 + 2) << "once for the camera and once for the sun";
}

TEST_F(RendererTest, AFarMeshShowsACoarserLevelAndItsShadowOneAsCoarseAsTheMap) {
    // The coarser level is the half of the square on whose side (-x, +y) lies.
    const auto withLevel = [](float error, float shadedError) {
        auto model = Square({.color = red.ToColor(), .unlit = true});
        // The two errors are judged apart: how far the outline strays, and how far the shading
        // does. The indices are the square's first triangle.
        model->meshes[0].coarser.push_back({error, shadedError, {0, 1, 2}});
        return model;
    };
    // A point in the half that the coarser level leaves out, so its colour tells which level was
    // drawn.
    const Vec3 dropped(0.25F, -0.25F, 0);
    Graphics::SetQuality(GraphicsQuality::low);
    Object& sharp = Place(withLevel(0.001F, 0.001F), {}).GetObject();
    EXPECT_EQ(Seen(dropped), black);
    EXPECT_EQ(Seen({-0.25F, 0.25F, 0}), red);
    EXPECT_EQ(renderer.LastStatistics().triangles, 1);

    sharp.SetActive(false);
    Place(withLevel(0.001F, 1), {});
    EXPECT_EQ(Seen(dropped), red) << "its lost shade would show";
    EXPECT_EQ(renderer.LastStatistics().triangles, 2);
    Graphics::SetQuality(GraphicsQuality::high);
    Seen({});
    // Two triangles for the camera and one for the shadow map, which has no shading to lose and so
    // may take the coarser level.
    EXPECT_EQ(renderer.LastStatistics().triangles, 2 + 1);
}

TEST_F(RendererTest, LowTakesACoarserLevelFromNearerThanTheOthers) {
    // Over a range of strays, some are too large for medium to show and small enough for low.
    int onlyLowIsCoarse = 0;
    for (float stray = 0.002F; stray < 0.2F; stray *= 1.25F) {
        auto data = Square({.color = red.ToColor(), .unlit = true});
        data->meshes[0].coarser.push_back({stray, stray, {0, 1, 2}});
        Object& square = Place(data, {}).GetObject();
        // Low comes first and medium second. The pointers in the loop below let each quality write
        // its own count.
        std::array<int, 2> triangles{};
        for (const auto& [quality, count] :
             {std::pair(GraphicsQuality::low, &triangles[0]), std::pair(GraphicsQuality::medium, &triangles[1])}) {
            Graphics::SetQuality(quality);
            Seen({});
            *count = renderer.LastStatistics().triangles;
        }
        EXPECT_LE(triangles[0], triangles[1]) << stray;
        onlyLowIsCoarse += triangles[0] < triangles[1] ? 1 : 0;
        // Switched off, so that the next square is counted alone.
        square.SetActive(false);
    }
    EXPECT_GT(onlyLowIsCoarse, 0);
}

TEST_F(RendererTest, AClonedModelFollowsItsOwnBonesAndMaterials) {
    resources.Add("square", ModelData::assetKind, Square({.unlit = true}, true)->Pack());
    Object& first = Build("object first\n  Model square");
    // Set before the clone is made, so the clone has to carry the colour over.
    first.Require<Model>().OwnMaterial("skin").color = red.ToColor();
    Object& second = first.Clone(nullptr);
    // The clone copies the "Arm" of the first model, and its model must not add another one.
    ASSERT_EQ(second.ChildCount(), 1);

    // The mesh is skinned, so moving the bone moves what is seen. The two squares then show
    // whether bones or materials are still shared.
    second.Find("Arm")->SetLocalPosition({2, 0, 0});
    first.Require<Model>().OwnMaterial().color = green.ToColor();
    EXPECT_EQ(Seen({}), green);
    EXPECT_EQ(Seen({2, 0, 0}), red);
    EXPECT_THROW(first.Require<Model>().OwnMaterial("fur"), std::runtime_error);
}

TEST_F(RendererTest, AMaterialScrollsItsTextureAndShowsAnOverlay) {
    Picture stripes(8, 8, red);
    // The left half stays red and the right half becomes green.
    stripes.Paste(Picture(4, 8, green), 4, 0);
    const auto data =
        Square({.texture = std::make_shared<Texture>(stripes), .textureOffset = Vec2(0.25F), .unlit = true});
    data->overlays.push_back({"rash", std::make_shared<Texture>(Picture(2, 2, {0, 0, 255, 128}))});
    Material& material = Place(data, {}).OwnMaterial();
    EXPECT_EQ(Seen({}), red);

    // Repeats as 0.75, the middle of the green half.
    material.textureOffset.x = 1.75F;
    EXPECT_EQ(Seen({}), green);
    material.overlay = "rash";
    // The overlay is blue with an alpha of 128, which leaves 255 - 128 = 127 of the green.
    EXPECT_NEAR(Seen({}).g, 127, 1);
    EXPECT_NEAR(Seen({}).b, 128, 1);
}

TEST_F(RendererTest, CoordinatesOfEveryRangeNormalsAndLargeMeshesReachTheCardIntact) {
    Picture stripes(8, 8, red);
    stripes.Paste(Picture(4, 8, green), 4, 0);
    const Material striped{.texture = std::make_shared<Texture>(stripes), .unlit = true};
    struct Case {
        Vec2 low;
        Vec2 high;
        int cuts;
        Pixel seen;
    };
    // A square's middle is read at the mean of its coordinates, the first of which repeats from 0 to 1 across the
    // stripes. The last has more vertices than 16 bits can count.
    for (const Case& test : {Case{{0, 0}, {0.5F, 1}, 1, red}, Case{{-0.5F, 0}, {0, 1}, 1, green},
                             Case{{1.5F, 0}, {2, 0.5F}, 1, green}, Case{{0, 0}, {0.5F, 1}, 300, red}}) {
        Object& square = Place(Grid(striped, test.low, test.high, test.cuts), {}).GetObject();
        EXPECT_EQ(Seen({}), test.seen) << test.low.x << ", " << test.cuts;
        // A second point away from the middle, at 0.7 of the range, still lies in the same stripe:
        // 0.35 in the first case and 1.85 in the third.
        EXPECT_EQ(Seen({0.2F, 0.2F, 0}), test.seen) << test.low.x << ", " << test.cuts;
        square.Destroy();
    }

    // Light follows the direction of a normal, whatever its length.
    const Material grey{.color = {0.6F, 0.6F, 0.6F}};
    // Draws one square with the given normal and removes it again, so that only the normal differs
    // between the calls.
    const auto litBy = [&](Vec3 normal) {
        Object& square = Place(Grid(grey, {}, {}, 1, normal), {}).GetObject();
        const Pixel seen = Seen({});
        square.Destroy();
        return seen;
    };
    const Pixel facing = litBy(-forwardAxis);
    EXPECT_EQ(litBy(-forwardAxis * 3.F), facing);
    // A normal that leans must change the light, or the equality above would prove nothing.
    EXPECT_NE(litBy(Normalized(Vec3(0, 1, -1))), facing);
}

TEST_F(RendererTest, AModelsFileTextureIsDrawnFromBlocksBelowHighAndKeepsItsColours) {
    // Quarters of four colours, and a see-through one whose colour must not darken its edge.
    Picture quarters(64, 64, red);
    quarters.Paste(Picture(32, 32, green), 32, 0);
    quarters.Paste(Picture(32, 32, {40, 90, 230, 255}), 0, 32);
    quarters.Paste(Picture(32, 32, {250, 220, 120, 255}), 32, 32);
    resources.Add("quarters", Texture::assetKind, quarters.EncodePng());
    Picture faint(64, 64, {255, 255, 255, 128});
    resources.Add("faint", Texture::assetKind, faint.EncodePng());
    const Asset<Texture> file("quarters");
    Place(Grid({.texture = file, .unlit = true}, {0, 0}, {1, 1}), {});
    // Placed below the other square, so that it is seen against the black background alone.
    Place(Grid({.texture = Asset<Texture>("faint"), .unlit = true, .transparent = true}, {0, 0}, {1, 1}), {0, -1, 0});

    const std::array<Vec3, 5> points{Vec3(-0.25F, -0.25F, 0), Vec3(-0.25F, 0.25F, 0), Vec3(0.25F, -0.25F, 0),
                                     Vec3(0.25F, 0.25F, 0), Vec3(0, -1, 0)};
    // The colours on high serve as the measure for the other two qualities.
    std::array<Pixel, points.size()> exact{};
    Graphics::SetQuality(GraphicsQuality::high);
    for (std::size_t at = 0; at < points.size(); ++at)
        exact.at(at) = Seen(points.at(at));
    EXPECT_EQ(exact[0], red);
    // White with an alpha of 128 over black.
    EXPECT_NEAR(exact[4].r, 128, 2);
    for (const GraphicsQuality quality : {GraphicsQuality::medium, GraphicsQuality::low})
        for (std::size_t at = 0; at < points.size(); ++at) {
            Graphics::SetQuality(quality);
            const Pixel seen = Seen(points.at(at));
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
                EXPECT_NEAR(seen.*channel, exact.at(at).*channel, 4) << NameOf(quality) << " " << at;
        }
}

TEST_F(RendererTest, ShadowsFallOnHighOnlyAndASpotTintsWhatItHits) {
    Object& ground = Place(Square({.color = {0.7F, 0.7F, 0.7F}}), {0, -1, 0}).GetObject();
    ground.SetEuler({90, 0, 0});
    ground.SetLocalScale(Vec3(8));
    // Hangs between the sun and the point (0, -1, 0) of the ground.
    Place(Square({}), {0.56F, 0, 0.62F}).GetObject().SetEuler({60, 0, 0});
    camera.GetObject().SetPosition({0, 1, -5});
    const Vec3 shaded(0, -1, 0);
    const Vec3 sunny(-2, -1, 0);

    Graphics::SetQuality(GraphicsQuality::medium);
    // Without shadows both points of the flat ground get the same light, and that also shows that
    // nothing else darkens one of them.
    EXPECT_NEAR(Seen(shaded).r, Seen(sunny).r, 2);
    Graphics::SetQuality(GraphicsQuality::high);
    EXPECT_LT(Seen(shaded).r, Seen(sunny).r - 15);

    Object& lamp = Object::Create("Lamp");
    lamp.SetPosition(sunny + upAxis);
    // Turned to look straight down on the sunny point, one unit below.
    lamp.SetEuler({90, 0, 0});
    lamp.Add<LightSpot>().color = green.ToColor();
    // The ground is grey, so green can exceed red only by the lamp's light. The other point, two
    // units away, has to stay nearly grey.
    EXPECT_GT(Seen(sunny).g, Seen(sunny).r + 80);
    EXPECT_NEAR(Seen(shaded).g, Seen(shaded).r, 10);
}

TEST_F(RendererTest, TheInterfaceIsUprightClippedAndSeesTextureUpdates) {
    const auto texture = std::make_shared<Texture>(Picture(8, 8, red), Texture::Filter::plain);
    interface.SetTexture(texture);
    // The clip ends at x = 200, so the rectangle's right half is cut off: (300, 350) lies in the
    // rectangle but stays black.
    interface.SetClip(Box2{{0, 0}, {200, 720}});
    interface.AddRect({{0, 0}, {400, 400}}, {});
    EXPECT_EQ(OnScreen({100, 350}), red);
    EXPECT_EQ(OnScreen({300, 350}), black);

    // Replaces the first four of eight rows, the upper half. It has to show at y = 350 and not at
    // 50, which also proves that the picture stands upright.
    texture->Update(Picture(8, 4, blue), 0, 0);
    EXPECT_EQ(OnScreen({100, 350}), blue);
    EXPECT_EQ(OnScreen({100, 50}), red);
}

TEST_F(RendererTest, AFileTextureKeepsItsPixelsAndUpdatesOnceDrawn) {
    Picture stripes(8, 8, red);
    stripes.Paste(Picture(4, 8, green), 4, 0);
    resources.Add("stripes", Texture::assetKind, stripes.EncodePng());
    // One read from the content, and one made from a file's bytes, as a photo is.
    for (const std::shared_ptr<Texture>& file :
         {Asset<Texture>("stripes").Share(), Texture::FromEncoded(stripes.EncodePng())}) {
        interface.Clear();
        interface.SetTexture(file);
        interface.AddRect({{0, 0}, {400, 400}}, {});
        EXPECT_EQ(OnScreen({100, 350}), red);
        EXPECT_EQ(file->Width(), 8);
        // Asked after the drawing, when the pixels may have to be read from the file again. Column
        // 6 is in the green half.
        EXPECT_EQ(file->Pixels().At(6, 2), green);

        // Letting go of the pixels once drawn must not undo an update, which the file does not hold.
        file->Update(Picture(8, 8, blue), 0, 0);
        EXPECT_EQ(OnScreen({100, 350}), blue);
        EXPECT_EQ(file->Pixels().At(6, 2), blue);
        // Drawn once more after the pixels were read back, since that reading must not bring the
        // file's old colours to the screen.
        EXPECT_EQ(OnScreen({100, 350}), blue);
    }
    EXPECT_THROW(Texture::FromEncoded("no picture"), std::runtime_error);
}

TEST_F(RendererTest, AFileModelLetsGoOfItsGeometryOnceDrawnAndReadsItAgainWhenAsked) {
    resources.Add("square", ModelData::assetKind, Square({.color = red.ToColor(), .unlit = true})->Pack());
    // Despite its name, this model is the one built in memory. The one from the content is
    // `fromFile`.
    Model& file = Place(red.ToColor(), {});
    file.GetObject().SetPosition({-1, 0, 0});
    const Asset<ModelData> square("square");
    Object& fromFile = Object::Create("FromFile");
    fromFile.SetPosition({1, 0, 0});
    fromFile.Add<Model>(square);
    const ModelData& made = file.Data();

    // The second frame is drawn after the geometry has been let go, so it shows that the card's
    // copy is enough.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(Seen({1, 0, 0}), red);
        EXPECT_EQ(Seen({-1, 0, 0}), red);
        // Two squares, in the picture and in the shadow map.
        EXPECT_EQ(renderer.LastStatistics().triangles, 8);
    }
    // Their memory goes, not only their contents.
    EXPECT_EQ(square->meshes[0].vertices.capacity(), 0U);
    EXPECT_EQ(square->meshes[0].indices.capacity(), 0U);
    // Nothing could read the geometry of a model built in memory again, so it has to be kept.
    EXPECT_EQ(made.meshes[0].vertices.size(), 4U);

    square->RestoreGeometry();
    EXPECT_EQ(square->meshes[0].vertices.size(), 4U);
    EXPECT_EQ(square->meshes[0].indices, made.meshes[0].indices);
    // Restoring the geometry must not disturb what is drawn.
    EXPECT_EQ(Seen({1, 0, 0}), red);
}

TEST_F(RendererTest, AFileModelThatNoFrameDrawsKeepsNoGeometryUntilItIsShown) {
    resources.Add("square", ModelData::assetKind, Square({.color = red.ToColor(), .unlit = true})->Pack());
    const Asset<ModelData> square("square");
    Object& hidden = Object::Create("Hidden");
    hidden.Add<Model>(square);
    hidden.SetActive(false);
    // The frame does not draw the hidden model, yet its geometry must not stay in memory.
    renderer.DrawFrame(interface);
    EXPECT_EQ(square->meshes[0].vertices.capacity(), 0U);

    hidden.SetActive(true);
    // Shown for the first time after its geometry was let go, so it has to be available again
    // without being asked for.
    EXPECT_EQ(Seen({}), red);
}

TEST_F(RendererTest, ALargeFileTextureIsHalvedBelowHighQualityAndEveryLevelIsMade) {
    // Columns of red and blue, one pixel wide: halved, each texel mixes a pair of them.
    Picture columns(1024, 2, red);
    for (int x = 1; x < columns.Width(); x += 2)
        columns.Paste(Picture(1, 2, blue), x, 0);
    resources.Add("columns", Texture::assetKind, columns.EncodePng());
    const Asset<Texture> file("columns");
    const auto made = std::make_shared<Texture>(columns);
    // Four columns stretched over the screen's width are 320 units each, so the point (100, 350)
    // falls into the first one. Halved, the first texel spans columns 0 and 1 and shows about 128
    // of red and of blue.
    const Box2 firstColumns{{0, 0}, {4.F / 1024, 1}};
    const auto firstColumnOf = [&](const std::shared_ptr<Texture>& texture) {
        interface.Clear();
        interface.SetTexture(texture);
        interface.AddRect({{0, 0}, {1280, 720}}, {}, firstColumns);
        return OnScreen({100, 350});
    };
    // Drawn a few pixels wide, it shows one of its smallest levels.
    const auto smallOf = [&](const std::shared_ptr<Texture>& texture) {
        interface.Clear();
        interface.SetTexture(texture);
        interface.AddRect({{0, 0}, {16, 16}}, {});
        return OnScreen({8, 8});
    };

    for (const auto quality :
         {GraphicsQuality::high, GraphicsQuality::medium, GraphicsQuality::low, GraphicsQuality::high}) {
        Graphics::SetQuality(quality);
        const Pixel seen = firstColumnOf(file.Share());
        if (quality == GraphicsQuality::high) {
            EXPECT_EQ(seen, red);
        } else {
            EXPECT_NEAR(seen.r, 128, 2);
            EXPECT_NEAR(seen.b, 128, 2);
        }
        // A texture made from a picture in memory keeps its full size at every quality.
        EXPECT_EQ(firstColumnOf(made), red);
        for (const auto& texture : {file.Share(), made}) {
            EXPECT_NEAR(smallOf(texture).r, 128, 2);
            EXPECT_NEAR(smallOf(texture).b, 128, 2);
        }
    }
    // Size and pixels are those of the file, whatever size the card was given.
    EXPECT_EQ(file->Width(), 1024);
    EXPECT_EQ(file->Pixels().At(1, 0), blue);

    // A side of one pixel stays one.
    resources.Add("thread", Texture::assetKind, Picture(1, 1024, green).EncodePng());
    Graphics::SetQuality(GraphicsQuality::medium);
    EXPECT_EQ(firstColumnOf(Asset<Texture>("thread").Share()), green);
    Graphics::SetQuality(GraphicsQuality::high);
}

TEST_F(RendererTest, AnExtraCameraFillsItsTextureUprightAndTakesPictures) {
    // Half a unit above the extra camera's line of sight and 100 units aside, where the main
    // camera does not see it.
    Place(red.ToColor(), {100, 0.5F, 2});
    Camera& extra = Object::Create("Extra").Add<Camera>();
    extra.GetObject().SetPosition({100, 0, 0});
    extra.targetSize = Vec2(32);
    extra.background = Color{0, 0, 0, 0};
    // A camera that draws into a texture does not take the main camera's place.
    EXPECT_EQ(Camera::Main(), &camera);

    interface.SetTexture(extra.Target());
    interface.AddRect({{0, 0}, {400, 400}}, {});
    // Red has to appear in the upper half of the rectangle, as the square lies above the middle of
    // the view.
    EXPECT_EQ(OnScreen({200, 300}), red);
    EXPECT_EQ(OnScreen({200, 100}), black);

    const Picture photo = Picture::Decode(extra.TakePicture(32, 32).EncodePng());
    // Row 8 of 32 is in the upper half, as rows count from the top. The lower half keeps the
    // see-through background, even after encoding and decoding.
    EXPECT_EQ(photo.At(16, 8), red);
    EXPECT_EQ(photo.At(16, 24).a, 0);
}

TEST_F(RendererTest, KeepsOnlyTheFramebuffersThatTheLastFrameUsed) {
    Place(red.ToColor(), {});
    const auto keptAfterAFrame = [&] {
        renderer.DrawFrame(interface);
        return renderer.LastStatistics().framebuffers;
    };
    Graphics::SetQuality(GraphicsQuality::high);
    EXPECT_EQ(keptAfterAFrame(), 2) << "one with several samples a pixel, and one they are resolved into";
    Graphics::SetQuality(GraphicsQuality::medium);
    EXPECT_EQ(keptAfterAFrame(), 1) << "the scene's, which is smoothed straight into the window";
    Graphics::SetQuality(GraphicsQuality::low);
    EXPECT_EQ(keptAfterAFrame(), 1);
    screen.Resize(200, 100);
    // The framebuffer of the old size must be gone, or there would be two.
    EXPECT_EQ(keptAfterAFrame(), 1);
    EXPECT_EQ(renderer.TakePicture(camera, 16, 16).At(8, 8), red);
    EXPECT_EQ(keptAfterAFrame(), 2) << "a picture's stays for a frame";
    EXPECT_EQ(keptAfterAFrame(), 1);
    Graphics::SetQuality(GraphicsQuality::high);
}

TEST_F(RendererTest, AFrameFillsTheWindowsViewportWithItsScreenshotAndBlackensTheBarsBeside) {
    screen.Resize(300, 300);
    // A picture of 4:3 in a window of 300 by 300 is 300 wide and 225 high, so the bars lie above
    // and below it.
    const Box2 viewport = screen.Viewport();
    ASSERT_GT(viewport.min.y, 0) << "a square window shows a picture of 4:3 between bars";
    // Turned so that its edges cross pixels, because smoothing is where the two ways of drawing
    // could differ.
    Place(red.ToColor(), {}).GetObject().SetRotation(AngleAxis(30, forwardAxis));
    interface.AddRect({{10, 10}, {60, 40}}, green.ToColor());
    for (const GraphicsQuality quality : {GraphicsQuality::low, GraphicsQuality::medium, GraphicsQuality::high}) {
        Graphics::SetQuality(quality);
        const Picture shot = renderer.Screenshot(interface);
        renderer.DrawFrame(interface);
        Picture window(300, 300);
        // Framebuffer 0 is the window's own. OpenGL returns the rows from the bottom up, so they
        // are flipped before the comparison.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, 300, 300, GL_RGBA, GL_UNSIGNED_BYTE, window.Data());
        window.FlipRows();
        int differing = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x) {
                // Counts y from the bottom, as the viewport does, and measures from the viewport's
                // corner.
                const Vec2 at = Vec2(x, 299 - y) - viewport.min;
                const bool inside = at.x >= 0 && at.y >= 0 && at.x < viewport.Size().x && at.y < viewport.Size().y;
                // Turns y round again, because the screenshot's rows begin at the top of the
                // viewport. Outside the viewport a bar has to be black.
                const Pixel wanted = inside ? shot.At(x, FloorToInt(viewport.Size().y - 1 - at.y)) : black;
                const Pixel seen = window.At(x, y);
                // Alpha is left out, as it has no effect on what a window shows.
                differing += seen.r != wanted.r || seen.g != wanted.g || seen.b != wanted.b;
            }
        EXPECT_EQ(differing, 0) << NameOf(quality);
    }
    Graphics::SetQuality(GraphicsQuality::high);
}

TEST_F(RendererTest, ADamagedModelFileNamesItselfWhenReadAndWhenReadAgain) {
    const std::string whole = Square({.unlit = true}, true)->Pack();
    resources.Add("cut", ModelData::assetKind, whole.substr(0, whole.size() / 2));
    EXPECT_THAT([&] { resources.Load<ModelData>("cut"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cut.model: the baked file is damaged")));

    resources.Add("square", ModelData::assetKind, whole);
    const Asset<ModelData> square("square");
    Object::Create("FromFile").Add<Model>(square);
    // Once drawn, the model has let go of its geometry, so restoring it below has to read the
    // content again.
    Seen({});
    // Replaces the content under the loaded model by its first 40 bytes, so the first reading was
    // good and the second one fails.
    resources.Add("square", ModelData::assetKind, whole.substr(0, 40));
    EXPECT_THAT([&] { square->RestoreGeometry(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("square.model: ")));
}

TEST(PictureTest, RefusesDamagedAndHugeFiles) {
    const std::string good = Picture(4, 4, red).EncodePng();
    std::string huge = good;
    // A PNG holds its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
    // first. Setting the third byte of each turns 4 into 0x3004, or 12292.
    huge[18] = huge[22] = '\x30';
    // The cut at 45 bytes comes after the header, which ends at byte 33, so the size can be read
    // but the rest is incomplete.
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), good.substr(0, 45), huge})
        EXPECT_THROW(Picture::Decode(bytes), std::runtime_error);
}

} // namespace
} // namespace vetora
