#pragma once

#include "resources/Defines.h"
#include "screens/popups/PopupLayer.h"
#include "screens/widgets/TextBox.h"

inline constexpr int CUSTOM_TAG_MINUS = 1;
inline constexpr int CUSTOM_TAG_PLUS = 2;
inline constexpr int CUSTOM_TAG_CLOSE = 3;
inline constexpr int CUSTOM_TAG_PLAY = 4;

inline constexpr int CUSTOM_MIN_PHRASE_LENGTH = 4;

/// Lets the player choose the size of a board and type its phrase. Only a phrase that fits the board can be played.
class CustomGamePopup : public PopupLayer, public engine::EditBoxDelegate {
public:
    static CustomGamePopup* create(const std::string& backgroundImage = Defines::id.commonPopupBg,
                                   const std::string& exitNormalImage = "", const std::string& exitSelectedImage = "");
    void init(const std::string& backgroundImage, const std::string& exitNormalImage,
              const std::string& exitSelectedImage);

    /// Whether a phrase may hold every character of `text`.
    static bool checkText(const std::string& text);
    void setInitText(const std::string& text);
    void customGameMenuItemCallback(engine::MenuItem* sender);

    void onEnter() override;
    /// A stray tap does not close this popup: it would cost the player the phrase.
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

protected:
    void addMenuItems() override;
    void addSprites() override;
    void addLabels() override;

private:
    void addTextBoxes();
    int maxPhraseLength() const;
    void resizeBoard(int step);
    void updateSizeLabel();
    void updateMaxLengthLabel();
    /// Makes `text` the phrase if it is allowed, and otherwise puts the last one back.
    void offerPhrase(const std::string& text);

    engine::Label* maxCharsLabel = nullptr;
    engine::Label* sizeLabel = nullptr;
    engine::Sprite* boardSizeBarSprite = nullptr;
    engine::MenuItem* playItem = nullptr;
    TextBox* textBox = nullptr;
    int customRow = 0;
    int customColumn = 0;
};
