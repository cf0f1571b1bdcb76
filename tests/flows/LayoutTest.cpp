/*
 * Runs the game at nine frame sizes and measures where things land in world coordinates. One test
 * walks from home to map to board and on to a custom board, checking at each stop what that screen
 * must satisfy. The other measures the last checkpoint's squares, first as drawn and then by
 * touch.
 */
#include "app/CommonController.h"
#include "model/GameManager.h"
#include "resources/GameParams.h"
#include "resources/VisibleRect.h"
#include "screens/scenes/CommonLayer.h"
#include "screens/scenes/MapLayer.h"
#include "screens/scenes/MapPointSprite.h"
#include "screens/scenes/SquareMenuItem.h"
#include "support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr float TOLERANCE = 0.01F;

// Edges that touch count as covered, and the tolerance absorbs rounding in the transforms. The y
// axis points up, so bottom is the smaller value.
bool covers(const Rect& outer, const Rect& inner) {
    return outer.left() <= inner.left() + TOLERANCE && outer.right() >= inner.right() - TOLERANCE &&
           outer.bottom() <= inner.bottom() + TOLERANCE && outer.top() >= inner.top() - TOLERANCE;
}

/// On the last checkpoint, which has the largest board and the longest phrase.
struct Layout : GameTest, WithParamInterface<PixelSize> {
    // GetParam is static in GoogleTest, so it can be called here, before the WithParamInterface
    // base exists.
    Layout() : GameTest({.frameSize = GetParam().toSize(), .checkpoint = 26}) {}

    void expectFilledScreen() const {
        EXPECT_TRUE(covers(find<CommonLayer>()->getBackGroundSprite()->getWorldBoundingBox(), screen));
        for (const MenuItem* item : findAll<MenuItem>()) {
            // Only the centre has to be on the screen; a button may overhang the edge.
            EXPECT_TRUE(screen.contains(item->getWorldBoundingBox().center())) << "button " << item->getTag();
        }
    }

    void expectPhraseInTheClear() const {
        const Rect phrase = label(GameManager::getInstance()->getGame()->getString())->getWorldBoundingBox();
        EXPECT_TRUE(covers(screen, phrase));
        for (const MenuItem* item : findAll<MenuItem>()) {
            EXPECT_TRUE(phrase.intersection(item->getWorldBoundingBox()).isEmpty()) << "button " << item->getTag();
        }
    }

    // Members are set after the bases, so this is read once the game has been given its frame.
    const Rect screen = VisibleRect::getVisibleRect();
};

TEST_P(Layout, EveryScreenFitsTheFrame) {
    waitForHome();
    expectFilledScreen();

    goToMap();
    EXPECT_TRUE(covers(find<MapLayer>()->getContainer()->getWorldBoundingBox(), screen));
    EXPECT_TRUE(covers(screen, checkpoint(26)->getWorldBoundingBox()));

    openCheckpoint(26);
    expectFilledScreen();
    expectPhraseInTheClear();

    std::string widestPhrase;
    // 31 letters, as many as the last checkpoint has. With the spaces that makes 62 characters,
    // within the 64 cells of an 8 by 8 board.
    for (int i = 0; i < 31; ++i) {
        widestPhrase += "W ";
    }
    CommonController::getInstance()->onCustomGameSetupFinished(8, 8, widestPhrase);
    wait(1.1);
    expectPhraseInTheClear();
}

TEST_P(Layout, TheSquaresOfAShrunkenBoardTileItsCentredGrid) {
    goToBoard();
    const GameParams& params = *GameParams::getInstance();
    const std::vector<SquareMenuItem*> all = squares();
    ASSERT_LT(all[0]->getScale().x, 1);
    // The letter has to undo the scale of its square: inside a square at 0.8 it needs 1.25, for a
    // product of 1.
    EXPECT_NEAR(findAll<Label>(all[0]).at(0)->getTransformToWorld().xAxis.x, 1, 0.001) << "the letters have shrunk";

    const Rect first = all.front()->getWorldBoundingBox();
    const Rect last = all.back()->getWorldBoundingBox();
    // The list runs from the top left square to the bottom right one, so these two give the
    // outline of the whole grid.
    EXPECT_NEAR(first.left(), params.boardHorizontalMargin / 2, TOLERANCE);
    EXPECT_NEAR(last.right(), screen.right() - params.boardHorizontalMargin / 2, TOLERANCE);
    EXPECT_NEAR((first.top() + last.bottom()) / 2, screen.center().y - params.boardVerticalOffset, TOLERANCE);

    for (const SquareMenuItem* square : all) {
        const Rect cell = square->getNormalLook()->getWorldBoundingBox();
        for (const Vec2 corner :
             {Vec2(cell.left() + 0.1F, cell.top() - 0.1F), {cell.right() - 0.1F, cell.bottom() + 0.1F}}) {
            // A point just inside either corner must select this very square. Cancelling instead
            // of releasing keeps the press from being played as a tap.
            press(corner);
            EXPECT_TRUE(square->isSelected()) << "cell " << square->getIndex();
            cancelTouch();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, Layout,
                         Values(PixelSize{320, 480}, PixelSize{640, 960}, PixelSize{640, 1136}, PixelSize{720, 1280},
                                PixelSize{768, 1024}, PixelSize{1080, 1920}, PixelSize{1080, 2400},
                                PixelSize{1600, 2560}, PixelSize{2160, 3840}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the frame reads 320x480.
                             return std::to_string(info.param.width) + 'x' + std::to_string(info.param.height);
                         });

} // namespace
