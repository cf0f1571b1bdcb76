#pragma once

#include "resources/Defines.h"
#include "screens/popups/PopupLayer.h"

inline constexpr int STORY_TAG_CLOSE = 1;
inline constexpr int STORY_TAG_PLAY = 2;

/// The game's story, in a window that the finger scrolls. On the home screen it also offers to play.
class StoryPopup : public PopupLayer {
public:
    /// The play button runs `playCallback` and leaves the popup open; without a callback it closes it.
    static StoryPopup* create(Callback playCallback,
                              const std::string& backgroundImage = Defines::id.commonPopupLargeBg,
                              const std::string& exitNormalImage = "", const std::string& exitSelectedImage = "");
    void init(Callback playCallback, const std::string& backgroundImage, const std::string& exitNormalImage,
              const std::string& exitSelectedImage);

    void storyMenuItemCallback(engine::MenuItem* item);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    void addMenuItems() override;
    void addSprites() override;
    void addLabels() override;

private:
    void moveThumbBy(float distance);
    void snapBack();

    engine::Sprite* thumbSprite = nullptr;
    engine::Sprite* scrollbarSprite = nullptr;
    engine::Label* storyLabel = nullptr;
    Callback playCallback;
};
