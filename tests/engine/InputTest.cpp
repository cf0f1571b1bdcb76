/*
 * Sends taps, drags and keys through the driver and compares the letters that the handlers append
 * to `heard`. The fixture puts a menu into a holder node in the scene, so that tests can hide,
 * scale or remove the parent of everything that can be pressed. Listeners and buttons each have a
 * letter; the order of the letters is the order in which input arrived.
 */
#include "engine/widgets/Menu.h"
#include "engine/widgets/SpriteMenuItem.h"
#include "engine/widgets/ToggleMenuItem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Vec2 HERE{100, 100};
constexpr Vec2 ELSEWHERE{200, 300};

struct InputTest : EngineTest {
    InputTest() {
        holder->addChild(menu);
        scene.addChild(holder);
    }

    SpriteMenuItem* button(char name) {
        // Each state needs a node of its own, as the tests tell the state of a button by which of
        // its three looks is visible.
        const auto look = [] {
            Node* node = Node::create();
            node->setContentSize({40, 40});
            return node;
        };
        auto* item = SpriteMenuItem::create(look(), look(), look(), [this, name](MenuItem*) { heard += name; });
        item->setPosition(HERE);
        return item;
    }

    Node* addListener(Node& parent, char name, int zOrder, bool swallows) {
        Node* node = addBox(parent, {}, colors::WHITE, zOrder);
        // Returning true claims the touch, and that is why the listener later hears of its
        // cancelling.
        node->setTouchListener({.onBegan = [this, name](const Touch&) { return heard += name, true; },
                                .onCancelled = [this](const Touch&) { heard += '!'; },
                                .swallows = swallows});
        node->setKeyListener({.onReleased = [this, name](KeyCode) { heard += name; }, .swallows = swallows});
        return node;
    }

    std::string heardFromTap(Vec2 point = HERE) {
        heard.clear();
        driver.tap(point);
        return heard;
    }

    Node* holder = Node::create();
    Menu* menu = Menu::create();
    std::string heard;
};

} // namespace

TEST_F(InputTest, InputGoesFromTheTopDownUntilItIsSwallowed) {
    addListener(scene, 'x', 0, false);
    Node* parent = addListener(scene, 'c', 1, false);
    addListener(*parent, 'd', -1, true);
    addListener(*parent, 'b', 0, false);
    // The overlay comes before the whole scene, whatever the z-order. Within the scene, 'b' lies
    // above its parent 'c' and 'd' below it, because its z-order is negative. As 'd' swallows the
    // input, 'x' hears nothing.
    addListener(Director::get().getOverlay(), 'a', -5, false);
    EXPECT_EQ(heardFromTap(), "abcd");
    driver.hitKey(KeyCode::Back);
    EXPECT_EQ(heard, "abcdabcd");

    heard.clear();
    driver.press(HERE);
    driver.cancelTouch();
    driver.release();
    // All four that took the press are told of the cancelling, and the release after it reaches
    // nobody.
    EXPECT_EQ(heard, "abcd!!!!");
}

TEST_F(InputTest, UpperItemWinsUnlessItIsHiddenOrDisabled) {
    MenuItem* upper = button('u');
    menu->addChild(upper, 2);
    menu->addChild(button('l'), 1);
    EXPECT_EQ(heardFromTap(), "u");
    EXPECT_EQ(heardFromTap(ELSEWHERE), "");
    // A disabled item does not block the touch but lets it through to the item below.
    upper->setEnabled(false);
    EXPECT_EQ(heardFromTap(), "l");
    upper->setEnabled(true);
    upper->setVisible(false);
    EXPECT_EQ(heardFromTap(), "l");
}

TEST_F(InputTest, MenuInAHiddenOrFlattenedParentTakesNoTouch) {
    menu->addChild(button('a'));
    // With no height the holder's transform cannot be inverted. The taps go to where the button
    // was and to the line it has shrunk to.
    holder->setScale({1, 0});
    EXPECT_EQ(heardFromTap() + heardFromTap({100, 0}), "");
    holder->setScale(0.5F);
    // At half size the button's middle is at (50, 50) and it reaches 10 to each side, so 59 hits
    // and 61 misses.
    EXPECT_EQ(heardFromTap({59, 59}) + '|' + heardFromTap({61, 61}), "a|");
    holder->setVisible(false);
    EXPECT_EQ(heardFromTap({50, 50}), "");
}

// Three presses that must not fire: released elsewhere, cancelled, and disabled while held down.
TEST_F(InputTest, PressFiresOnlyWhenReleasedOnTheItem) {
    SpriteMenuItem* item = button('a');
    menu->addChild(item);
    driver.press(HERE);
    EXPECT_TRUE(item->getSelectedLook()->isVisible());
    driver.moveTo(ELSEWHERE);
    EXPECT_TRUE(item->getNormalLook()->isVisible());
    driver.release();

    driver.press(HERE);
    driver.cancelTouch();
    driver.release();

    driver.press(HERE);
    item->setEnabled(false);
    driver.release();
    EXPECT_TRUE(item->getDisabledLook()->isVisible());
    EXPECT_EQ(heard, "");
}

TEST_F(InputTest, ToggleHasChangedWhenItCallsBack) {
    auto* toggle = ToggleMenuItem::create({button('x'), button('y')}, [&](MenuItem* sender) {
        heard += std::to_string(static_cast<ToggleMenuItem*>(sender)->getSelectedIndex());
    });
    toggle->setPosition(HERE);
    menu->addChild(toggle);
    // The new index is already set in the callback. The letters of the inner buttons are missing,
    // so their own callbacks are not called.
    EXPECT_EQ(heardFromTap(), "1");
    EXPECT_EQ(heardFromTap(), "0");
}

TEST_F(InputTest, HandlerMayRemoveItsOwnTree) {
    MenuItem* item = button('a');
    // The removal takes away the item whose callback is running, and the callback still uses its
    // captures afterwards, so it has to outlive the item's place in the tree.
    item->setCallback([&](MenuItem*) { holder->removeFromParent(), heard += 'r'; });
    menu->addChild(item);
    driver.wait(0);
    EXPECT_EQ(heardFromTap(), "r");
    EXPECT_EQ(heardFromTap(), "");
}
