#pragma once

#include "resources/Defines.h"
#include "screens/popups/PopupLayer.h"

#include <vector>

inline constexpr int FINISH_TAG_CLOSE = 1;
inline constexpr int FINISH_TAG_REPLAY = 2;
inline constexpr int FINISH_TAG_NEXT = 3;
inline constexpr int FINISH_TAG_SHARE = 4;

/// The end of a game: its result, stars, scores and bonus lives, and the ways to go on.
class FinishPopup : public PopupLayer {
public:
    static FinishPopup* create(const std::string& backgroundImage = Defines::id.commonPopupBg,
                               const std::string& exitNormalImage = "", const std::string& exitSelectedImage = "");

    void finishMenuItemCallback(engine::MenuItem* sender);
    /// A player without lives also leaves the game screen.
    void hide() override;

    void onEnter() override;
    void onExit() override;

protected:
    void addMenuItems() override;
    void addSprites() override;
    void addLabels() override;
    void addActions() override;

private:
    void addStars();
    void addBonusHearts();
    void flyInStars();
    void goToNextGame();

    engine::Label* scoreLabel = nullptr;
    engine::Label* bestScoreLabel = nullptr;
    std::vector<engine::Sprite*> earnedStarSprites;
};
