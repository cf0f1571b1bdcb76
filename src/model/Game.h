/*
 * Holds the values of a puzzle without checking them or fitting them to each other. A default
 * object is already a complete game on a board of nine cells.
 */
#pragma once

#include "model/text/StringUtil.h"

#include <string>

/// The parameters of one puzzle: its level, the size of its board and its phrase.
class Game {
public:
    Game() = default;
    Game(int level, int row, int column, std::string string)
        : level(level), row(row), column(column), string(std::move(string)) {}

    int getLevel() const { return level; }
    void setLevel(int level) { this->level = level; }
    int getRow() const { return row; }
    void setRow(int row) { this->row = row; }
    int getColumn() const { return column; }
    void setColumn(int column) { this->column = column; }
    const std::string& getString() const { return string; }
    void setString(std::string string) { this->string = std::move(string); }

    int area() const { return row * column; }
    // Counted anew at each call, so it follows setString at once. GameManager sizes the board by
    // it, and Board takes it as the length of the winning run.
    int numberOfCharacters() const { return vek::StringUtil::stringLength(string); }

private:
    int level = 1;
    int row = 3;
    int column = 3;
    std::string string = "Moon";
};
