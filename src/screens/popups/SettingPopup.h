#pragma once

#include "resources/Defines.h"
#include "screens/popups/PopupLayer.h"

inline constexpr int SETTING_TAG_CLOSE = 1;
inline constexpr int SETTING_TAG_ACCEPT = 2;
inline constexpr int SETTING_TAG_MUSIC = 3;
inline constexpr int SETTING_TAG_SOUND = 4;
inline constexpr int SETTING_TAG_CUSTOM_MODE = 5;

/// The switches for music, sound and custom mode. They act at once; the close button puts them back, and the accept
/// button takes the player to where the chosen mode is played.
class SettingPopup : public PopupLayer {
public:
    static SettingPopup* create(const std::string& backgroundImage = Defines::id.commonPopupBg,
                                const std::string& exitNormalImage = "", const std::string& exitSelectedImage = "");
    void init(const std::string& backgroundImage, const std::string& exitNormalImage,
              const std::string& exitSelectedImage);

    void settingMenuItemCallback(engine::MenuItem* sender);

protected:
    void addMenuItems() override;
    void addSprites() override;
    void addLabels() override;

private:
    void restoreSwitches() const;
    void goToChosenMode();

    engine::Label* modeLabel = nullptr;
    bool savedMusicOn = false;
    bool savedSoundOn = false;
    bool savedCustomMode = false;
};
