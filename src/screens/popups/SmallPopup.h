/*
 * Declares a popup whose outcome reaches the caller through one callback, run on accept; closing
 * it reports nothing.
 */
#pragma once

#include "resources/Defines.h"
#include "screens/popups/PopupLayer.h"

// The tags tell the two buttons apart, both in the shared callback and when createAlert looks them
// up.
inline constexpr int SMALL_TAG_CLOSE = 1;
inline constexpr int SMALL_TAG_ACCEPT = 2;

/// A short message: a question to accept or close, or an alert that can only be closed.
class SmallPopup : public PopupLayer {
public:
    static SmallPopup* create(const std::string& message, Callback acceptCallback,
                              const std::string& backgroundImage = Defines::id.commonPopupSmallBg,
                              const std::string& exitNormalImage = "", const std::string& exitSelectedImage = "");
    static SmallPopup* createAlert(const std::string& message);
    void init(const std::string& message, Callback acceptCallback, const std::string& backgroundImage,
              const std::string& exitNormalImage, const std::string& exitSelectedImage);

    // Needs the label that addLabels makes, so call it on a popup that is already built.
    void setTextSize(float fontSize);
    void smallMenuItemCallback(engine::MenuItem* item);

protected:
    void addMenuItems() override;
    void addLabels() override;

private:
    engine::Label* messageLabel = nullptr;
    std::string message;
    Callback acceptCallback;
};
