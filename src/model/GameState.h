#pragma once

/// The state of the running puzzle. Won or lost, it stays so until the first tap of the next board.
enum GameState { GAME_STATE_READY, GAME_STATE_PLAYING, GAME_STATE_WON, GAME_STATE_LOST, GAME_STATE_RESET };
