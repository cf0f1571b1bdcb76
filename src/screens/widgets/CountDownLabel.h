#pragma once

#include "engine/text/Label.h"

class LifeChangeListener;

/// The one label that shows the time to the next life, lent to each screen in turn. Its tick also drives `BonusTimer`.
class CountDownLabel {
public:
    static CountDownLabel* getInstance();

    engine::Label* getGraphic() const { return graphic; }
    void setGraphic(engine::Label* graphic) { this->graphic = graphic; }
    void resetStyle();

    /// Starts the tick, unless it is running or the lives are full.
    void run();
    void stop();
    void pause();
    /// Catches up with the time that has passed, and restarts the tick if a change of screen has stopped it.
    void resum();

private:
    class UserLifeChangeListener;
    enum State { COUNT_DOWN_STOPPED, COUNT_DOWN_RUNNING, COUNT_DOWN_PAUSED };

    CountDownLabel();
    ~CountDownLabel();

    void tick();

    engine::Handle<engine::Label> graphic;
    State state = COUNT_DOWN_STOPPED;
    /// Deleted by `User` when it is removed.
    LifeChangeListener* lifeChangeListener = nullptr;
};
