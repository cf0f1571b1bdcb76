#pragma once

#include <memory>
#include <string>

/// One value of a table. It has a slot for every type; its column says which one is meant.
class SqlCell {
public:
    SqlCell() = default;
    explicit SqlCell(std::string text) : textValue(std::move(text)) {}
    /// Without this, a string literal would choose the boolean slot.
    explicit SqlCell(const char* text) : textValue(text) {}
    explicit SqlCell(int integer) : integerValue(integer) {}
    explicit SqlCell(float real) : realValue(real) {}
    explicit SqlCell(bool boolean) : booleanValue(boolean) {}

    std::unique_ptr<SqlCell> clone() const { return std::make_unique<SqlCell>(*this); }
    std::string toString() const;

    const std::string& getTextValue() const { return textValue; }
    void setTextValue(std::string value) { textValue = std::move(value); }
    int getIntegerValue() const { return integerValue; }
    void setIntegerValue(int value) { integerValue = value; }
    bool getBooleanValue() const { return booleanValue; }
    void setBooleanValue(bool value) { booleanValue = value; }
    float getRealValue() const { return realValue; }
    void setRealValue(float value) { realValue = value; }

private:
    std::string textValue;
    int integerValue = 0;
    bool booleanValue = false;
    float realValue = 0;
};
