#pragma once

#include "screens/popups/PopupLayer.h"

// What the player is rewarded for.
inline constexpr int FACEBOOK_POPUP_LOGIN = 1;
inline constexpr int FACEBOOK_POPUP_SHARE = 2;

inline constexpr int FACEBOOK_TAG_CLOSE = 1;
inline constexpr int FACEBOOK_TAG_NEXT = 2;

/// Shows the lives that a login or a share has earned.
class FacebookPopup : public PopupLayer {
public:
    /// The next button runs `nextCallback` and leaves the popup open; without a callback it closes it.
    static FacebookPopup* create(int kind, Callback nextCallback, const std::string& exitNormalImage = "",
                                 const std::string& exitSelectedImage = "");
    void init(int kind, Callback nextCallback, const std::string& exitNormalImage,
              const std::string& exitSelectedImage);

    void facebookMenuItemCallback(engine::MenuItem* item);

protected:
    void addMenuItems() override;
    void addSprites() override;
    void addLabels() override;

    engine::Label* messageLabel = nullptr;
    engine::MenuItem* closeItem = nullptr;
    engine::MenuItem* nextItem = nullptr;

private:
    int kind = FACEBOOK_POPUP_LOGIN;
    Callback nextCallback;
};
