#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/ToggleMenuItem.h"
#include "screens/scenes/CommonLayer.h"
#include "screens/scenes/HudStyle.h"
#include "screens/scenes/MenuTags.h"
#include "screens/scenes/PopOut.h"
#include "screens/widgets/ScaleMenuItem.h"

#include <array>

/// A screen with the heads-up display: the lives, the settings and info pop-outs, and what the social network
/// answers. The screen gives its `HudStyle`, and says in its building steps where each piece goes.
class HudLayer : public CommonLayer {
public:
    class UserLifeChangeListener;
    class FacebookActionListener;

    ~HudLayer() override;

    void onEnter() override;
    void onExit() override;

    void updateLifes();
    void enableFacebookMenuItems() { heartContainerItem->setEnabled(true); }
    void disableFacebookMenuItems() { heartContainerItem->setEnabled(false); }

protected:
    using Callback = engine::MenuItem::Callback;

    explicit HudLayer(HudStyle style) : style(std::move(style)) {}

    /// Runs the building steps. The callbacks receive the clicks of the main buttons and of the pop-outs' items.
    void initHud(const std::string& backgroundImage, Callback menuCallback, Callback subMenuCallback);

    void addPopOutPanels(engine::Node* parent);
    void addPopOutButtons(engine::Menu* menu);
    void addHeartContainer(engine::Menu* menu);
    void addSubMenuItems();
    engine::MenuItem* addMainButton(engine::Menu* menu, const std::string& picture, engine::Vec2 position, int zOrder,
                                    int tag, float pressedScale = PRESSED_SCALE);

    /// Ends the click of any main button: acts if the button is the display's own, closes the pop-outs that it does
    /// not belong to, and sounds.
    void handleMenuClick(int tag);
    void handleSubMenuClick(int tag);
    void closePopOuts() const;
    /// Reports `action` to analytics under this screen's name.
    void sendEvent(const std::string& action, int value = 0) const;

    const PopOut& getSettingsPopOut() const { return settings; }
    const PopOut& getInfoPopOut() const { return info; }

private:
    void addLivesLabels();
    engine::ToggleMenuItem* addToggle(engine::Menu* menu, const std::string& picture, engine::Vec2 position, int tag,
                                      int offTag, int onTag);
    void updateToggles();
    Callback playCallback() const;
    void showAlert(engine::Node* popup);
    void stopListening();

    HudStyle style;
    Callback menuCallback;
    Callback subMenuCallback;

    engine::MenuItem* heartContainerItem = nullptr;
    std::array<engine::Sprite*, User::FULL_LIFES> hearts{};
    engine::Label* livesLabel = nullptr;
    PopOut settings;
    PopOut info;
    engine::ToggleMenuItem* musicToggle = nullptr;
    engine::ToggleMenuItem* soundToggle = nullptr;

    // Deleted by `User` and `FacebookHelper` when they are removed.
    UserLifeChangeListener* userLifeChangeListener = nullptr;
    FacebookActionListener* facebookActionListener = nullptr;
};
