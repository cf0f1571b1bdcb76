/*
 * Draws small scenes and looks at single pixels of the screenshot, or at the number of batches in
 * the frame. Test pictures are painted by a function and saved as PNG files, so that they pass
 * through the same loading as the game's own. The fixture's helpers place nodes by their bottom
 * left corner and read pixels from the bottom left too, so the numbers in a test can be compared
 * directly. At the start one unit is one pixel on a screen of 320 x 480.
 */
#include "engine/actions/Actions.h"
#include "engine/files/Files.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/PolygonNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Rgba CLEAR{};
constexpr Rgba RED{255, 0, 0, 255};
constexpr Rgba GREEN{0, 255, 0, 255};
constexpr Rgba BLUE{0, 0, 255, 255};
constexpr Rgba WHITE{255, 255, 255, 255};
constexpr Rect SCREEN{{0, 0}, {320, 480}};
constexpr const char* FONT = "fonts/arial.ttf";

// Blending and lossy formats round, so each channel may be off by up to 3.
MATCHER_P(IsAbout, expected, "") {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= 3;
}

struct RenderingTest : EngineTest {
    /// The colours of a new screenshot at some pixels, counted from the bottom left.
    std::vector<Rgba> pixelsAt(const std::vector<glm::ivec2>& points) {
        const Image image = driver.screenshot();
        std::vector<Rgba> pixels;
        for (const glm::ivec2 point : points) {
            // The image's rows run from the top, so y is turned over: on a screen of 480 rows, y =
            // 0 is row 479.
            pixels.push_back(image.at(point.x, image.size.height - 1 - point.y));
        }
        return pixels;
    }

    /// Writes a PNG file and returns its path.
    std::string picture(PixelSize size, const std::function<Rgba(int x, int y)>& colorAt) {
        Image image(size);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                image.at(x, y) = colorAt(x, y);
            }
        }
        // The running number gives every picture a path of its own, so no picture takes another's
        // place within a test.
        std::string path = folder.file(std::to_string(++pictures) + ".png");
        EXPECT_TRUE(image.save(path));
        return path;
    }

    template <class T>
    T* add(T* node, Vec2 corner = {0, 0}) {
        // Sprites and labels would otherwise be placed by another anchor, and `corner` would not
        // be their corner.
        node->setAnchorPoint(anchor::BOTTOM_LEFT);
        node->setPosition(corner);
        scene.addChild(node);
        return node;
    }

    static PolygonNode* rectangle(Rect rect) {
        auto* shape = PolygonNode::create();
        shape->addPolygon(
            {rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}}, WHITE);
        return shape;
    }

    int pictures = 0;
};

using testing::ElementsAre;

} // namespace

TEST_F(RenderingTest, DrawsByZOrderThenByArrivalWithNegativeChildrenBehind) {
    Node* parent = addBox(scene, {{0, 0}, {20, 10}}, colors::WHITE, 1);
    addBox(*parent, {{10, 0}, {20, 10}}, GREEN.rgb(), -1);
    addBox(scene, {{20, 0}, {30, 10}}, BLUE.rgb());
    addBox(scene, {{40, 0}, {10, 10}}, RED.rgb());
    // At 15 the parent covers its green child. At 25 the child still lies over the blue box,
    // because it is drawn with its parent at z-order 1. At 45 red wins over blue, having been
    // added later at the same z-order.
    EXPECT_THAT(pixelsAt({{15, 5}, {25, 5}, {35, 5}, {45, 5}, {45, 15}}), ElementsAre(WHITE, GREEN, BLUE, RED, CLEAR));
}

TEST_F(RenderingTest, SpritesShareABatchUnlessAnotherLiesBetweenThem) {
    const std::string red = picture({10, 10}, [](int, int) { return RED; });
    const std::string blue = picture({10, 10}, [](int, int) { return BLUE; });
    // Each blue sprite overlaps the red one of its own pair and nothing else. All reds can
    // therefore be drawn first and all blues after them, in two batches.
    for (const float x : {0, 20, 40}) {
        add(Sprite::create(red), {x, 0});
        add(Sprite::create(blue), {x + 5, 0});
    }
    EXPECT_EQ(Director::get().buildFrame().getBatches().size(), 2);
    // This red covers x from 10 to 20 and so the end of the first blue one. It must not join the
    // first batch, or blue would show at 12.
    add(Sprite::create(red), {10, 0});
    EXPECT_THAT(pixelsAt({{7, 5}, {12, 5}, {47, 5}}), ElementsAre(BLUE, RED, BLUE));
}

TEST_F(RenderingTest, ColourAndOpacityPassOnToChildren) {
    Node* parent = addBox(scene, {}, {255, 128, 0});
    parent->setOpacity(128);
    addBox(*parent, SCREEN);
    // The colours are premultiplied: green is 128 x 128 / 255, about 64. The parent has no size,
    // so the whole picture comes from its child.
    EXPECT_THAT(pixelsAt({{5, 5}}), ElementsAre(IsAbout(Rgba{128, 64, 0, 128})));
}

TEST_F(RenderingTest, NestedStencilsIntersectAndLeaveNothingBehind) {
    auto* outer = add(ClippingNode::create());
    outer->setStencil(rectangle({{0, 0}, {20, 10}}));
    auto* inner = ClippingNode::create();
    // Red may appear from 0 to 20 and green where both stencils overlap, from 10 to 20. At 25 the
    // inner stencil alone would let green through, but the outer one does not.
    inner->setStencil(rectangle({{10, 0}, {20, 10}}));
    addBox(*outer, SCREEN, RED.rgb());
    outer->addChild(inner);
    addBox(*inner, SCREEN, GREEN.rgb());

    // This node shares nothing with the first; leftovers of their stencils would show as blue in
    // the wrong place or as none at 45.
    auto* later = add(ClippingNode::create());
    later->setStencil(rectangle({{40, 0}, {10, 10}}));
    addBox(*later, SCREEN, BLUE.rgb());
    EXPECT_THAT(pixelsAt({{5, 5}, {15, 5}, {25, 5}, {45, 5}}), ElementsAre(RED, GREEN, CLEAR, BLUE));
}

TEST_F(RenderingTest, ClipsToAPicturesAlphaOrToTheContentRectangle) {
    auto* masked = add(ClippingNode::create());
    // The picture's upper half is opaque. The lower half has an alpha of 5 / 255, about 0.02,
    // which is below the threshold of 0.05 and so counts as outside.
    Sprite* mask = Sprite::create(picture({20, 20}, [](int, int y) { return y < 10 ? WHITE : Rgba{5, 5, 5, 5}; }));
    mask->setPosition({10, 10});
    masked->setStencil(mask);
    masked->setAlphaThreshold(0.05F);
    addBox(*masked, SCREEN, RED.rgb());

    // Without a stencil the node clips to its content size, here from 100 up to but not including
    // 110 in both directions.
    auto* window = add(ClippingNode::create(), {100, 100});
    window->setContentSize({10, 10});
    addBox(*window, SCREEN, GREEN.rgb());
    EXPECT_THAT(pixelsAt({{5, 15}, {5, 5}, {109, 109}, {110, 109}, {109, 110}}),
                ElementsAre(RED, CLEAR, GREEN, CLEAR, CLEAR));
}

TEST_F(RenderingTest, ReducedPicturesNeitherShimmerNorDarkenAtTheirEdges) {
    // Pictures now have 4.7333 pixels to a unit, so they are drawn at less than a quarter of their
    // size, and 473 pixels become about 100 units.
    Director::get().setContentScale(4.7333F);
    addBox(scene, SCREEN);
    const Sprite* chequered = add(Sprite::create(
        picture({473, 473}, [](int x, int y) { return (x + y) % 2 == 0 ? WHITE : withAlpha(colors::BLACK); })));
    // The odd position puts the picture's edges between screen pixels. Its outside is transparent
    // black, which must not darken the white box behind it when pixels are averaged.
    add(Sprite::create(
            picture({200, 200}, [](int x, int y) { return std::hypot(x - 100, y - 100) < 80 ? WHITE : CLEAR; })),
        {0.3F, 200.4F});
    EXPECT_NEAR(chequered->getContentSize().width, 100, 0.1);

    const Image image = driver.screenshot();
    for (int i = 1; i < 99; ++i) {
        // Every screen pixel covers many black and white squares, so it must come out near the
        // middle grey; picking single texels would give values near 0 or 255.
        EXPECT_NEAR(image.at(i, 479 - i).r, 128, 8);
    }
    // These are the upper 370 rows, which hold the disc and end above the chequered picture in the
    // lowest 100.
    EXPECT_TRUE(std::all_of(&image.at(0, 0), &image.at(0, 370), [](Rgba pixel) { return pixel.r >= 253; }));
}

TEST_F(RenderingTest, NeighboursHaveNoSeamAtRestOrInMotion) {
    Director::get().setContentScale(4.7333F);
    const std::string tile = picture({107, 107}, [](int, int) { return RED; });
    Node* row = add(Node::create());
    // A tile is 107 / 4.7333, about 22.6 units wide, so the joints fall between pixels. The tile
    // at -1 starts outside the screen and fills the gap on the left when the row moves to the
    // right.
    for (int i = -1; i < 16; ++i) {
        Sprite* sprite = Sprite::create(tile);
        sprite->setPosition({sprite->getContentSize().width * static_cast<float>(i), 0});
        row->addChild(sprite);
    }
    row->runAction(actions::moveBy(1, {3.3F, 0}));
    // The screenshots are taken at 0, 0.3, 0.6, 0.9 and 1.2 seconds, so the first and the last
    // show the row at rest.
    for (int step = 0; step < 5; ++step) {
        const Image image = driver.screenshot();
        EXPECT_EQ(std::count(&image.at(0, 478), &image.at(0, 479), RED), 320);
        driver.wait(0.3);
    }
}

TEST_F(RenderingTest, LargerWindowShowsMoreOfAPicturesDetail) {
    Director::get().setContentScale(4);
    add(Sprite::create(picture({40, 40}, [](int x, int) { return x % 4 < 2 ? RED : BLUE; })));
    // Four texels, two red and two blue, share one screen pixel and are averaged to purple.
    EXPECT_THAT(pixelsAt({{4, 4}}), ElementsAre(IsAbout(Rgba{128, 0, 128, 255})));
    driver.resize({640, 960});
    // With twice the pixels each stripe gets one of its own. The picture is still 10 units wide,
    // now 20 pixels, so x = 20 is just outside.
    EXPECT_THAT(pixelsAt({{4, 4}, {5, 4}, {20, 4}}), ElementsAre(RED, BLUE, CLEAR));
}

TEST_F(RenderingTest, NineSliceKeepsItsCorners) {
    add(NineSliceSprite::create(picture({30, 30}, [](int x, int y) {
        return x < 10 && y < 10 ? RED : GREEN;
    })))->setContentSize({200, 100});
    // Plain stretching would make the red corner about 67 x 33 and turn the second and third
    // points red; kept at 10 x 10, it reaches just the first.
    EXPECT_THAT(pixelsAt({{8, 92}, {30, 92}, {8, 70}, {199, 0}}), ElementsAre(RED, GREEN, GREEN, GREEN));
}

TEST_F(RenderingTest, CrossFadeBlendsTheTwoScenes) {
    addBox(scene, {{0, 0}, {320, 240}}, RED.rgb());
    Scene* next = Scene::create();
    addBox(*next, SCREEN, BLUE.rgb());
    Director::get().runScene(next, 2);
    // This frame carries out the change and starts the fade; the next half second is then a
    // quarter of its 2 seconds.
    driver.wait(0);
    driver.wait(0.5);
    // The old scene fades out on top of the new one, which is opaque from the start: red has 3/4
    // of 255, about 191. Where the old scene is empty, blue already shows in full.
    EXPECT_THAT(pixelsAt({{5, 5}, {5, 400}}), ElementsAre(IsAbout(Rgba{191, 0, 64, 255}), BLUE));
    driver.wait(2);
    EXPECT_THAT(pixelsAt({{5, 5}}), ElementsAre(BLUE));
}

TEST_F(RenderingTest, CapturedSceneIsSavedUprightInEitherFormat) {
    addBox(scene, {{0, 240}, {320, 240}}, GREEN.rgb());
    RenderTexture* capture = RenderTexture::create(SCREEN.size);
    capture->capture(scene);
    for (const char* name : {"shot.png", "shot.jpg"}) {
        ASSERT_TRUE(capture->saveToFile(folder.file(name)));
        const Image saved = Image::decode(readFile(folder.file(name)).value()).value();
        // The saved image counts rows from the top, so the green upper half must be at row 100 and
        // not at row 400. The tolerance is for JPEG, which is lossy.
        EXPECT_THAT(saved.at(100, 100), IsAbout(GREEN));
        EXPECT_LT(saved.at(100, 400).g, 5);
    }
}

TEST_F(RenderingTest, MissingAndDamagedResourcesAreReportedOnceAndDrawNothing) {
    const LogCapture log;
    const std::string cut = picture({300, 300}, [](int x, int y) { return withAlpha({std::uint8_t(x * y), 0, 0}); });
    // The first 200 bytes still hold the PNG header with the picture's size, so the damage shows
    // only when the pixels are decoded.
    writeFileAtomically(cut, readFile(cut).value().substr(0, 200));
    for (int twice = 0; twice < 2; ++twice) {
        add(Sprite::create("nowhere.png"));
        add(Sprite::create(cut));
        add(Label::create("text", "fonts/nowhere.ttf", 40));
    }
    EXPECT_THAT(driver.screenshot().pixels, testing::Each(CLEAR));
    // Six nodes ask for three bad resources, and each resource is reported at its first use only.
    EXPECT_EQ(log.errors().size(), 3);
}

TEST_F(RenderingTest, LettersAreColouredByTheirUtf16Position) {
    Label* label = add(Label::create("█😀\n█ █", FONT, 40));
    label->setColor(BLUE.rgb());
    // In UTF-16 the emoji takes positions 1 and 2 and the line break 3, so 4 is the first block of
    // the second line. Counted in whole characters it would be 3.
    label->setLetterColor(4, RED.rgb());
    EXPECT_THAT(pixelsAt({{10, 70}, {10, 20}, {50, 20}}), ElementsAre(BLUE, RED, BLUE));
}

TEST_F(RenderingTest, ShadowFadesOutAndOutlineIsSolidAndNeitherTakesTheLetterColour) {
    Label* label = add(Label::create("█", FONT, 40), {100, 100});
    label->setColor(GREEN.rgb());
    label->setShadow(RED, {0, 0}, 8);
    // The block begins at x = 100. The points go from inside it outwards through the blur, whose
    // red must grow weaker step by step and be gone at 85.
    const std::vector<Rgba> halo = pixelsAt({{110, 120}, {98, 120}, {96, 120}, {93, 120}, {85, 120}});
    EXPECT_EQ(halo[0], GREEN);
    EXPECT_TRUE(halo[1].r > halo[2].r && halo[2].r > halo[3].r && halo[3].r > 0) << testing::PrintToString(halo);
    EXPECT_EQ(halo[4], CLEAR);

    label->clearEffects();
    label->setOutline(BLUE, 4);
    // Unlike the shadow, an outline of 4 has its full colour at 97 and has ended by 94.
    EXPECT_THAT(pixelsAt({{110, 120}, {97, 120}, {94, 120}}), ElementsAre(GREEN, BLUE, CLEAR));
}

TEST_F(RenderingTest, GlyphsStaySharpInALargeWindowAndTextIsOneBatch) {
    add(Label::create("███", FONT, 10), {10, 10});
    add(Label::create("A second label", FONT, 23), {10, 100})->setShadow(RED, {0, 0}, 2);
    driver.resize({1920, 2880});
    const Image image = driver.screenshot();
    // The window is six times as large, so the text starts at x = 60 and this row runs through its
    // blocks.
    const Rgba* row = &image.at(0, image.size.height - 90);
    // Glyphs merely enlarged from size 10 would have a soft edge several pixels wide; here at most
    // one pixel may lie between empty and white.
    EXPECT_LE(std::count_if(row, row + 80, [](Rgba pixel) { return pixel != CLEAR && pixel != WHITE; }), 1);
    EXPECT_EQ(row[79], WHITE);
    EXPECT_LE(Director::get().buildFrame().getBatches().size(), 2);
}

TEST_F(RenderingTest, TextWrapsAtWordsAndIsAlignedInItsBox) {
    Label* label = add(Label::create("██ ██ ████████", FONT, 20));
    const float line = label->getContentSize().height;
    label->setDimensions({60, 200});
    label->setAlignment(HorizontalAlignment::Right, VerticalAlignment::Top);
    // The two short words take a line each. The long one has no space to break at and is too wide
    // for 60, so it is split over two more.
    EXPECT_FLOAT_EQ(label->getTextSize().height, 4 * line);
    // At 190 the first line is white on the right and empty at 25, which shows the right
    // alignment. At 90 the text has ended, since it starts at the top of the box.
    EXPECT_THAT(pixelsAt({{55, 190}, {25, 190}, {10, 120}, {55, 90}}), ElementsAre(WHITE, CLEAR, WHITE, CLEAR));
}
