/*
 * Checks the map of a player who has reached checkpoint 4: what it draws, which touches select a
 * checkpoint, how far it scrolls, and how long its bars stay. A tap on an open checkpoint selects
 * it at once, and the question about playing it follows after a short delay. Several tests act
 * inside that delay, so their waits are part of what they check.
 */
#include "app/GameController.h"
#include "app/HomeController.h"
#include "app/MapController.h"
#include "model/MapManager.h"
#include "resources/VisibleRect.h"
#include "screens/popups/SmallPopup.h"
#include "screens/scenes/MapLayer.h"
#include "screens/scenes/MapPointSprite.h"
#include "support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

struct Map : GameTestWith<4> {
    Map() { goToMap(); }

    // Worked out anew on each call, because the place changes as the map scrolls.
    static Vec2 placeOf(int number) { return checkpoint(number)->getWorldBoundingBox().center(); }
    static int selected() { return MapManager::getInstance()->getSelected()->getIndex(); }

    // Gives the first sprite with that picture. The name has to belong to a sprite in the scene,
    // since the search result is used as it is.
    static const Sprite* picture(const std::string& name) {
        const auto sprites = findAll<Sprite>();
        return *std::ranges::find(sprites, name, &Sprite::getPictureName);
    }

    // One visible edge of either bar is enough; the answer is false only when both are wholly off
    // the screen.
    bool areBarsShown() const {
        const Rect screen = VisibleRect::getVisibleRect();
        return !screen.intersection(picture(id.mapHubTop)->getWorldBoundingBox()).isEmpty() ||
               !screen.intersection(picture(id.mapHubBottom)->getWorldBoundingBox()).isEmpty();
    }
};

TEST_F(Map, ShowsTheProgress) {
    EXPECT_EQ(picture(id.mapChecked)->getPosition(), checkpoint(4)->getPosition());
    EXPECT_EQ(checkpoint(4)->getOpacity(), OPAQUE);
    EXPECT_EQ(checkpoint(5)->getOpacity(), 200);
    EXPECT_EQ(picture(id.mapLine3)->getOpacity(), OPAQUE);
    EXPECT_EQ(picture(id.mapLine4)->getOpacity(), 90);

    // Three, two and one stars were won.
    EXPECT_EQ(countPictures(id.mapStart1), 3);
    EXPECT_EQ(countPictures(id.mapStart2), 2);
    EXPECT_EQ(countPictures(id.mapStart3), 1);
    EXPECT_EQ(countPictures(id.mapStarBase3), 25);
}

TEST_F(Map, OnlyATapOnAnOpenCheckpointSelectsIt) {
    tap(checkpoint(5));

    press(placeOf(3));
    EXPECT_FLOAT_EQ(checkpoint(3)->getScale().x, 0.9F);
    // A finger that has moved this far is dragging the map, so letting go must not select.
    moveTo(placeOf(3) + Vec2(0, -30));
    wait(0.3);
    release();
    EXPECT_EQ(checkpoint(3)->getScale().x, 1);

    press(placeOf(3));
    cancelTouch();
    EXPECT_EQ(checkpoint(3)->getScale().x, 1);
    tap(checkpoint(5));
    // Longer than the question takes to appear after a valid tap, so its absence means something.
    wait(1);
    EXPECT_EQ(selected(), 4);
    EXPECT_EQ(find<SmallPopup>(), nullptr);

    tap(checkpoint(3));
    wait(0.6);
    EXPECT_EQ(find<SmallPopup>(), nullptr);
    wait(0.3);
    EXPECT_TRUE(shows("Conquer this challenge?"));
    tap(id.smallClose);
    // Closing the question declines to play but keeps the new selection.
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(picture(id.mapChecked)->getPosition(), checkpoint(3)->getPosition());
}

TEST_F(Map, QuickTapsAskOnceAboutTheLastCheckpoint) {
    tap(checkpoint(4));
    wait(0.2);
    tap(checkpoint(3));
    wait(2);
    EXPECT_THAT(findAll<SmallPopup>(), SizeIs(1));
    tap(id.smallAccept);
    waitForBoard();
    // The nine letters of checkpoint 3, so the second tap replaced the question that the first had
    // set off.
    EXPECT_TRUE(shows("BEAUTIFUL"));
}

TEST_F(Map, CannotBeDraggedOrFlungPastItsEdges) {
    const Node* land = find<MapLayer>()->getContainer();
    const Vec2 centre = VisibleRect::center();
    drag(centre, centre + Vec2(900, 900));
    EXPECT_EQ(land->getWorldBoundingBox().origin, Vec2(0, 0));

    // 150 by 200 in 0.05 seconds is a fling of 3000 by 4000 a second, and the wait lets it run out
    // against the far edges.
    drag(centre, centre - Vec2(150, 200), 0.05);
    wait(3);
    EXPECT_FLOAT_EQ(land->getWorldBoundingBox().right(), VisibleRect::right().x);
    EXPECT_FLOAT_EQ(land->getWorldBoundingBox().top(), VisibleRect::top().y);
}

TEST_F(Map, TheBarsStayLongerTheMoreThePlayerDoes) {
    // Each call covers a window: bars still there 0.1 seconds before the given time, and gone 0.4
    // after it.
    const auto expectToStay = [this](double seconds) {
        wait(seconds - 0.1);
        EXPECT_TRUE(areBarsShown()) << seconds;
        wait(0.5);
        EXPECT_FALSE(areBarsShown()) << seconds;
    };
    expectToStay(2 - 0.55);

    // Checkpoint 5 is locked, so touching it wakes the bars without bringing up a question.
    press(placeOf(5));
    expectToStay(1);
    release();
    expectToStay(3);

    tap(checkpoint(5));
    // The bars have to be back on the screen before a button on them can be tapped.
    wait(0.4);
    tap(button(id.homeSettings));
    expectToStay(5);
    EXPECT_EQ(button(id.homeMusic), nullptr);
}

TEST_F(Map, BackLeadsHomeAndDropsAQuestionThatWasComing) {
    tap(checkpoint(3));
    hitBack();
    waitForHome();
    EXPECT_EQ(find<SmallPopup>(), nullptr);

    goToMap();
    tap(id.mapHubBack);
    waitForHome();
    EXPECT_THAT(audio.music, HasSubstr("home_bg"));
}

TEST_F(Map, ControllersLeaveScreensThatHaveGoneAlone) {
    openCheckpoint(4);
    hitBack();
    // The board has been left, but the next screen is not awaited, so the calls below reach
    // controllers whose screens are not there.
    const int scenes = Director::get().getSceneCount();

    HomeController::getInstance()->onPlaySelected();
    MapController::getInstance()->showHubLayer(1);
    MapController::getInstance()->onMapPointSelected(MapManager::getInstance()->at(1));
    GameController::getInstance()->onResetGameSelected();
    wait(0.1);
    EXPECT_EQ(Director::get().getSceneCount(), scenes);
    EXPECT_EQ(selected(), 4);
    EXPECT_EQ(audio.music, "");
}

} // namespace
