#pragma once

#include "resources/Defines.h"
#include "screens/popups/PopupLayer.h"
#include "services/FacebookListener.h"

inline constexpr int PROFILE_TAG_CLOSE = 1;
inline constexpr int PROFILE_TAG_CART = 2;
inline constexpr int PROFILE_TAG_LOGIN = 3;
inline constexpr int PROFILE_TAG_FEEDBACK = 4;
inline constexpr int PROFILE_TAG_PRIVACY = 5;
inline constexpr int PROFILE_TAG_TERMS = 6;

/// The player's name and belongings, with the ways to log in, to write to the publisher and to read its terms.
class ProfilePopup : public PopupLayer {
public:
    static ProfilePopup* create(const std::string& backgroundImage = Defines::id.commonPopupLargeBg,
                                const std::string& exitNormalImage = "", const std::string& exitSelectedImage = "");

    /// The body of the feedback mail.
    static std::string mailContent();
    void profileMenuItemCallback(engine::MenuItem* sender);

    void onEnter() override;
    void onExit() override;

protected:
    void addMenuItems() override;
    void addSprites() override;
    void addLabels() override;

private:
    /// Keeps the popup in step with a login that ends while it is open.
    class FacebookActionListener : public FacebookListener {
    public:
        explicit FacebookActionListener(ProfilePopup* popup) : popup(popup) {}

        void onLoginSuccess() override;
        void onSharingSuccess() override {}
        void onLoginFailed() override;
        void onSharingFailed() override { onLoginFailed(); }

    private:
        ProfilePopup* popup;
    };

    void updateNameAndLifes();
    void showStoreAlert();

    engine::Label* nameLabel = nullptr;
    engine::Label* livesLabel = nullptr;
    /// Null for a player who has logged in before.
    engine::MenuItem* loginItem = nullptr;
    FacebookActionListener facebookActionListener{this};
};
