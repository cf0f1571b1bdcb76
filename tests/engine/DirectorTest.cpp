/*
 * Follows scenes through their lives by a diary that they write themselves, and checks the
 * Director's other duties: tasks from other threads, coordinate spaces and frame building. `run`
 * only asks for a scene; the change happens when the driver lets a frame pass. The order of the
 * diary's entries is therefore what the tests compare.
 */
#include "engine/actions/Actions.h"
#include "engine/base/MainThread.h"
#include "support/EngineTest.h"

#include <thread>

using namespace engine;

namespace {

/// Writes "+a" when it is entered, "-a" when it is left and "~a" when it is destroyed.
class NamedScene : public Scene {
public:
    NamedScene(char name, std::string& diary) : name(name), diary(diary) {}
    ~NamedScene() override { note('~'); }

    void onEnter() override { Scene::onEnter(), note('+'); }
    void onExit() override { Scene::onExit(), note('-'); }

private:
    void note(char what) { diary += {what, name}; }

    char name;
    std::string& diary;
};

struct Diary {
    std::string diary;
};

// `Diary` must stay the first base: bases are destroyed in reverse order, so the string is still
// there when EngineTest goes and scenes write their last entries.
struct DirectorTest : Diary, EngineTest {
    Scene* run(char name, float crossFade = 0) {
        Scene* next = make<NamedScene>(name, diary);
        Director::get().runScene(next, crossFade);
        return next;
    }
};

} // namespace

TEST_F(DirectorTest, SceneChangesAtTheNextFrameEvenFromItsOwnAction) {
    Scene* first = run('a');
    EXPECT_EQ(diary, "");
    // The action asks for the change while its own scene is running it, so that scene has to
    // survive until the next frame.
    first->runAction(actions::after(1, [&] { run('b'); }));
    driver.wait(2);
    EXPECT_EQ(diary, "+a-a~a+b");
}

TEST_F(DirectorTest, EverySceneIsEnteredAndLeftOnceHoweverItIsInterrupted) {
    run('a');
    run('b', 1.5F);
    driver.wait(1);
    EXPECT_EQ(diary, "+a+b");
    // An interrupted fade is cut short: 'a' leaves at once, and 'b', which was still fading in,
    // becomes the scene that fades out behind 'c'.
    run('c', 1.5F);
    driver.wait(1.4);
    EXPECT_EQ(diary, "+a+b-a~a+c");
    driver.wait(0.2);
    EXPECT_EQ(diary, "+a+b-a~a+c-b~b");

    diary.clear();
    run('d');
    // No frame has passed since `run('d')`, yet the waiting scene is entered before it is left, so
    // each "-" has its "+".
    Director::get().shutDown();
    EXPECT_EQ(diary, "-c~c+d-d~d");
}

TEST_F(DirectorTest, TaskFromAnotherThreadRunsInTheNextFrameOnTheMainThread) {
    std::thread::id ranOn;
    std::thread([&] { MainThread::post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    // A waiting task makes the idle time zero; otherwise a sleeping loop would leave it lying
    // until something else woke it.
    EXPECT_EQ(Director::get().getIdleTime(), 0);
    driver.wait(0);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(DirectorTest, SpacesConvertThroughAnchorScaleAndRotation) {
    Node* parent = addBox(scene, {{100, 100}, {40, 20}});
    parent->setAnchorPoint(anchor::CENTER);
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = addBox(*parent, {{30, 10}, {10, 5}});

    // The child's corner is (10, 0) from the parent's centre. Doubled and turned clockwise by 90
    // degrees that is (0, -20), which added to (100, 100) gives (100, 80).
    EXPECT_THAT(child->convertToWorldSpace({0, 0}), IsAt(Vec2(100, 80)));
    EXPECT_THAT(child->convertToNodeSpace({110, 60}), IsAt(Vec2(10, 5)));
    EXPECT_THAT(parent->getBoundingBox().origin, IsAt(Vec2(80, 60)));
    EXPECT_THAT(parent->getBoundingBox().size.toVec2(), IsAt(Vec2(40, 80)));
}

TEST_F(DirectorTest, StillSceneGivesEqualFramesAndAnyChangeShows) {
    Node* box = addBox(scene, {{0, 0}, {10, 10}});
    const DrawList first = Director::get().buildFrame();
    driver.wait(1);
    EXPECT_TRUE(Director::get().buildFrame() == first);
    box->setOpacity(254);
    EXPECT_FALSE(Director::get().buildFrame() == first);
}
