/*
 * Checks how the helper passes calls to an advertising plugin and reacts to what the plugin
 * reports. The helper is a shared instance, and plugins are installed in the loader under a fixed
 * name, so a test sets up the plugin before it calls initialize. One test looks at a banner in the
 * overlay, one uses a mock, and one has no plugin.
 */
#include "services/AdmobHelper.h"

#include "platform/PluginLoader.h"
#include "support/DialogTest.h"
#include "support/LogCapture.h"

using namespace testing;
using platform::Parameters;

namespace {

struct MockAds : platform::AdsPlugin {
    MOCK_METHOD(void, setDebugMode, (bool), (override));
    MOCK_METHOD(void, configure, (const Parameters&), (override));
    MOCK_METHOD(void, setListener, (platform::AdsListener*), (override));
    MOCK_METHOD(void, show, (const Parameters&, int), (override));
    MOCK_METHOD(void, hide, (const Parameters&), (override));
    MOCK_METHOD(void, spendPoints, (int), (override));
};

struct AdmobHelperTest : DialogTest {
    // Empties the slot, so a mock from one test is not left in place for the next.
    ~AdmobHelperTest() override { install(nullptr); }

    static void install(std::unique_ptr<platform::Plugin> plugin) {
        platform::PluginLoader::get().install("AdsAdmob", std::move(plugin));
    }
    static const auto& overlay() { return engine::Director::get().getOverlay().getChildren(); }

    AdmobHelper& helper = *AdmobHelper::getInstance();
};

TEST_F(AdmobHelperTest, OneBannerLiesAtTheBottomEdgeAndLetsTouchesThrough) {
    const LogCapture log;
    int touches = 0;
    // Counts and claims any touch that reaches the scene, which shows that the banner above does
    // not swallow it.
    scene.setTouchListener({.onBegan = [&](auto&) { return ++touches > 0; }});
    helper.initialize("unit", "second");
    helper.showAds(1);
    // Showing twice must still leave a single banner.
    helper.showAds(1);
    settle();
    ASSERT_EQ(overlay().size(), 1U);
    EXPECT_FLOAT_EQ(overlay()[0]->getWorldBoundingBox().bottom(), 0);
    driver.tap(overlay()[0]);
    EXPECT_EQ(touches, 1);

    helper.hideAds();
    settle();
    EXPECT_THAT(overlay(), IsEmpty());
    EXPECT_THAT(log.lines(), Contains("OnAdsResult, code : 2, msg : The banner is hidden"));
}

TEST_F(AdmobHelperTest, ConfiguresThePluginHidesOnErrorsAndSpendsPoints) {
    auto plugin = std::make_unique<NiceMock<MockAds>>();
    // Taken before the pointer is moved away; the reference stays good while the loader keeps the
    // plugin.
    MockAds& ads = *plugin;
    install(std::move(plugin));
    platform::AdsListener* listener = nullptr;
    const Parameters adsInfo{{"AdmobType", "1"}, {"AdmobSizeEnum", "6"}};
    EXPECT_CALL(ads, configure(Parameters{{"AdmobID", "unit"}}));
    // Keeps the listener that the helper registers, so the test can report results in the plugin's
    // place.
    EXPECT_CALL(ads, setListener).WillOnce(SaveArg<0>(&listener));
    EXPECT_CALL(ads, show(adsInfo, 1));
    // Five result codes are sent below, and exactly two of them may lead to hiding.
    EXPECT_CALL(ads, hide(adsInfo)).Times(2);
    EXPECT_CALL(ads, spendPoints(20));

    helper.initialize("unit", "second");
    helper.showAds(1);
    for (const int code : {0, 4, 5, 6, 7}) {
        listener->onAdsResult(code, "");
    }
    // Points reported without a plugin are ignored; passing on this 10 would break the expectation
    // of 20.
    listener->onPlayerGetPoints(nullptr, 10);
    listener->onPlayerGetPoints(&ads, 20);
}

TEST_F(AdmobHelperTest, DoesNothingWithoutThePlugin) {
    install(nullptr);
    helper.initialize("unit", "second");
    helper.hideAds();
    helper.showAds(1);
    settle();
    EXPECT_THAT(overlay(), IsEmpty());
}

} // namespace
