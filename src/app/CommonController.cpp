/*
 * Creates the custom game first and only then opens the loading screen, so the game exists before
 * its screen is asked for.
 */
#include "app/CommonController.h"

#include "app/LoadingController.h"
#include "model/GameManager.h"

CommonController* CommonController::getInstance() {
    static CommonController instance;
    return &instance;
}

void CommonController::onCustomGameSetupFinished(int rows, int columns, const std::string& phrase) {
    GameManager::getInstance()->newGame(rows, columns, phrase);
    LoadingController::getInstance()->handleWaitingForMainGame();
}
