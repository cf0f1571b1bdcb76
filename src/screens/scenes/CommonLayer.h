#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"

#include <string>

/// The base of the full-screen layers: a background, a menu, the back key, and one order of building for all.
class CommonLayer : public engine::Layer {
public:
    static CommonLayer* create();

    /// An empty path gives a layer without a background.
    void init(const std::string& backgroundImage);

    void onKeyReleased(engine::KeyCode key) override;
    virtual void onBackPressed() {}

    engine::Menu* getMenu() const { return menu; }
    const std::string& getBackgroundImage() const { return backgroundImage; }
    void setBackgroundImage(const std::string& backgroundImage) { this->backgroundImage = backgroundImage; }
    engine::Sprite* getBackGroundSprite() const { return backGroundSprite; }
    void setBackGroundSprite(engine::Sprite* backGroundSprite) { this->backGroundSprite = backGroundSprite; }
    /// Empty without a background.
    engine::Size getBackgroundSize() const;

protected:
    // The building steps, in their order.
    virtual void addBackground();
    virtual void addSprites() {}
    virtual void addMenus();
    virtual void addMenuItems() {}
    virtual void addLabels() {}
    virtual void addProgressBars() {}
    virtual void addTables() {}
    virtual void addActions() {}

private:
    engine::Menu* menu = nullptr;
    std::string backgroundImage;
    engine::Sprite* backGroundSprite = nullptr;
};
