// The actions that are made of other actions.
#include "engine/actions/Actions.h"

#include <algorithm>
#include <limits>

namespace engine::actions {
namespace {

/// Keeps the parts that are under way. Any of them may stop the whole from within its own step.
class Composite : public Action {
public:
    explicit Composite(std::vector<Handle<Action>> parts) : parts(std::move(parts)) {}

    // Reaches the parts that have ended or not yet begun as well, for which it only clears a
    // target that is already null.
    void stop() override {
        Action::stop();
        for (Action* part : parts) {
            part->stop();
        }
    }

    // The part that is due first decides: with 2 s and 0.5 s to wait, the whole is idle for 0.5 s.
    // Without a part under way the answer is 0, not the huge starting value.
    double getIdleTime() const override {
        double idle = std::numeric_limits<double>::max();
        for (const Action* part : parts) {
            idle = isUnderWay(part) ? std::min(idle, part->getIdleTime()) : idle;
        }
        return std::ranges::any_of(parts, isUnderWay) ? idle : 0;
    }

    bool isMotion() const override {
        return std::ranges::any_of(parts, [](const Action* part) { return isUnderWay(part) && part->isMotion(); });
    }

protected:
    // The target doubles as the mark of a running action, so a part must be stopped as soon as it
    // ends.
    static bool isUnderWay(const Action* action) { return action->getTarget() != nullptr; }

    std::vector<Handle<Action>> parts;
};

class Sequence : public Composite {
public:
    using Composite::Composite;

    void start(Node& node) override {
        Action::start(node);
        startStep(0);
    }

    // Hands the time from step to step. Given 0.5 s, a delay of 0.2 s passes 0.3 s on to the next
    // step within the same call; what the last step leaves is the result.
    std::optional<double> advance(double seconds) override {
        while (current < parts.size()) {
            const std::optional<double> leftOver = parts[current]->advance(seconds);
            // The step may have stopped this sequence, which clears the target that `startStep` is
            // about to dereference.
            if (!leftOver || !isUnderWay(this)) {
                return std::nullopt;
            }
            seconds = *leftOver;
            parts[current]->stop();
            startStep(current + 1);
        }
        return seconds;
    }

private:
    void startStep(std::size_t index) {
        current = index;
        if (current < parts.size()) {
            parts[current]->start(*getTarget());
        }
    }

    std::size_t current = 0;
};

class Together : public Composite {
public:
    using Composite::Composite;

    void start(Node& node) override {
        Action::start(node);
        for (Action* part : parts) {
            part->start(node);
        }
    }

    std::optional<double> advance(double seconds) override {
        // The longest part leaves the least time: given 0.5 s, parts of 0.2 s and 0.3 s leave 0.3
        // s and 0.2 s, and the result is 0.2 s. Parts that ended in an earlier frame are skipped
        // and do not count.
        double leastLeftOver = seconds;
        for (Action* part : parts) {
            if (const auto leftOver = isUnderWay(part) ? part->advance(seconds) : std::nullopt) {
                leastLeftOver = std::min(leastLeftOver, *leftOver);
                part->stop();
            }
        }
        return std::ranges::any_of(parts, isUnderWay) ? std::nullopt : std::optional(leastLeftOver);
    }
};

class RepeatForever : public Sequence {
public:
    using Sequence::Sequence;

    std::optional<double> advance(double seconds) override {
        // A period of 0.2 s given 0.5 s completes two rounds, leaving 0.3 s and then 0.1 s, and
        // the third round starts with that 0.1 s already spent. A result also means that the
        // target is still set, so it can be started on again.
        while (const std::optional<double> leftOver = Sequence::advance(seconds)) {
            start(*getTarget());
            // A round that takes no time is run once a frame.
            if (*leftOver <= 0 || *leftOver >= seconds) {
                break;
            }
            seconds = *leftOver;
        }
        return std::nullopt;
    }
};

} // namespace

Action* sequence(std::vector<Handle<Action>> steps) {
    return make<Sequence>(std::move(steps));
}

Action* together(std::vector<Handle<Action>> parts) {
    return make<Together>(std::move(parts));
}

Action* repeatForever(Action* action) {
    return make<RepeatForever>(std::vector<Handle<Action>>{action});
}

Action* after(float duration, std::function<void()> function) {
    return sequence({delay(duration), call(std::move(function))});
}

Action* every(float period, std::function<void()> function) {
    return repeatForever(after(period, std::move(function)));
}

} // namespace engine::actions
