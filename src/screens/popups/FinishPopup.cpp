/*
 * Builds the result panel after a game and sends the player onward from it. While PopupLayer::init
 * runs, the add steps place buttons, pictures and two counters at zero, and the earned stars wait
 * unseen in earnedStarSprites. onEnter starts the counters, and once the opening animation has
 * ended, addActions lets flyInStars bring the stars in. Button taps meet in
 * finishMenuItemCallback. The win or loss, the stars and the bonus lives are read from the
 * GameManager singleton during building, so they must be settled before the popup is created.
 */
#include "screens/popups/FinishPopup.h"

#include "app/GameController.h"
#include "engine/actions/Actions.h"
#include "engine/base/Strings.h"
#include "model/GameManager.h"
#include "model/MapManager.h"
#include "model/User.h"
#include "resources/GameParams.h"
#include "resources/SoundManager.h"
#include "screens/ZOrder.h"
#include "screens/popups/CustomGamePopup.h"
#include "screens/widgets/NodeHelpers.h"
#include "screens/widgets/ScrollingNumberAction.h"
#include "services/AdmobHelper.h"
#include "services/AnythingHelper.h"

#include <array>

using namespace engine;

namespace {

constexpr float COUNTING_SECONDS = 0.75F;

// With these times the stars set off 0.15, 0.48 and 0.81 seconds after the popup has opened. A
// flight lasts 0.23 seconds, so each star lands 0.10 seconds before the next one starts.
constexpr float FIRST_STAR_DELAY = 0.15F;
constexpr float STAR_INTERVAL = 0.33F;
constexpr float STAR_FLIGHT_SECONDS = 0.23F;
constexpr float STAR_START_SCALE = 3;
constexpr Vec2 STAR_START_OFFSET{0, -100};
// The star's index is added to these: empty stars take 7 to 9 and earned ones 20 to 22. That keeps
// a flying star above the panel's other pictures and labels, which stop at 16.
constexpr int Z_FIRST_EMPTY_STAR = 7;
constexpr int Z_FIRST_EARNED_STAR = 20;

// Holds pointers to members instead of values, so the table can be a compile-time constant while
// picture names and positions are still read from Defines::id and GameParams at the moment of use.
struct StarSlot {
    std::string Id::*emptyPicture;
    std::string Id::*earnedPicture;
    Vec2 GameParams::*position;
};

constexpr std::array<StarSlot, MAX_STARS> STAR_SLOTS{{
    {&Id::finishStarEmpty1, &Id::finishStar1, &GameParams::finishStar1Position},
    {&Id::finishStarEmpty2, &Id::finishStar2, &GameParams::finishStar2Position},
    {&Id::finishStarEmpty3, &Id::finishStar3, &GameParams::finishStar3Position},
}};

// The index runs from 0 to MAX_STARS - 1 and is not checked here.
Vec2 starPosition(int star) {
    return GameParams::getInstance()->*STAR_SLOTS[star].position;
}

bool hasLifes() {
    return User::getInstance()->getTotalLifes() > 0;
}

} // namespace

FinishPopup* FinishPopup::create(const std::string& backgroundImage, const std::string& exitNormalImage,
                                 const std::string& exitSelectedImage) {
    return makeAndInit<FinishPopup>(backgroundImage, exitNormalImage, exitSelectedImage);
}

void FinishPopup::addMenuItems() {
    PopupLayer::addMenuItems();
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();
    Menu* menu = getPopupMenu();
    const Callback callback = std::bind_front(&FinishPopup::finishMenuItemCallback, this);
    addButton(menu, id.finishClose, params.finishClosePosition, callback, 11, FINISH_TAG_CLOSE);
    addButton(menu, id.finishNext, params.finishNextPosition, callback, 2, FINISH_TAG_NEXT);
    addButton(menu, id.finishReplay, params.finishReplayPosition, callback, 4, FINISH_TAG_REPLAY);
    addButton(menu, id.finishShareFacebook, params.finishShareFacebookPosition, callback, 10, FINISH_TAG_SHARE);
}

void FinishPopup::addSprites() {
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();
    Sprite* panel = getBackgroundSprite();
    addSprite(panel, id.finishDashed, params.finishDashedPosition, 12);
    addSprite(panel, id.finishRibbon, params.finishRibbonPosition, 1);
    addSprite(panel, id.finishBestScoreText, params.finishBestScoreTextPosition, 3, anchor::LEFT);
    addSprite(panel, id.finishScoreText, params.finishScoreTextPosition, 5, anchor::LEFT);
    addSprite(panel, GameManager::getInstance()->isLose() ? id.finishYouLoseText : id.finishYouWinText,
              params.finishResultTextPosition, 10);
    addStars();
    addBonusHearts();
}

// Lays an earned star over the first getStars() empty ones. With two stars earned, indexes 0 and 1
// get one and index 2 stays empty. The loop ends at MAX_STARS, so a larger count cannot read past
// STAR_SLOTS.
void FinishPopup::addStars() {
    Sprite* panel = getBackgroundSprite();
    const int earned = GameManager::getInstance()->getStars();
    for (int star = 0; star < MAX_STARS; ++star) {
        const StarSlot& slot = STAR_SLOTS[star];
        addSprite(panel, Defines::id.*slot.emptyPicture, starPosition(star), Z_FIRST_EMPTY_STAR + star);
        if (star < earned) {
            Sprite* sprite = addSprite(panel, Defines::id.*slot.earnedPicture, starPosition(star) + STAR_START_OFFSET,
                                       Z_FIRST_EARNED_STAR + star);
            // Together with the offset position this is the state the flight starts from;
            // flyInStars brings the sprite to its slot and back to scale 1.
            sprite->setScale(STAR_START_SCALE);
            sprite->setVisible(false);
            earnedStarSprites.push_back(sprite);
        }
    }
}

void FinishPopup::addBonusHearts() {
    GameManager* game = GameManager::getInstance();
    if (!game->isWon() || game->getBonusLifes() <= 0) {
        return;
    }
    const GameParams& params = *GameParams::getInstance();
    addSprite(getBackgroundSprite(), Defines::id.finishHeart, params.finishHeartPosition, 16);
    // The label is built before updateWhenFirstWinning() runs, so it shows the number that
    // getBonusLifes() gave ahead of that update.
    applyOutline(addLabel(getBackgroundSprite(), format("+%d", game->getBonusLifes()), params.bonusFontSize,
                          params.finishBonusLabelPosition, 13, anchor::RIGHT));
    game->updateWhenFirstWinning();
}

void FinishPopup::addLabels() {
    const GameParams& params = *GameParams::getInstance();
    // The text "0" matches the value from which onEnter starts counting, and the left anchor keeps
    // the first digit in place while the number grows.
    const auto addCounter = [&](Vec2 position, int zOrder) {
        return addShadowedLabel(getBackgroundSprite(), "0", params.defaultFontSize, position, zOrder, anchor::LEFT);
    };
    scoreLabel = addCounter(params.finishScoreLabelPosition, 14);
    bestScoreLabel = addCounter(params.finishBestScoreLabelPosition, 15);
}

void FinishPopup::onEnter() {
    PopupLayer::onEnter();
    const GameManager* game = GameManager::getInstance();
    const int score = game->getScores();
    // Only a checkpoint game has a stored best to read. Otherwise, or when the stored best is
    // still 0, the best counter runs to the present score: with 0 stored and 1200 scored, both
    // counters end on 1200.
    const int storedBest = game->isCheckpointGame() ? MapManager::getInstance()->getSelected()->getScores() : 0;
    scoreLabel->runAction(ScrollingNumberAction::create(0, score, COUNTING_SECONDS));
    bestScoreLabel->runAction(ScrollingNumberAction::create(0, storedBest == 0 ? score : storedBest, COUNTING_SECONDS));
}

void FinishPopup::onExit() {
    PopupLayer::onExit();
    AdmobHelper::getInstance()->hideAds();
}

// Reached through onActionShowFinished, so a popup that is closed while still opening never starts
// its stars.
void FinishPopup::addActions() {
    runAction(actions::after(FIRST_STAR_DELAY, [this] { flyInStars(); }));
}

// All sequences start at once and only their delays of 0, 0.33 and 0.66 seconds keep them apart.
// The index serves for both sprite and slot because addStars fills the vector in slot order
// without gaps.
void FinishPopup::flyInStars() {
    for (int star = 0; star < std::ssize(earnedStarSprites); ++star) {
        Action* flight = actions::together(
            {actions::moveTo(STAR_FLIGHT_SECONDS, starPosition(star)), actions::scaleTo(STAR_FLIGHT_SECONDS, 1)});
        earnedStarSprites[star]->runAction(
            actions::sequence({actions::delay(STAR_INTERVAL * static_cast<float>(star)), actions::show(), flight}));
    }
}

void FinishPopup::hide() {
    // PopupLayer::hide ignores a repeated call but does not report it. Without this test, a second
    // tap during the closing animation would call onBackSelected() again.
    if (isClosing()) {
        return;
    }
    PopupLayer::hide();
    if (!hasLifes()) {
        GameController::getInstance()->onBackSelected();
    }
}

void FinishPopup::finishMenuItemCallback(MenuItem* sender) {
    switch (sender->getTag()) {
    case FINISH_TAG_CLOSE:
        hide();
        AnythingHelper::analyticsEvent("Finish Close Click");
        break;
    case FINISH_TAG_REPLAY:
        hide();
        GameController::getInstance()->onResetGameSelected();
        AnythingHelper::analyticsEvent("Finish Reset Click");
        break;
    case FINISH_TAG_NEXT:
        goToNextGame();
        AnythingHelper::analyticsEvent("Finish Next Click");
        break;
    case FINISH_TAG_SHARE:
        // Sharing leaves the popup open, so the other buttons remain available afterwards.
        User::getInstance()->loginOrShareFacebook();
        AnythingHelper::analyticsEvent("Finish Shared Click");
        break;
    default:
        break;
    }
    SoundManager::getInstance()->playSound(SOUND_NORMAL_BUTTON);
}

void FinishPopup::goToNextGame() {
    // A custom game costs a life like any other, and nothing further along this road would ask for one.
    if (GameManager::getInstance()->isCustomMode() && hasLifes()) {
        // The new popup is added to the parent, not to this one, because this one is made
        // invisible on the next line.
        getParent()->addChild(CustomGamePopup::create(), Z_ORDER_POPUP);
        setVisible(false);
    } else {
        GameController::getInstance()->onBackSelected();
    }
}
