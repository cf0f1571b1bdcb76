/*
 * Lays the characters of the phrase out on the squares and judges each tap. A tap enters through
 * update, which starts the game if needed, extends or empties the run, and then looks for a win.
 * The board works on its own copy of the phrase and the sizes, taken from the current game when it
 * is built, while the length of the winning run is asked of the game each time.
 */
#include "model/Board.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "model/GameManager.h"
#include "model/Placement.h"

using vek::StringUtil;

namespace {

bool getsSquare(char32_t character) {
    // The width is tested first, because a character of two units would be cut off by the cast.
    return engine::utf16UnitsOf(character) > 1 || StringUtil::isValidCharacter(static_cast<char16_t>(character));
}

} // namespace

// Members are initialised in the order of their declaration, so game must stay declared before the
// three that are read through it.
Board::Board()
    : game(GameManager::getInstance()->getGame()), row(game->getRow()), column(game->getColumn()),
      phrase(game->getString()) {
    init();
    // Needs the squares that init has made, since squareAt throws for an index that does not
    // exist.
    prepare();
}

void Board::reset() {
    // With null here the next tap counts as the first again, and update restarts the game.
    selected = nullptr;
    corrects.clear();
    for (const auto& square : squares) {
        square->reset(square->getIndex(), "", Square::NOT_IN_PHRASE);
    }
    prepare();
}

void Board::update(Square* square) {
    // Must come before change, which sets the selected square. startGame also zeroes the tap
    // count, so the first tap has to be counted after it.
    checkStartGame();
    change(square);
    checkFinishGame();
}

bool Board::isFinish() const {
    return std::ssize(corrects) == numberOfCorrectSquares();
}

bool Board::isBeforeCorrect() const {
    return corrects.empty() || beforeSelected == nullptr || beforeSelected->isValid();
}

std::vector<Square*> Board::getSquares() const {
    std::vector<Square*> borrowed;
    borrowed.reserve(squares.size());
    for (const auto& square : squares) {
        borrowed.push_back(square.get());
    }
    return borrowed;
}

std::string Board::getRequiredString() const {
    std::u32string characters = engine::toUtf32(phrase);
    std::erase_if(characters, [](char32_t character) { return !getsSquare(character); });
    return engine::toUtf8(characters);
}

void Board::init() {
    for (int index = 0; index < row * column; ++index) {
        squares.push_back(std::make_unique<Square>(index, "", Square::NOT_IN_PHRASE));
    }
}

void Board::prepare() {
    Placement placement(row, column);
    int position = 0;
    for (const char32_t character : engine::toUtf32(phrase)) {
        // A character of two units counts twice, so it gets two squares. Half of it cannot be drawn: both show it
        // whole.
        for (int unit = 0; unit < engine::utf16UnitsOf(character); ++unit, ++position) {
            if (getsSquare(character)) {
                Square* square = squareAt(placement.takeCell());
                square->setString(StringUtil::unicodeToUTF8(character));
                // The position also moves on over characters without a square: in "A B" the B gets
                // 2, not 1.
                square->setStringIndex(position);
            }
        }
    }
    engine::log("================ Done! ==================");
}

void Board::checkStartGame() const {
    if (isFistSelected()) {
        GameManager::getInstance()->startGame();
    }
}

void Board::change(Square* square) {
    GameManager::getInstance()->addTabCount();
    beforeSelected = selected;
    selected = square;
    if (square->isValid()) {
        corrects.push_back(square);
    } else {
        corrects.clear();
    }
}

void Board::checkFinishGame() const {
    if (isFinish()) {
        GameManager::getInstance()->finishGame(true);
    }
}
