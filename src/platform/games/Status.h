/*
 * Names the operations and results that the game services pass to callbacks; among the results,
 * success is positive and everything else negative.
 */
#pragma once

namespace gpg {

enum class AuthOperation { SignIn = 1, SignOut = 2 };
enum class AuthStatus { SignedIn = 1, NotSignedIn = -1 };
enum class UIStatus { Shown = 1, NotSignedIn = -1, Busy = -2 };

constexpr bool IsSuccess(AuthStatus status) {
    return status == AuthStatus::SignedIn;
}

constexpr bool IsSuccess(UIStatus status) {
    return status == UIStatus::Shown;
}

} // namespace gpg
