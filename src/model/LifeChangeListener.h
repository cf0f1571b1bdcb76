#pragma once

/// Hears of every change of the player's lives.
class LifeChangeListener {
public:
    virtual ~LifeChangeListener() = default;

    virtual void onLifeChanged() = 0;
};
