/*
 * Carries the look of the game screen as plain data and loads nothing itself. No setter checks its
 * value or touches another field, so they can be called in any order, and whoever fills a theme
 * must set each value that the screen will use.
 */
#pragma once

#include "engine/base/Color.h"

#include <string>

/// One theme of the game screen: the paths of its pictures, and its colours.
class MainGameResource {
public:
    // The reference points into this object: it shows the new path after the next set, and it must
    // not outlive the theme.
    const std::string& getBackground() const { return background; }
    // Taken by value and moved in, so a temporary costs no copy of the text. The other path
    // setters work the same way.
    void setBackground(std::string path) { background = std::move(path); }
    const std::string& getSquareNormal() const { return squareNormal; }
    void setSquareNormal(std::string path) { squareNormal = std::move(path); }
    const std::string& getSquareActive() const { return squareActive; }
    void setSquareActive(std::string path) { squareActive = std::move(path); }
    const std::string& getSquareDisable() const { return squareDisable; }
    void setSquareDisable(std::string path) { squareDisable = std::move(path); }
    const std::string& getTopBg() const { return topBg; }
    void setTopBg(std::string path) { topBg = std::move(path); }
    const std::string& getTopTree1() const { return topTree1; }
    void setTopTree1(std::string path) { topTree1 = std::move(path); }
    const std::string& getTopTree2() const { return topTree2; }
    void setTopTree2(std::string path) { topTree2 = std::move(path); }
    const std::string& getBottomBg() const { return bottomBg; }
    void setBottomBg(std::string path) { bottomBg = std::move(path); }
    const std::string& getTreeBottom() const { return treeBottom; }
    void setTreeBottom(std::string path) { treeBottom = std::move(path); }

    // The outline is an Rgba, while the three colours below it are Rgb.
    engine::Rgba getTextOutlineColor() const { return textOutlineColor; }
    void setTextOutlineColor(engine::Rgba color) { textOutlineColor = color; }
    engine::Rgb getTextColor() const { return textColor; }
    void setTextColor(engine::Rgb color) { textColor = color; }
    engine::Rgb getCharColor() const { return charColor; }
    void setCharColor(engine::Rgb color) { charColor = color; }
    engine::Rgb getQuestionColor() const { return questionColor; }
    void setQuestionColor(engine::Rgb color) { questionColor = color; }

private:
    // Like the other paths, empty until its setter has run.
    std::string background;
    std::string squareNormal;
    std::string squareActive;
    std::string squareDisable;
    std::string topBg;
    std::string topTree1;
    std::string topTree2;
    std::string bottomBg;
    std::string treeBottom;
    engine::Rgba textOutlineColor;
    engine::Rgb textColor;
    engine::Rgb charColor;
    engine::Rgb questionColor;
};
