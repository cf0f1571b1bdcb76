#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/SpriteMenuItem.h"

class Square;

/// One square of the board. It shows "?" while it is enabled; disabled, it reveals its character or a cross.
class SquareMenuItem : public engine::SpriteMenuItem {
public:
    static SquareMenuItem* create(int index, Square* data);
    void init(int index, Square* data);

    /// Scales the picture and the touch area. The letters keep their font size, or a large board could not be read.
    void shrinkTo(float scale);
    /// Closes the square, and takes over whatever its cell now holds.
    void reset();

    int getIndex() const { return index; }
    void setIndex(int index) { this->index = index; }
    Square* getData() const { return data; }

private:
    void addSprites();
    void updateRevealedLabel();
    void menuitemCallback();

    int index = 0;
    Square* data = nullptr;
    engine::Label* questionLabel = nullptr;
    engine::Label* revealedLabel = nullptr;
};
