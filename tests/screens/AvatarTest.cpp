/*
 * Fetches profile pictures from a server on this machine and checks what is shown, cached or
 * dropped. The fixture plays both delegates and also supplies the server's answers. The server's
 * list of targets tells how many requests really went out, which is how a cache hit is proved. The
 * default picture is blue and the portrait red, so a screenshot tells them apart.
 */
#include "engine/base/Strings.h"
#include "engine/files/Files.h"
#include "platform/BuildSettings.h"
#include "screens/widgets/AvatarClipper.h"
#include "screens/widgets/AvatarNode.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

#include <algorithm>
#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Rgba DEFAULT_COLOR{0, 0, 255, 255};
constexpr Rgba PORTRAIT_COLOR{255, 0, 0, 255};
constexpr Vec2 MIDDLE{160, 240};

struct AvatarTest : EngineTest, AvatarDownloadDelegate, AvatarNodeDelegate {
    void onDownloadSuccess(Sprite* sprite, AvatarDownloader*) override { sizes.push_back(sprite->getContentSize()); }
    void onAvatarNodeClicked(AvatarNode*) override { ++clicks; }

    std::string savePicture(const std::string& name, PixelSize size, Rgba color) const {
        Image image(size);
        std::ranges::fill(image.pixels, color);
        image.save(pictures.file(name));
        return pictures.file(name);
    }

    // The 404 answer still carries a valid portrait, so only its status can give it away. The
    // prose answer is the reverse: status 200, but no picture.
    std::optional<std::string> site(const std::string& target) const {
        if (target.find("/prose/") != std::string::npos) {
            return LoopbackServer::answer(200, "<html>Please log in</html>");
        }
        return LoopbackServer::answer(target.find("/unknown/") != std::string::npos ? 404 : 200, portrait);
    }

    static std::string address(const std::string& pathAndQuery) {
        return format("http://%s%s", PROFILE_PICTURE_HOST, pathAndQuery.c_str());
    }

    /// Whether the picture came, rather than a failure.
    bool download(const std::string& profileId) {
        // A new capture for each download, so a failure logged by an earlier one cannot end this
        // wait.
        const LogCapture log;
        sizes.clear();
        // The width is cut to a whole number, so 144.9 becomes 144 in both the address and the
        // file name.
        const auto downloader = AvatarDownloader::create(profileId, 144.9F, 100);
        downloader->setDelegate(this);
        EXPECT_TRUE(LoopbackServer::runTasksUntil([&] {
            return !sizes.empty() || std::ranges::count(log.lines(), "AvatarDownloader::download avatar failed") > 0;
        }));
        // Demands exactly one success, with the portrait's own size and not the size asked for.
        return sizes == std::vector<Size>{{80, 60}};
    }

    std::vector<std::string> cachedFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(cache.getPath())) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    AvatarNode* addNode(const std::string& profileId) {
        AvatarNode* node = AvatarNode::create(profileId, defaultPicture);
        node->setPosition(MIDDLE);
        scene.addChild(node);
        return node;
    }

    // The default comes from a named file, while a downloaded portrait has no picture name.
    static bool showsDefault(const AvatarNode* node) {
        return !static_cast<Sprite*>(node->getNormalLook())->getPictureName().empty();
    }

    const TemporaryDataFolder& pictures = folder;
    const std::string defaultPicture = savePicture("default.png", {40, 30}, DEFAULT_COLOR);
    // Declared above the server, whose answers hand it out, so it exists before the first request
    // and outlives the last.
    const std::string portrait = *readFile(savePicture("portrait.png", {80, 60}, PORTRAIT_COLOR));
    // Kept apart from the source pictures, so cachedFiles() lists only what the downloader stored.
    TemporaryDataFolder cache;
    LoopbackServer server{std::bind_front(&AvatarTest::site, this)};
    std::vector<Size> sizes;
    int clicks = 0;
};

TEST_F(AvatarTest, APictureIsFetchedOnceAndAgainOnlyWhenItsFileIsDamaged) {
    EXPECT_TRUE(download("42"));
    EXPECT_TRUE(download("42"));
    EXPECT_THAT(server.targets(), ElementsAre(address("/42/picture?width=144&height=100")));

    // Half a picture cannot be shown, so the next download must ask the server a second time and
    // replace the file with a whole one.
    writeFileAtomically(cache.file("42_144_100.jpg"), portrait.substr(0, portrait.size() / 2));
    EXPECT_TRUE(download("42"));
    EXPECT_EQ(server.targets().size(), 2U);
    EXPECT_EQ(readFile(cache.file("42_144_100.jpg")), portrait);
}

TEST_F(AvatarTest, AnAnswerThatIsNoPictureIsNeitherShownNorKept) {
    EXPECT_FALSE(download("prose"));
    EXPECT_FALSE(download("unknown"));
    EXPECT_THAT(cachedFiles(), IsEmpty());
}

TEST_F(AvatarTest, AnIdCannotChangeTheAddressOrThePlaceOfTheFile) {
    for (const char* id : {"", ".", ".."}) {
        EXPECT_EQ(AvatarDownloader::create(id, 1, 1), nullptr) << id;
    }
    // The slash, question mark, hash and percent sign are escaped, so the id stays one piece of
    // the path and one file name. The %s must also come through without being taken for a
    // placeholder.
    EXPECT_TRUE(download("../a?b#%s"));
    EXPECT_THAT(server.targets(), ElementsAre(address("/..%2Fa%3Fb%23%25s/picture?width=144&height=100")));
    EXPECT_THAT(cachedFiles(), ElementsAre("..%2Fa%3Fb%23%25s_144_100.jpg"));
}

TEST_F(AvatarTest, AClippedNodeShowsThePortraitThroughItsMaskAndCanBeTapped) {
    AvatarNode* node = AvatarNode::create("42", defaultPicture);
    node->setDelegate(this);
    AvatarClipper::createWithMenuItem(&scene, node, savePicture("mask.png", {20, 20}, DEFAULT_COLOR))
        ->setPosition(MIDDLE);
    EXPECT_EQ(driver.screenshot().at(160, 240), DEFAULT_COLOR);

    driver.wait(0.2);
    ASSERT_TRUE(LoopbackServer::runTasksUntil([&] { return !showsDefault(node); }));
    // The node is 40 by 30 and asks for twice that. Its own size must stay the same when the
    // larger portrait arrives.
    EXPECT_THAT(server.targets(), ElementsAre(address("/42/picture?width=80&height=60")));
    EXPECT_EQ(node->getContentSize(), (Size{40, 30}));
    const Image frame = driver.screenshot();
    EXPECT_EQ(frame.at(160, 240), PORTRAIT_COLOR);
    // The mask is 20 wide around 160 and ends at 170. Point 175 is inside the node but outside the
    // mask, so it shows the background.
    EXPECT_EQ(frame.at(175, 240), frame.at(0, 0));

    driver.tap(MIDDLE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(AvatarTest, AnAnswerForANodeThatHasGoneOrChangedIsDropped) {
    AvatarNode* gone = addNode("1");
    AvatarNode* changed = addNode("2");
    // To the frame in which both requests leave: their answers can only be handled in a later one.
    Director::get().advance(0.2);
    gone->removeFromParent();
    changed->update("_guest", "");
    driver.wait(1);

    // The server answers in turn, so these come last.
    ASSERT_TRUE(LoopbackServer::runTasksUntil([&] { return server.targets().size() == 2; }));
    // Once this later download is done, the answers for the first two nodes have been dealt with
    // as well, and the default must still be showing.
    EXPECT_TRUE(download("3"));
    EXPECT_TRUE(showsDefault(changed));
    // Two nodes and one download make three, so the change to the guest sent no request.
    EXPECT_EQ(server.targets().size(), 3U);
}

} // namespace
