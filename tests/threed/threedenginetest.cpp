/*
 * Checks rotation, perspective, normals and lighting against numbers worked out by hand, then
 * paints and outlines small surfaces. The engine hands out pointers to what it creates, and
 * commitTransform brings a newly set transform to them, so it comes before the results are read.
 * The surface tests build strips of squares whose neighbours hold the same edge object, which is
 * what lets an inner edge be told from a border.
 */
#include "engine/threed/threedengine.h"

#include <gtest/gtest.h>

#include "engine/threed/curvetracer.h"
#include "tests/support/picture.h"

namespace zovella {
namespace {

void expectNear(Point3D actual, Point3D expected) {
    const Point3D error = actual - expected;
    EXPECT_LT(dot(error, error), 1e-18) << actual.x << ", " << actual.y << ", " << actual.z;
}

/// A row of unit squares in the xy plane that share their upright edges and face the viewer.
std::vector<Surface3D*> makeStrip(ThreeDEngine& engine, int count) {
    const auto upright = [&](double x) {
        return engine.createEdge(engine.createPoint({x, 0, 0}), engine.createPoint({x, 1, 0}), 0);
    };
    std::vector<Surface3D*> faces;
    Edge3D* left = upright(0);
    for (int i = 1; i <= count; ++i) {
        Edge3D* right = upright(i);
        Edge3D* const loop[] = {engine.createEdge(left->first, right->first, 0), right,
                                engine.createEdge(left->second, right->second, 0), left};
        faces.push_back(engine.createSurface(loop, 0xFF0000));
        left = right;
    }
    return faces;
}

TEST(ThreeDEngine, TurnsThenTiltsThenTwists) {
    expectNear(Matrix3D::view(0, 90, 0) * Point3D{1, 0, 0}, {0, 0, 1});
    expectNear(Matrix3D::view(90, 90, 0) * Point3D{1, 0, 0}, {0, -1, 0});
    expectNear(Matrix3D::view(90, 90, 90) * Point3D{1, 0, 0}, {1, 0, 0});
}

TEST(ThreeDEngine, MagnifiesWhatIsNearerToTheEye) {
    const struct {
        double distance, magnification;
    } cases[] = {{100, 2}, {50, 100}, {1e6, 1}};
    // The point moves to (3, 4, 50) and is then magnified by distance / (distance - z), as in 100
    // / 50 = 2. At 50 the divisor is 0 and a cap of 100 applies; at 1e6 the bare quotient 1.00005
    // would miss the tolerance of 1e-9.
    for (const auto& c : cases) {
        ThreeDEngine engine;
        engine.setTranslate({1, 0, 20});
        engine.setPerspective(c.distance);
        expectNear(engine.transformPoint({2, 4, 30}), {3 * c.magnification, 4 * c.magnification, 50});
    }
}

TEST(ThreeDEngine, KeepsNormalsSquareToStretchedFaces) {
    ThreeDEngine engine;
    engine.setTransform(Matrix3D::view(20, 50, 10) * Matrix3D::scaling(1, 5, 2));
    // Scaled like a vector, the normal would become (1, 5, 6), and its product with the stretched
    // (1, -5, 0) would be -24. Divided by the scales it is (1, 0.2, 1.5), which gives 1 - 1 = 0.
    const Point3D *inFace = engine.createVector({1, -1, 0}), *normal = engine.createNormal({1, 1, 3});
    engine.commitTransform();
    EXPECT_NEAR(dot(*inFace, *normal), 0, 1e-12);
    EXPECT_NEAR(dot(*normal, *normal), 1, 1e-12);
}

TEST(ThreeDEngine, LightsByPhongAndFromBehindWithNegativeDiffuse) {
    // The normals lean so that the reflected ray has the component 2 * 0.8 * 0.8 - 1 = 0.28 towards the viewer.
    const double lit = 0.5 + 0.5 * 0.8 * 0.5 + 0.5 * 0.28 * 0.28 * 3;
    const struct {
        double normalZ, diffuse, expected;
    } cases[] = {{0.8, 0.5, lit}, {-0.8, 0.5, 0.5}, {-0.8, -0.5, lit}, {0.8, -0.5, 0.5}};
    for (const auto& c : cases)
        EXPECT_NEAR(ThreeDEngine().computeBrightness({0.6, 0, c.normalZ}, {1, c.diffuse, 3, 2}), c.expected, 1e-12);
}

TEST(Surface3D, OutlinesASharedEdgeOnceBothFacesArePainted) {
    ThreeDEngine engine;
    engine.setDisplayScale(10, -10, 2, 12);
    const std::vector<Surface3D*> faces = makeStrip(engine, 2);
    faces[1]->setReflection({-1, 0, -1, -1});
    const Owned<DrawArea> canvas = test::makeCanvas(25, 15);
    // Painting and collecting must alternate. The first face is collected while its neighbour is
    // unpainted, so the shared edge is left out and three edges give 4 points; the second has four
    // edges, and its closed curve repeats the first point.
    for (Surface3D* face : faces) {
        CurveTracer tracer;
        face->paint(engine, *canvas);
        face->collectEdge(tracer, engine);
        ASSERT_EQ(tracer.curves().size(), 1u);
        EXPECT_EQ(tracer.curves()[0].size(), face == faces[0] ? 4u : 5u);
    }
    canvas->commitAllSuperPixels();
    EXPECT_EQ(canvas->getPixel(7, 7), 0xFF0000);
    EXPECT_EQ(canvas->getPixel(17, 7), 0x7F0000);
}

TEST(Surface3D, SilhouetteGoesRoundTheFrontFacingFaces) {
    ThreeDEngine engine;
    std::vector<Surface3D*> faces = makeStrip(engine, 3);
    // With the middle square first, the outline cannot rely on the faces being listed in order.
    std::swap(faces[0], faces[1]);
    const std::vector<Point3D> outline = verticesOf(getSilhouette(faces));
    ASSERT_EQ(outline.size(), 8u);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point3D side = outline[i] - outline[(i + 1) % outline.size()];
        EXPECT_EQ(dot(side, side), 1);
    }

    ThreeDEngine turned;
    faces = makeStrip(turned, 3);
    turned.setTransform(Matrix3D::view(0, 180, 0));
    turned.commitTransform();
    EXPECT_TRUE(getSilhouette(faces).empty());
}

}  // namespace
}  // namespace zovella
