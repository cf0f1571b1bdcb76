#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

#include <string>

/// The base of every popup: it dims the screen, takes all touches, opens when it is added and removes itself when it
/// has closed. Its content lies on the background picture, and is placed in that picture's space.
class PopupLayer : public engine::Layer {
public:
    using Callback = engine::MenuItem::Callback;

    static PopupLayer* create(const std::string& backgroundImage, const std::string& exitNormalImage,
                              const std::string& exitSelectedImage, engine::Vec2 exitPosition);
    /// Builds the popup in the middle of the screen. Without `exitNormalImage` there is no exit button.
    void init(const std::string& backgroundImage, const std::string& exitNormalImage,
              const std::string& exitSelectedImage, engine::Vec2 exitPosition = {0, 0});

    engine::Menu* getPopupMenu() const { return popupMenu; }
    engine::Sprite* getBackgroundSprite() const { return backgroundSprite; }
    void setBackgroundPosition(engine::Vec2 position) { backgroundSprite->setPosition(position); }

    /// Starts to close. From then on the popup answers no touch, and a second call does nothing.
    virtual void hide();
    bool isClosing() const { return closing; }
    void exitMenuItemCallback(engine::MenuItem* /*sender*/) { hide(); }

    void onEnter() override;
    /// A touch outside the picture closes the popup.
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    // The building steps, in their order.
    virtual void setBackground();
    virtual void addMenuItems();
    virtual void addSprites() {}
    virtual void addLabels() {}
    virtual void addProgressBars() {}
    virtual void addTables() {}
    virtual void initTouch() { listenToTouches(Input::Swallow); }

    virtual void show();
    virtual void onActionShowFinished() { addActions(); }
    /// The popup's own animations, which wait until it has opened.
    virtual void addActions() {}

    /// Moves a node of the picture, or a button, sideways to the picture's middle.
    void centerHorizontally(engine::Node* node) const;
    /// Scales a label of the picture down, about its anchor, until it stays clear of the picture's frame.
    void keepOnBackground(engine::Label* label) const;
    /// Centred lines of text in the display font.
    engine::Label* addMessage(const std::string& text, engine::Vec2 position, int zOrder);

private:
    engine::Menu* popupMenu = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    std::string backgroundImage;
    std::string exitNormalImage;
    std::string exitSelectedImage;
    engine::Vec2 exitPosition{0, 0};
    bool closing = false;
};
