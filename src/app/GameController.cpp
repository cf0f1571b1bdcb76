/*
 * Owns the rules of the running puzzle and keeps a plain pointer to the view that shows them. A
 * selection, a reset or a tick changes the model first and then has the view refresh itself from
 * it. The pointer is null when no board is showing, and those calls then do nothing.
 */
#include "app/GameController.h"

#include "app/LoadingController.h"
#include "model/Board.h"
#include "model/GameManager.h"
#include "screens/ZOrder.h"
#include "screens/scenes/BoardLayer.h"

// Defined here, where Board is a complete type, as the unique_ptr member needs in order to delete
// it.
GameController::GameController() = default;
GameController::~GameController() = default;

GameController* GameController::getInstance() {
    static GameController instance;
    return &instance;
}

BoardLayer* GameController::showBoard(engine::Node* parent) {
    board = std::make_unique<Board>();
    boardLayer = BoardLayer::create(board.get());
    parent->addChild(boardLayer, Z_ORDER_BOARD);
    return boardLayer;
}

void GameController::onViewClosed(const BoardLayer* view) {
    // A late report from an older view must not clear the pointer to its successor.
    if (view == boardLayer) {
        boardLayer = nullptr;
    }
}

void GameController::onSquareSelected(Square* square) {
    if (boardLayer == nullptr) {
        return;
    }
    // Asked before the board is updated, so that the answer does not yet include this selection.
    if (board->isFistSelected()) {
        GameManager::getInstance()->executeFirstSelected();
        boardLayer->updateParentLifes();
    }

    board->update(square);
    boardLayer->update();
}

void GameController::onResetGameSelected() {
    if (boardLayer != nullptr) {
        board->reset();
        boardLayer->reset();
    }
}

void GameController::onTimerActive() {
    if (boardLayer != nullptr) {
        GameManager::getInstance()->onTimeDecrease();
        boardLayer->updateParentByTime();
    }
}

void GameController::onBackSelected() {
    if (GameManager::getInstance()->isCustomMode()) {
        LoadingController::getInstance()->handleBackToHome();
    } else {
        LoadingController::getInstance()->handleWaitingForMap();
    }
}
