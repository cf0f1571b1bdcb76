/*
 * Lays the board's squares out as a grid of menu items and keeps their open or closed state in
 * step with the model. A disabled item is open, and an enabled one is closed and can be tapped.
 * After a change the layer first adjusts its items and then passes the news to its parent, which
 * must be the MainGameLayer. The end of a game opens the whole board and plays a closing light
 * effect.
 */
#include "screens/scenes/BoardLayer.h"

#include "app/GameController.h"
#include "engine/actions/Actions.h"
#include "model/Board.h"
#include "model/GameManager.h"
#include "model/Square.h"
#include "resources/GameParams.h"
#include "resources/VisibleRect.h"
#include "screens/scenes/MainGameLayer.h"
#include "screens/scenes/SquareMenuItem.h"
#include "screens/widgets/NodeHelpers.h"
#include "services/AdmobHelper.h"

#include <algorithm>

using namespace engine;

namespace {

// At the end the whole board dims, and then its characters light up again one after the other.
constexpr std::uint8_t DIMMED_OPACITY = 90;
constexpr float DIM_SECONDS = 0.35F;
constexpr float LIGHT_UP_DELAY = 0.4F;
constexpr float LIGHT_UP_DELAY_PER_CELL = 0.05F;
constexpr float LIGHT_UP_SECONDS = 0.15F;

constexpr int ADVERTISEMENT_POSITION = 1;

} // namespace

BoardLayer* BoardLayer::create(Board* board) {
    return makeAndInit<BoardLayer>(board);
}

void BoardLayer::init(Board* board) {
    this->board = board;
    addMenuItems();
}

void BoardLayer::onExit() {
    Layer::onExit();
    GameController::getInstance()->onViewClosed(this);
}

void BoardLayer::addMenuItems() {
    Menu* menu = addMenu(this);
    for (Square* square : board->getSquares()) {
        const int cell = square->getIndex();
        squareItems.push_back(SquareMenuItem::create(cell, square));
        menu->addChild(squareItems.back(), 0, cell + 1);
    }

    const GameParams& params = *GameParams::getInstance();
    const int columns = board->getColumn();
    const Size naturalSize = squareItems.front()->getContentSize();
    const float availableWidth = VisibleRect::right().x - params.boardHorizontalMargin;
    // The grid shrinks to fit but never grows: eight columns of 100 in a width of 600 give 0.75,
    // while four would give 1.5 and stay at 1.
    const float scale = std::min(1.0F, availableWidth / (columns * naturalSize.width));

    // Rows run from the top down.
    const Vec2 step = Vec2(naturalSize.width, -naturalSize.height) * scale;
    const Vec2 gridCentre = VisibleRect::center() - Vec2(0, params.boardVerticalOffset);
    // Half the grid's span back from the centre. As step.y is negative, this lands on the upper
    // left cell.
    const Vec2 firstCell = gridCentre - Vec2(columns - 1, board->getRow() - 1) * step / 2.0F;
    for (SquareMenuItem* item : squareItems) {
        // In a grid of 3 columns, cell 5 has quotient 1 and remainder 2, so it sits in the second
        // row and third column.
        const std::div_t place = std::div(item->getIndex(), columns);
        item->setPosition(firstCell + Vec2(place.rem, place.quot) * step);
        item->shrinkTo(scale);
    }
}

Vec2 BoardLayer::positionTop() const {
    return {VisibleRect::center().x, squareItems.front()->getBoundingBox().top()};
}

void BoardLayer::update() {
    if (!board->isCorrect()) {
        enableAllSquare();
    }
    enableIncorrectSquare();
    // The finish comes last among the item changes, because it must override the closing done
    // above.
    if (board->isFinish()) {
        disableAllSquare();
    }
    screen()->onSquareSelected(board->selectedSquare());
}

void BoardLayer::reset() {
    resetAllSquare();
    screen()->onGameReset();
}

void BoardLayer::updateParentByTime() {
    if (GameManager::getInstance()->isLose()) {
        disableAllSquare();
    }
    screen()->onTimeDecrease();
}

void BoardLayer::updateParentLifes() {
    screen()->updateLifes();
}

/// A miss closes the run; only its own cross stays in view.
void BoardLayer::enableAllSquare() {
    for (SquareMenuItem* item : squareItems) {
        if (item->getData() != board->selectedSquare()) {
            item->setEnabled(true);
        }
    }
}

/// The first character of a new run closes the cross of the miss before it.
void BoardLayer::enableIncorrectSquare() {
    if (!board->isBeforeCorrect()) {
        squareItems.at(board->beforeSelectedSquare()->getIndex())->setEnabled(true);
    }
}

void BoardLayer::disableAllSquare() {
    using namespace actions;

    for (SquareMenuItem* item : squareItems) {
        item->setEnabled(false);
        item->runAction(fadeTo(DIM_SECONDS, DIMMED_OPACITY));
        if (item->getData()->isValid()) {
            const float wait = LIGHT_UP_DELAY + LIGHT_UP_DELAY_PER_CELL * item->getIndex();
            item->runAction(sequence({delay(wait), fadeTo(LIGHT_UP_SECONDS, OPAQUE)}));
        }
    }
    AdmobHelper::getInstance()->showAds(ADVERTISEMENT_POSITION);
}

void BoardLayer::resetAllSquare() {
    for (SquareMenuItem* item : squareItems) {
        item->reset();
    }
}

MainGameLayer* BoardLayer::screen() const {
    // Nothing checks this cast, so the layer must hang under its MainGameLayer before an update or
    // reset is sent.
    return static_cast<MainGameLayer*>(getParent());
}
