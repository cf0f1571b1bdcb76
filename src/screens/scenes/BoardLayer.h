#pragma once

#include "engine/scene/Layer.h"

#include <vector>

class Board;
class MainGameLayer;
class SquareMenuItem;

/// The grid of squares. It opens and closes them by the rules, and reports each change to its parent, the game screen.
class BoardLayer : public engine::Layer {
public:
    static BoardLayer* create(Board* board);
    void init(Board* board);
    void onExit() override;

    /// After a tap.
    void update();
    /// After the board has been laid out anew.
    void reset();
    /// After a second of the game's clock.
    void updateParentByTime();
    /// After the first tap has cost a life.
    void updateParentLifes();

    /// The middle of the grid's top edge.
    engine::Vec2 positionTop() const;

private:
    void addMenuItems();
    void enableAllSquare();
    void enableIncorrectSquare();
    void disableAllSquare();
    void resetAllSquare();
    MainGameLayer* screen() const;

    Board* board = nullptr;
    /// By cell number.
    std::vector<SquareMenuItem*> squareItems;
};
