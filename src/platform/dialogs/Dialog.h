#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

#include <functional>
#include <string>

namespace platform {

/// A provider's modal dialog, above whatever scene is running. The back key cancels it.
/// It is laid out in units of its own, from the panel's bottom-left corner, which scale with the game's pictures.
class Dialog : public engine::Layer {
public:
    enum class Outcome { Cancelled, Accepted };

    /// Providers open one at a time.
    static bool isAnyOpen();

    /// `onClosed` runs once, when the dialog has left the screen.
    void open(std::function<void(Outcome)> onClosed);

    engine::MenuItem* getCancelButton() const { return cancelButton; }
    /// Null in a dialog that only shows something.
    engine::MenuItem* getAcceptButton() const { return acceptButton; }

    void onKeyReleased(engine::KeyCode key) override;

protected:
    enum class Face { Display, Text };
    struct TextStyle {
        Face face;
        float size;
        engine::Rgb color;
        bool outlined = false;
    };

    static constexpr engine::Size QUESTION_PANEL{215, 220};
    static constexpr engine::Size PAGE_PANEL{254, 385};
    static constexpr engine::Rgb CREAM{255, 244, 214};
    static constexpr engine::Rgb GOLD{255, 209, 84};

    /// A small dark panel with a button to cancel and one to accept.
    void buildQuestion(const std::string& title, const std::string& acceptCaption);
    /// A large light panel with a button to close it.
    void buildPage(const std::string& title);

    /// A plain box when the theme has no such picture.
    static engine::Sprite* createPicture(const std::string& file, engine::Size size);
    void add(engine::Node* node, engine::Vec2 position);
    /// One line, made smaller if it is wider than the panel allows.
    engine::Label* addText(const std::string& text, const TextStyle& style, engine::Vec2 position,
                           engine::Vec2 anchorPoint = engine::anchor::CENTER);
    void addRule(float y);
    /// A round button that clicks and then runs `pressed`.
    engine::MenuItem* addButton(const std::string& picture, engine::Vec2 position, std::function<void()> pressed);
    /// The point in the middle of the panel's width.
    engine::Vec2 middle(float y) const { return {panel->getContentSize().width / 2, y}; }

    void close(Outcome outcome);

private:
    void buildPanel(const std::string& picture, engine::Size size, const std::string& title);
    void addOfflineNote(float y, engine::Rgb color);
    engine::MenuItem* addButton(const std::string& picture, engine::Vec2 position, Outcome outcome) {
        return addButton(picture, position, [this, outcome] { close(outcome); });
    }
    float fittingScale() const;

    engine::Handle<engine::Sprite> backdrop;
    engine::Handle<engine::Node> panel;
    engine::Handle<engine::Menu> menu;
    engine::Handle<engine::MenuItem> cancelButton;
    engine::Handle<engine::MenuItem> acceptButton;
    /// Empty once the dialog is closing.
    std::function<void(Outcome)> onClosed;
};

} // namespace platform
