#pragma once

#include <string>

/// One cell of a board: empty, or hiding one character of the phrase.
class Square {
public:
    /// The string index of an empty cell.
    static constexpr int NOT_IN_PHRASE = -1;

    Square() = default;
    Square(int index, std::string text, int stringIndex)
        : text(std::move(text)), stringIndex(stringIndex), index(index) {}

    void reset(int index, std::string text, int stringIndex) { *this = Square(index, std::move(text), stringIndex); }

    const std::string& getString() const { return text; }
    void setString(std::string text) { this->text = std::move(text); }
    /// The character's position in the phrase, in UTF-16 units, spaces and line feeds included.
    int getStringIndex() const { return stringIndex; }
    void setStringIndex(int stringIndex) { this->stringIndex = stringIndex; }
    /// The cell's number, row by row from 0.
    int getIndex() const { return index; }
    /// Whether the cell holds a character.
    bool isValid() const { return !text.empty(); }

private:
    std::string text;
    int stringIndex = 0;
    int index = 0;
};
