#pragma once

#include "engine/scene/Scene.h"
#include "screens/scenes/HudLayer.h"

class BoardLayer;
class Square;

/// The game screen: the board under its phrase, the clock and the count of taps, in the current theme.
class MainGameLayer : public HudLayer {
public:
    static MainGameLayer* create();
    static engine::Scene* createScene();
    MainGameLayer() : HudLayer(HudStyle::game()) {}

    virtual void init();
    void onEnter() override;
    void onExit() override;
    void onBackPressed() override;

    // The board's reports.
    void onSquareSelected(Square* square);
    void onGameReset();
    void onTimeDecrease();

protected:
    void addSprites() override;
    void addMenus() override;
    void addMenuItems() override;
    void addLabels() override;

    /// For analytics.
    virtual const char* getScreenName() const { return "Main Game Land"; }

    engine::Sprite* topBgSprite = nullptr;
    engine::Sprite* topTree1Sprite = nullptr;
    engine::Sprite* topTree2Sprite = nullptr;
    engine::Sprite* bottomBgSprite = nullptr;
    engine::Sprite* treeBottomSprite = nullptr;

private:
    void mainGameMenuItemCallback(engine::MenuItem* sender);
    void mainGameSubMenuItemCallback(engine::MenuItem* sender);
    void closeSomeItems() const { closePopOuts(); }

    engine::Label* addPhraseLabel(int zOrder);
    engine::Vec2 textPostion() const;
    void updateBySquare(const Square* square);
    void resetText();
    void updateTabsLabel();

    void startTimer();
    void stopTimer();
    void tick();
    void endBoard(int sound);
    void showFinishPopup();
    void settleEndedBoard();

    BoardLayer* boardLayer = nullptr;
    engine::Sprite* tapsSprite = nullptr;
    engine::Sprite* timeSprite = nullptr;
    engine::Label* tabsLabel = nullptr;
    /// The game's clock runs as its action.
    engine::Label* timeLabel = nullptr;
    /// The phrase, whose letters light up as they are found.
    engine::Label* textLabel = nullptr;
    bool isTimerStarted = false;
    bool hasBoardEnded = false;
};
