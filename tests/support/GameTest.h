#pragma once

#include "model/User.h"
#include "resources/Defines.h"
#include "support/GameDriver.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

/// A test that is its own player: `tap(id.homePlay); waitForMap();`. It fails if the game reports any error.
/// For another start than a new player's, derive from `GameTestWith`.
struct GameTest : testing::Test, LogCapture, GameDriver {
    explicit GameTest(const GameSetup& setup = {}) : GameDriver(setup) {}

    void TearDown() override { EXPECT_THAT(errors(), testing::IsEmpty()); }

    static int lives() { return User::getInstance()->getTotalLifes(); }

    const Id& id = Defines::id;
};

template <int CHECKPOINT, int LIVES = User::FULL_LIFES>
struct GameTestWith : GameTest {
    GameTestWith() : GameTest({.checkpoint = CHECKPOINT, .lives = LIVES}) {}
};
