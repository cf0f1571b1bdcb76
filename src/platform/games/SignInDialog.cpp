/*
 * Fills a question page with two lines of question and a smaller note. The answer is not kept
 * here; it reaches the opener as the outcome passed to its callback.
 */
#include "platform/games/SignInDialog.h"

namespace platform {
namespace {

constexpr float QUESTION_Y = 169;
constexpr float QUESTION_SIZE = 15;
// Puts the second line at 169 - 19 = 150, clear of the note at 129.
constexpr float LINE = 19;
constexpr float STATE_Y = 129;
constexpr float STATE_SIZE = 11;

} // namespace

SignInDialog::SignInDialog() {
    buildQuestion("Sign in", "Sign in");
    const TextStyle question{Face::Display, QUESTION_SIZE, GOLD, true};
    addText("Keep your achievements", question, middle(QUESTION_Y));
    addText("and best scores?", question, middle(QUESTION_Y - LINE));
    addText("While you are signed out, none are kept.", {Face::Display, STATE_SIZE, CREAM, true}, middle(STATE_Y));
}

} // namespace platform
