/*
 * Types into an edit box through the driver and reads back its text, its caret and what its
 * delegate was told. The fixture is itself the delegate, one that turns down any text with a zero
 * in it.
 */
#include "engine/widgets/EditBox.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

struct RefusesZeros : EditBoxDelegate {
    void editBoxTextChanged(EditBox* box, const std::string& text) override {
        // A refused text is replaced by the last accepted one from within the notification, so the
        // box must bear being changed during its own edit.
        text.find('0') == std::string::npos ? void(accepted = text) : box->setText(accepted);
    }
    void editBoxReturn(EditBox* /*box*/) override { returned = true; }

    std::string accepted;
    bool returned = false;
};

// The delegate is the first base and so outlives the scene with the box that points to it.
struct EditBoxTest : RefusesZeros, EngineTest {
    EditBoxTest() {
        box->setPosition({160, 240});
        box->setDelegate(this);
        scene.addChild(box);
    }

    EditBox* box = EditBox::create({100, 20}, nullptr, "fonts/arial.ttf", 13);
};

} // namespace

TEST_F(EditBoxTest, TakesTextOnlyWhileEditedAndUpToItsLengthInCharacters) {
    box->setMaxLength(4);
    driver.type("no");
    driver.tap(box);
    // The line break is dropped and the emoji counts as one character, so four characters are full
    // after "ab".
    driver.type("é\n😀abc");
    EXPECT_EQ(box->getText(), "é😀ab");
    // Two steps left put the caret before 'a'; Backspace then takes the emoji and Delete the 'a'.
    for (const KeyCode key : {KeyCode::Left, KeyCode::Left, KeyCode::Backspace, KeyCode::Delete, KeyCode::Enter}) {
        driver.hitKey(key);
    }
    driver.type("no");
    EXPECT_EQ(accepted, "éb");
    EXPECT_TRUE(returned);
}

TEST_F(EditBoxTest, CaretKeepsItsPlaceWhenTheDelegateRefusesAnEdit) {
    driver.tap(box);
    driver.type("ac");
    driver.hitKey(KeyCode::Left);
    // A caret that jumped to the end after the refused zero would give "acb".
    driver.type("0b");
    EXPECT_EQ(box->getText(), "abc");
}

TEST_F(EditBoxTest, LongTextScrollsSoThatTheCaretStaysInTheBox) {
    driver.tap(box);
    driver.type(std::string(60, 'W'));
    for (const KeyCode key : {KeyCode::End, KeyCode::Home}) {
        driver.hitKey(key);
        const Vec2 caret = EngineDriver::find<Sprite>()->getWorldBoundingBox().center();
        EXPECT_TRUE(box->containsWorldPoint(caret));
        EXPECT_EQ(caret.x > 160, key == KeyCode::End);
    }
}
