/*
 * Puts one game on screen and carries it from the first tap to its end. The board reports each
 * tap, which recolours the phrase, updates the count and, if the clock is idle, starts it; the
 * clock then ticks as an action of the time label. A winning tap or a losing tick leads to
 * `endBoard`, which schedules the finish popup, and a reset or an exit settles what that left
 * open. The state of the game itself stays in `GameManager`, from which the labels are refreshed.
 */
#include "screens/scenes/MainGameLayer.h"

#include "app/GameController.h"
#include "engine/actions/Actions.h"
#include "engine/base/Strings.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/ResourceManager.h"
#include "model/Square.h"
#include "resources/Defines.h"
#include "resources/GameParams.h"
#include "resources/SoundManager.h"
#include "resources/VisibleRect.h"
#include "screens/ZOrder.h"
#include "screens/popups/FinishPopup.h"
#include "screens/scenes/BoardLayer.h"
#include "screens/widgets/NodeHelpers.h"
#include "services/AdmobHelper.h"
#include "services/AnythingHelper.h"

using namespace engine;

namespace {

constexpr float TICK_SECONDS = 1;
constexpr int COUNTDOWN_MUSIC_AT_SECONDS_LEFT = 11;
constexpr float FINISH_POPUP_DELAY = 2.5F;
constexpr int FINISH_POPUP_ACTION_TAG = 1;

constexpr Vec2 PHRASE_SHADOW_OFFSET{0.15F, -0.15F};
constexpr float PHRASE_SHADOW_BLUR = 2;
constexpr int Z_PHRASE_SHADOW = 28;
constexpr int Z_PHRASE = 29;

// Looked up afresh at each call, even when the letters are recoloured in mid-game, so the category
// has to be set before the layer is built and stay the same while it lives.
const MainGameResource& theme() {
    return *ResourceManager::getInstance()->getMainGame();
}

void changeMusic(int music) {
    SoundManager::getInstance()->stopBackgroundMusic();
    SoundManager::getInstance()->playBackgroundMusic(music);
}

// The label is a child of its icon, so `position` is relative to the icon. The left anchor keeps
// the number's start in place when it goes from 9 to 10.
Label* addCounter(Sprite* icon, int value, Vec2 position) {
    const float fontSize = GameParams::getInstance()->defaultFontSize;
    return addShadowedLabel(icon, std::to_string(value), fontSize, position, 0, anchor::LEFT);
}

} // namespace

MainGameLayer* MainGameLayer::create() {
    return makeAndInit<MainGameLayer>();
}

Scene* MainGameLayer::createScene() {
    return Scene::createWith(create());
}

void MainGameLayer::init() {
    initHud(theme().getBackground(), std::bind_front(&MainGameLayer::mainGameMenuItemCallback, this),
            std::bind_front(&MainGameLayer::mainGameSubMenuItemCallback, this));
}

void MainGameLayer::onEnter() {
    HudLayer::onEnter();
    AnythingHelper::analyticsScreen(getScreenName());
}

void MainGameLayer::onExit() {
    HudLayer::onExit();
    settleEndedBoard();
}

void MainGameLayer::addSprites() {
    const GameParams& params = *GameParams::getInstance();

    bottomBgSprite = addSprite(this, theme().getBottomBg(), params.mainBottomBgPosition);
    treeBottomSprite = addSprite(bottomBgSprite, theme().getTreeBottom(), params.mainTreeBottomPosition);
    topBgSprite = addSprite(this, theme().getTopBg(), params.mainTopBgPosition, 15);
    topTree1Sprite = addSprite(topBgSprite, theme().getTopTree1(), params.mainTopTree1Position);
    topTree2Sprite = addSprite(topBgSprite, theme().getTopTree2(), params.mainTopTree2Position);
    tapsSprite = addSprite(this, Defines::id.mainTaps, params.mainTapsPosition, 22);
    timeSprite = addSprite(this, Defines::id.mainTime, params.mainTimePosition, 23);
    addPopOutPanels(this);
    // `addLabels` needs this pointer to place the phrase, and the two icon sprites to hold the
    // counters, so the sprites have to be added before the labels.
    boardLayer = GameController::getInstance()->showBoard(this);
}

void MainGameLayer::addMenus() {
    HudLayer::addMenus();
    // Lifts the menu as a whole. The orders given to its items, such as 19 and 20, rank them only
    // within the menu.
    getMenu()->setZOrder(Z_ORDER_ABOVE_BOARD);
}

void MainGameLayer::addMenuItems() {
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();

    addMainButton(getMenu(), id.mainBack, params.mainBackPosition, 20, MENU_TAG_BACK);
    addHeartContainer(getMenu());
    addMainButton(getMenu(), id.mainReset, params.mainResetPosition, 19, MENU_TAG_RESET);
    // Creates the buttons that the next two lines hang their captions on, so it has to come first.
    addPopOutButtons(getMenu());
    addSprite(getSettingsPopOut().button, id.mainSettingText, params.mainSettingTextPosition, 5);
    addSprite(getInfoPopOut().button, id.mainInfoText, params.mainInfoTextPosition, 4);
    addSubMenuItems();
}

void MainGameLayer::addLabels() {
    const GameParams& params = *GameParams::getInstance();

    // The shadow belongs to a second copy of the phrase, one order below the first. Lighting or
    // resetting letters touches only the upper copy, so the shadow keeps its look and needs no
    // pointer.
    addPhraseLabel(Z_PHRASE_SHADOW)->setShadow(theme().getTextOutlineColor(), PHRASE_SHADOW_OFFSET, PHRASE_SHADOW_BLUR);
    textLabel = addPhraseLabel(Z_PHRASE);
    textLabel->setColor(theme().getTextColor());

    timeLabel = addCounter(timeSprite, GameManager::getInstance()->getTime(), params.mainTimeLabelPosition);
    tabsLabel = addCounter(tapsSprite, 0, params.mainTapsLabelPosition);
}

Label* MainGameLayer::addPhraseLabel(int zOrder) {
    const GameParams& params = *GameParams::getInstance();
    const std::string& phrase = GameManager::getInstance()->getGame()->getString();

    Label* label = addLabel(this, phrase, params.phraseFontSize, textPostion(), zOrder);
    label->setAlignment(HorizontalAlignment::Center);
    // A custom phrase has only one line, however long it is.
    label->shrinkToFit(VisibleRect::right().x - params.boardHorizontalMargin);
    return label;
}

Vec2 MainGameLayer::textPostion() const {
    return boardLayer->positionTop() + GameParams::getInstance()->mainTextOffset;
}

void MainGameLayer::onSquareSelected(Square* square) {
    closeSomeItems();
    // The clock has to start before the square is judged. If this tap wins, `endBoard` stops the
    // clock again; started afterwards, it would run on over a finished board.
    startTimer();
    updateBySquare(square);
    updateTabsLabel();
}

void MainGameLayer::updateBySquare(const Square* square) {
    if (square->isValid()) {
        textLabel->setLetterColor(square->getStringIndex(), colors::WHITE);
    } else {
        // An invalid square puts out the whole phrase, not just one letter.
        resetText();
    }
    if (GameManager::getInstance()->isWon()) {
        endBoard(SOUND_FINISH_WIN);
    }
}

void MainGameLayer::resetText() {
    // Letters are counted in UTF-16 units, not in bytes: an é takes two bytes in UTF-8 but is one
    // letter here, and a byte count would run past the end.
    const int length = static_cast<int>(toUtf16(textLabel->getString()).size());
    for (int position = 0; position < length; ++position) {
        textLabel->setLetterColor(position, theme().getTextColor());
    }
}

void MainGameLayer::updateTabsLabel() {
    tabsLabel->setString(std::to_string(GameManager::getInstance()->getTabCount()));
}

// Called on every tap, so the flag keeps a second ticking action from being added, which would
// make the clock run twice as fast.
void MainGameLayer::startTimer() {
    if (!isTimerStarted) {
        isTimerStarted = true;
        timeLabel->runAction(actions::every(TICK_SECONDS, [this] { tick(); }));
    }
}

void MainGameLayer::stopTimer() {
    isTimerStarted = false;
    timeLabel->stopAllActions();
}

void MainGameLayer::tick() {
    // Comes before the checks, so that they judge the game as this call leaves it.
    GameController::getInstance()->onTimerActive();
    const GameManager* game = GameManager::getInstance();
    if (game->isLose()) {
        // Also stops the clock; otherwise each further second would end the board again, with
        // another sound and another popup.
        endBoard(SOUND_FINISH_LOSE);
    } else if (game->remainTime() == COUNTDOWN_MUSIC_AT_SECONDS_LEFT) {
        // Tested for equality, so the music changes when 11 seconds remain and does not start over
        // at 10, 9 and so on.
        changeMusic(MUSIC_COUNTDOWN);
    }
}

void MainGameLayer::onTimeDecrease() {
    timeLabel->setString(std::to_string(GameManager::getInstance()->remainTime()));
}

void MainGameLayer::endBoard(int sound) {
    hasBoardEnded = true;
    SoundManager::getInstance()->stopBackgroundMusic();
    SoundManager::getInstance()->playSound(sound);
    stopTimer();
    showFinishPopup();
}

// The delay leaves the finished board in view for 2.5 seconds. The tag lets `settleEndedBoard`
// call the popup off during that time.
void MainGameLayer::showFinishPopup() {
    runAction(actions::after(FINISH_POPUP_DELAY, [this] { addChild(FinishPopup::create(), Z_ORDER_POPUP); }),
              FINISH_POPUP_ACTION_TAG);
}

/// The finish popup does the same, but a player who resets or leaves at once never sees it.
void MainGameLayer::settleEndedBoard() {
    // Reads and clears the flag in one step, so a reset followed by an exit settles the board
    // once, and a board left unfinished is not settled at all.
    if (std::exchange(hasBoardEnded, false)) {
        // Without this, a popup still waiting would open over the board that has just been reset.
        stopActionByTag(FINISH_POPUP_ACTION_TAG);
        GameManager::getInstance()->updateWhenFirstWinning();
        AdmobHelper::getInstance()->hideAds();
    }
}

void MainGameLayer::onGameReset() {
    settleEndedBoard();
    // Clears the started flag too, so the clock stands at the full time until the next tap.
    stopTimer();
    resetText();
    tabsLabel->setString("0");
    timeLabel->setString(std::to_string(GameManager::getInstance()->getTime()));
    // Needed because the countdown music may be playing, or none at all if the board had ended.
    changeMusic(MUSIC_MAIN_GAME);
}

void MainGameLayer::onBackPressed() {
    GameController::getInstance()->onBackSelected();
    sendEvent("Virtual Back Click");
}

void MainGameLayer::mainGameMenuItemCallback(MenuItem* sender) {
    GameController* controller = GameController::getInstance();
    if (sender->getTag() == MENU_TAG_RESET) {
        // With no life left, a reset acts as the back button, though it is still reported as a
        // reset.
        if (User::getInstance()->getTotalLifes() < 1) {
            controller->onBackSelected();
        } else {
            controller->onResetGameSelected();
        }
        sendEvent("Reset Click");
    } else if (sender->getTag() == MENU_TAG_BACK) {
        controller->onBackSelected();
        sendEvent("Back Click");
    }
    // Runs for every button, including those with neither tag above, whose clicks are handled by
    // the display alone.
    handleMenuClick(sender->getTag());
}

void MainGameLayer::mainGameSubMenuItemCallback(MenuItem* sender) {
    handleSubMenuClick(sender->getTag());
}
