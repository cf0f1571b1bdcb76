/*
 * Plays the game from outside: it prepares saved progress, launches the application, then looks up
 * shown nodes and turns them into touches and keys. Progress is stored before the launch, so that
 * the game finds it in its data folder. Larger actions are built from smaller ones and wait for
 * the screen to settle, so that the next call can act at once. A missing target or a wait that
 * runs out of patience throws.
 */
#include "support/GameDriver.h"

#include "app/Entry.h"
#include "engine/app/Application.h"
#include "engine/base/WallClock.h"
#include "engine/files/FileSystem.h"
#include "model/GameManager.h"
#include "model/MapManager.h"
#include "model/Random.h"
#include "model/Square.h"
#include "platform/social/LoginDialog.h"
#include "platform/social/ShareDialog.h"
#include "resources/Defines.h"
#include "resources/VisibleRect.h"
#include "screens/popups/SmallPopup.h"
#include "screens/scenes/HomeLayer.h"
#include "screens/scenes/MainGameLayer.h"
#include "screens/scenes/MapLayer.h"
#include "screens/scenes/MapPointSprite.h"
#include "screens/scenes/SquareMenuItem.h"
#include "services/android/AndroidMain.h"
#include "storage/DBHelper.h"
#include "support/OfflineServices.h"
#include "support/StoredCheckpoints.h"

#include <glm/common.hpp>

#include <algorithm>
#include <random>

using namespace engine;

namespace {

constexpr double PATIENCE_SECONDS = 10;
constexpr double HOME_OPENING_SECONDS = 2.6;
constexpr double MAP_GLIDE_SECONDS = 0.55;
constexpr int MOST_DRAGS = 20;

// For checkpoint 3 this stores rows 1 and 2 with 10001 and 10002 points and 3 and 2 stars, then
// row 3 with zeros. Stars run 3, 2, 1 and repeat. An option left unset writes nothing.
void storeProgress(const GameSetup& setup) {
    if (setup.checkpoint) {
        std::vector<StoredCheckpoint> rows;
        for (int index = 1; index < *setup.checkpoint; ++index) {
            rows.push_back({index, 10000 + index, 3 - (index - 1) % 3});
        }
        rows.push_back({*setup.checkpoint, 0, 0});
        writeStoredCheckpoints(rows);
        DBHelper::saveInt("map-point-selected", *setup.checkpoint);
        DBHelper::saveBool("first-login", false);
        DBHelper::saveBool("first-winning", *setup.checkpoint == 1);
    }
    if (setup.lives) {
        DBHelper::saveInt("lifes", *setup.lives);
        DBHelper::saveLongLong("last-bonus-time", duration_cast<std::chrono::seconds>(WallClock::now()).count());
    }
}

std::vector<SquareMenuItem*> squaresThatHoldACharacter(bool wanted) {
    std::vector<SquareMenuItem*> found = GameDriver::squares();
    std::erase_if(found, [wanted](const SquareMenuItem* square) { return square->getData()->isValid() != wanted; });
    return found;
}

} // namespace

// The base classes are built first, so the temporary folder is already the writable path here. A
// folder named in the setup has to replace it before anything is stored.
GameDriver::GameDriver(const GameSetup& setup) : EngineDriver(setup.frameSize) {
    if (!setup.dataFolder.empty()) {
        FileSystem::get().setWritablePath(setup.dataFolder);
    }
    Random::setSource(std::mt19937(setup.seed));
    storeProgress(setup);
    if (setup.prepare) {
        setup.prepare();
    }

    startApplication(nullptr, nullptr);
    AndroidMain::nativeOnActivityCreated(nullptr, nullptr, nullptr);
    if (!Application::get()->onLaunch()) {
        throw std::runtime_error("the game did not start");
    }
    Director::get().advance(0);
}

// This body runs before the base classes are destroyed, so the data folder still exists while the
// game shuts down.
GameDriver::~GameDriver() {
    AndroidMain::onUnload();
}

// Hides the base version rather than overriding it, so waits made inside `EngineDriver` do not
// pause for the services' thread.
void GameDriver::wait(double seconds) {
    // Stepped time costs next to no real time, so another thread would fall behind by chance.
    OfflineServices::get().waitUntilIdle();
    EngineDriver::wait(0);
    EngineDriver::wait(seconds);
}

// Patience is counted in stepped time: 10 seconds are about 600 frames, however long they really
// take. A condition that already holds costs no frame.
void GameDriver::waitUntil(const std::function<bool()>& condition, const std::string& what) {
    for (double waited = 0; !condition(); waited += FRAME) {
        if (waited > PATIENCE_SECONDS) {
            throw std::runtime_error("waited in vain for " + what);
        }
        wait(FRAME);
    }
}

void GameDriver::waitForHome() {
    waitFor<HomeLayer>();
    wait(HOME_OPENING_SECONDS);
}

void GameDriver::waitForMap() {
    waitFor<MapLayer>();
    wait(MAP_GLIDE_SECONDS);
}

void GameDriver::waitForBoard() {
    waitFor<MainGameLayer>();
}

// `findAll` lists lower nodes first, so the last match is the topmost and the loop must not stop
// at the first. The picture may belong to any shown sprite within the item.
MenuItem* GameDriver::button(const std::string& picture) {
    MenuItem* topmost = nullptr;
    for (MenuItem* item : findAll<MenuItem>()) {
        if (std::ranges::count(findAll<Sprite>(item), picture, &Sprite::getPictureName) > 0) {
            topmost = item;
        }
    }
    return topmost;
}

Label* GameDriver::label(const std::string& text) {
    std::vector<Label*> labels = findAll<Label>();
    std::erase_if(labels, [&text](const Label* label) { return label->getString() != text; });
    return labels.empty() ? nullptr : labels.back();
}

int GameDriver::countPictures(const std::string& picture) {
    return static_cast<int>(std::ranges::count(findAll<Sprite>(), picture, &Sprite::getPictureName));
}

MapPointSprite* GameDriver::checkpoint(int number) {
    for (MapPointSprite* point : findAll<MapPointSprite>()) {
        // The first shown label under a point has to be its number; a point without one makes `at`
        // throw.
        if (findAll<Label>(point).at(0)->getString() == std::to_string(number)) {
            return point;
        }
    }
    throw std::runtime_error("checkpoint " + std::to_string(number) + " is not on the screen");
}

std::vector<SquareMenuItem*> GameDriver::squares() {
    return findAll<SquareMenuItem>();
}

std::vector<SquareMenuItem*> GameDriver::characterSquares() {
    return squaresThatHoldACharacter(true);
}

std::vector<SquareMenuItem*> GameDriver::emptySquares() {
    return squaresThatHoldACharacter(false);
}

void GameDriver::tap(const std::string& picture) {
    const MenuItem* item = button(picture);
    if (item == nullptr) {
        throw std::runtime_error("no button shows " + picture);
    }
    tap(item);
    wait(POPUP_SECONDS);
}

void GameDriver::enterBackground() {
    Application::get()->onEnterBackground();
}

void GameDriver::enterForeground() {
    Application::get()->onEnterForeground();
    wait(0);
}

void GameDriver::goToMap() {
    waitForHome();
    tap(Defines::id.homePlay);
    waitForMap();
}

// Stops once the checkpoint is within half of `centre` on both axes, not when it is exactly
// centred. With the centre at (320, 480), a drag covers at most (160, 240). A checkpoint at height
// 1000 is 520 away, so one drag brings it to 760 and a second to 520, if the map follows the
// finger; the 40 left over need no clamping, and the loop returns.
void GameDriver::scrollTo(int number) {
    const Vec2 centre = VisibleRect::center();
    const Vec2 longestDrag = centre / 2.0F;
    for (int drags = 0; drags < MOST_DRAGS; ++drags) {
        const Vec2 before = checkpoint(number)->getWorldBoundingBox().center();
        const Vec2 distance = glm::clamp(centre - before, -longestDrag, longestDrag);
        if (distance == centre - before) {
            return;
        }
        press(centre);
        moveTo(centre + distance);
        // A finger that rests before it lifts does not fling the map.
        wait(POPUP_SECONDS);
        release();
        // A drag that moved nothing means that the map has reached its edge, where more drags
        // would not help.
        if (checkpoint(number)->getWorldBoundingBox().center() == before) {
            break;
        }
    }
    // At the map's edge it may lie under a bar.
    const auto barsHaveGone = [] {
        return button(Defines::id.mapHubBack)->getWorldBoundingBox().bottom() > VisibleRect::top().y;
    };
    waitUntil(barsHaveGone, "the bars to slide away");
}

void GameDriver::openCheckpoint(int number) {
    scrollTo(number);
    tap(checkpoint(number));
    waitForPopup<SmallPopup>();
    tap(Defines::id.smallAccept);
    waitForBoard();
}

void GameDriver::goToBoard() {
    goToMap();
    openCheckpoint(MapManager::getInstance()->getSelected()->getIndex());
}

void GameDriver::winBoard() {
    // The squares are gathered once, before the first tap, so changes made by the taps do not
    // disturb the loop.
    for (const SquareMenuItem* square : characterSquares()) {
        tap(square);
    }
}

void GameDriver::loseBoard() {
    tap(emptySquares().at(0));
    // The remaining time is read after the tap, so it includes whatever the tap changed. The extra
    // frame carries the clock past the limit.
    wait(GameManager::getInstance()->remainTime() + FRAME);
}

void GameDriver::logIn(const std::string& name) {
    waitForPopup<platform::LoginDialog>();
    type(name);
    hitKey(KeyCode::Enter);
    waitForDialogToClose();
}

void GameDriver::post() {
    tap(waitForPopup<platform::ShareDialog>()->getAcceptButton());
    waitForDialogToClose();
}

void GameDriver::cancelDialog() {
    waitForPopup<platform::Dialog>();
    hitBack();
    waitForDialogToClose();
}

void GameDriver::waitForDialogToClose() {
    waitUntil([] { return find<platform::Dialog>() == nullptr; }, "the dialog to close");
    wait(POPUP_SECONDS);
}

platform::PlayerRecords GameDriver::records() {
    return OfflineServices::get().getRecords();
}
