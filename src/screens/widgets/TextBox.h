#pragma once

#include "engine/widgets/EditBox.h"

#include <string>

/// A line of text entry that remembers what its owner last accepted, so that an edit can be taken back.
/// Its position is the middle of its left edge.
class TextBox : public engine::EditBox {
public:
    static TextBox* create(engine::Size size);
    void init(engine::Size size);

    const std::string& getBeforeText() const { return beforeText; }
    void setBeforeText(std::string beforeText) { this->beforeText = std::move(beforeText); }

private:
    std::string beforeText;
};
