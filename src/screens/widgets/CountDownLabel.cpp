#include "screens/widgets/CountDownLabel.h"

#include "engine/actions/Actions.h"
#include "model/BonusTimer.h"
#include "model/LifeChangeListener.h"
#include "model/User.h"
#include "model/text/TextUtil.h"
#include "resources/Defines.h"
#include "resources/GameParams.h"
#include "screens/widgets/NodeHelpers.h"

using namespace engine;

namespace {

constexpr float TICK_SECONDS = 1;

bool hasFullLives() {
    return User::getInstance()->getTotalLifes() >= User::FULL_LIFES;
}

std::string remainingTimeText() {
    return TextUtil::formatTime(BonusTimer::getInstance()->getRemainTime());
}

} // namespace

class CountDownLabel::UserLifeChangeListener : public LifeChangeListener {
public:
    void onLifeChanged() override { CountDownLabel::getInstance()->run(); }
};

CountDownLabel* CountDownLabel::getInstance() {
    static CountDownLabel instance;
    return &instance;
}

// `User` is complete before this constructor ends, so at exit it is still there for the destructor.
CountDownLabel::CountDownLabel() {
    BonusTimer::getInstance()->active();
    graphic = Label::create(remainingTimeText(), DISPLAY_FONT, GameParams::getInstance()->defaultFontSize);
    graphic->setVisible(false);
    resetStyle();

    lifeChangeListener = new UserLifeChangeListener;
    User::getInstance()->addLifeChangeListener(lifeChangeListener);
    run();
}

CountDownLabel::~CountDownLabel() {
    User::getInstance()->removeLifeChangeListener(lifeChangeListener, true);
}

void CountDownLabel::resetStyle() {
    graphic->clearEffects();
    applyShadow(graphic);
}

void CountDownLabel::run() {
    if (hasFullLives() || state != COUNT_DOWN_STOPPED) {
        return;
    }
    state = COUNT_DOWN_RUNNING;
    graphic->setVisible(true);
    graphic->runAction(actions::every(TICK_SECONDS, [this] { tick(); }));
}

void CountDownLabel::stop() {
    graphic->stopAllActions();
    graphic->setVisible(false);
    graphic->setString(TextUtil::formatTime(BonusTimer::getInstance()->totalWaitingTime()));
    state = COUNT_DOWN_STOPPED;
}

void CountDownLabel::pause() {
    state = COUNT_DOWN_PAUSED;
}

void CountDownLabel::resum() {
    state = COUNT_DOWN_RUNNING;
    BonusTimer::getInstance()->active();
    if (hasFullLives()) {
        stop();
    } else if (graphic->getActions().empty()) {
        state = COUNT_DOWN_STOPPED;
        run();
    }
}

void CountDownLabel::tick() {
    if (hasFullLives()) {
        stop();
        return;
    }
    graphic->setString(remainingTimeText());
    BonusTimer::getInstance()->updateRemainTime(-1);
}
