/*
 * Holds the player's profile, lives and bananas, and turns social network results into rewards.
 * Values are loaded from `DBHelper` at construction, and the setters write them back one by one.
 * Changes to the lives go through `setLifes`, which clamps, saves and then tells the listeners.
 * For the social network, `action` remembers what was asked for while a login or share is under
 * way, and `FacebookActionListener` reads it when the outcome arrives, then clears it.
 */
#include "model/User.h"

#include "platform/BuildSettings.h"
#include "services/FacebookHelper.h"
#include "services/FacebookListener.h"
#include "storage/DBHelper.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* FIRST_NAME_KEY = "first-name";
constexpr const char* LAST_NAME_KEY = "last-name";
constexpr const char* USER_ID_KEY = "user-id";
constexpr const char* LIFES_KEY = "lifes";
constexpr const char* FIRST_LOGIN_KEY = "first-login";
constexpr const char* LOGGED_FACEBOOK_KEY = "logged-facebook";
constexpr const char* FIRST_WINNING_KEY = "first-winning";
constexpr const char* BANANAS_KEY = "bananas";
constexpr const char* BIRTH_DATE_KEY = "birth-date";

constexpr int DEFAULT_BANANAS = 50;
constexpr int LIFES_FOR_FIRST_LOGIN = 5;
constexpr int LIFES_FOR_SHARE = 1;
constexpr std::string_view SHORTEST_DATE = "1/1/1970";

// Takes a `long long` so that callers can add or subtract before the limits apply: 3 - 5 gives 0,
// and the largest `int` plus 5 stays the largest `int`.
int asLifes(long long count) {
    return static_cast<int>(std::clamp<long long>(count, 0, std::numeric_limits<int>::max()));
}

} // namespace

/// Turns the outcomes of the social network into lives and a name.
class User::FacebookActionListener : public FacebookListener {
public:
    void onLoginSuccess() override {
        User* user = getInstance();
        // The saved flag makes this reward a one-time one. Clearing the action here also means
        // that the first login never goes on to share, whatever was asked for.
        if (!user->isLoggedFacebook()) {
            user->addLifes(LIFES_FOR_FIRST_LOGIN);
            user->setLoggedFacebook(true);
            user->setAction(USER_ACTION_NONE);
        }
        user->setFirstName(FacebookHelper::getInstance()->getUserFullName());
        user->setUserId(FacebookHelper::getInstance()->getUserId());
        // A share that had to log in first carries on here. The action is cleared after
        // `shareFacebook`, which sets it again.
        if (user->getAction() == USER_ACTION_SHARE) {
            user->shareFacebook();
            user->setAction(USER_ACTION_NONE);
        }
    }

    void onSharingSuccess() override {
        getInstance()->addLifes(LIFES_FOR_SHARE);
        getInstance()->setAction(USER_ACTION_NONE);
    }

    void onLoginFailed() override { getInstance()->setAction(USER_ACTION_NONE); }
    void onSharingFailed() override { getInstance()->setAction(USER_ACTION_NONE); }
};

User* User::getInstance() {
    static User instance;
    return &instance;
}

User::User() : facebookListener(new FacebookActionListener) {
    getDefaultValue();
    // The listener calls `getInstance`, so it must not be called back before this constructor has
    // finished.
    FacebookHelper::getInstance()->addListener(facebookListener);
}

User::~User() {
    FacebookHelper::getInstance()->removeListener(facebookListener, true);
}

void User::getDefaultValue() {
    firstName = DBHelper::getString(FIRST_NAME_KEY, "");
    lastName = DBHelper::getString(LAST_NAME_KEY, "");
    // Assigned directly, since `setLifes` would save and notify during loading. A negative stored
    // count becomes 0.
    lifes = asLifes(DBHelper::getInt(LIFES_KEY, FULL_LIFES));
    firstLogin = DBHelper::getBool(FIRST_LOGIN_KEY, true);
    loggedFacebook = DBHelper::getBool(LOGGED_FACEBOOK_KEY, false);
    firstWinning = DBHelper::getBool(FIRST_WINNING_KEY, true);
    bananas = DBHelper::getInt(BANANAS_KEY, DEFAULT_BANANAS);
    setBirthDate(DBHelper::getString(BIRTH_DATE_KEY, ""));
}

void User::onAccessGame() {
    // The flag is saved only when start-up ends, so a first start that is interrupted counts as
    // the first again next time.
    if (firstLogin) {
        setFirstLogin(false);
    }
}

void User::setLifes(int lifes) {
    this->lifes = asLifes(lifes);
    DBHelper::saveInt(LIFES_KEY, this->lifes);
    // Comes last, so that listeners find the new count both in memory and in storage. They are
    // told even when the count is the same as before.
    notifyLifeChangeToListener();
}

void User::addLifes(int count) {
    setLifes(asLifes(static_cast<long long>(lifes) + count));
}

void User::minusLifes(int count) {
    // With no lives left nothing is saved and no listener is told. Taking more than there are
    // leaves 0.
    if (lifes > 0) {
        setLifes(asLifes(static_cast<long long>(lifes) - count));
    }
}

void User::addLifesForWin(int count) {
    addLifes(count);
    // Writes the stored flag only. `firstWinning` in memory stays as it is, so `isFirstWinning`
    // can still answer true in this run until `setFirstWinning` is called.
    DBHelper::saveBool(FIRST_WINNING_KEY, false);
}

void User::removeLifeChangeListener(LifeChangeListener* listener, bool destroy) {
    const auto found = std::ranges::find(lifeChangeListeners, listener);
    if (found == lifeChangeListeners.end()) {
        return;
    }
    // Erases one entry, so register a listener only once: deleting one that was added twice would
    // leave a dangling pointer in the list.
    lifeChangeListeners.erase(found);
    if (destroy) {
        delete listener;
    }
}

void User::notifyLifeChangeToListener() {
    // A listener may add or remove listeners while it is being told.
    for (LifeChangeListener* listener : std::vector(lifeChangeListeners)) {
        // The loop runs over a copy, in which a listener that was removed meanwhile may already be
        // deleted. One that is added meanwhile hears of the next change.
        if (std::ranges::find(lifeChangeListeners, listener) != lifeChangeListeners.end()) {
            listener->onLifeChanged();
        }
    }
}

void User::autoLoginFacebook() {
    if (loggedFacebook) {
        // Set before the login starts, so that its outcome is not taken for a share.
        action = USER_ACTION_AUTO_LOGIN;
        FacebookHelper::getInstance()->login();
    }
}

void User::loginFacebook() {
    FacebookHelper::getInstance()->login();
    action = USER_ACTION_LOGIN;
}

void User::loginOrShareFacebook() {
    action = loggedFacebook ? USER_ACTION_SHARE : USER_ACTION_LOGIN;
    // `loggedFacebook` says that there was a login at some time, `isLoggedIn` asks about the
    // present. When only the first holds, the login runs with the share action set, and
    // `onLoginSuccess` then shares.
    if (loggedFacebook && FacebookHelper::getInstance()->isLoggedIn()) {
        shareFacebook();
    } else {
        FacebookHelper::getInstance()->login();
    }
}

void User::shareFacebook() {
    action = USER_ACTION_SHARE;
    FacebookHelper::getInstance()->shareSimpleTextLink(SHARE_LINK_URL);
}

void User::setFirstName(const std::string& firstName) {
    this->firstName = firstName;
    DBHelper::saveString(FIRST_NAME_KEY, firstName);
}

void User::setLastName(const std::string& lastName) {
    this->lastName = lastName;
    DBHelper::saveString(LAST_NAME_KEY, lastName);
}

std::string User::getFullName() const {
    return firstName.empty() && lastName.empty() ? "What's your name?" : firstName + ' ' + lastName;
}

void User::setUserId(const std::string& userId) {
    this->userId = userId;
    DBHelper::saveString(USER_ID_KEY, userId);
}

void User::setBananas(int bananas) {
    this->bananas = bananas;
    DBHelper::saveInt(BANANAS_KEY, bananas);
}

void User::setBirthDate(const std::string& text) {
    // Text of fewer than 8 characters cannot be a full date, so it is ignored and the earlier date
    // stays.
    if (text.size() < SHORTEST_DATE.size()) {
        return;
    }
    // Parsing works on a copy of the present date, or on a default one. What is saved is the date
    // as `Date` writes it, not the text that came in.
    Date date = birthDate.value_or(Date());
    date.parseString(text);
    birthDate = date;
    DBHelper::saveString(BIRTH_DATE_KEY, date.toString());
}

std::string User::getBirthDateAsString() const {
    return birthDate ? birthDate->toString() : "dd/mm/yyyy";
}

void User::setFirstLogin(bool firstLogin) {
    this->firstLogin = firstLogin;
    DBHelper::saveBool(FIRST_LOGIN_KEY, firstLogin);
}

void User::setLoggedFacebook(bool loggedFacebook) {
    this->loggedFacebook = loggedFacebook;
    DBHelper::saveBool(LOGGED_FACEBOOK_KEY, loggedFacebook);
}

void User::setFirstWinning(bool firstWinning) {
    this->firstWinning = firstWinning;
    DBHelper::saveBool(FIRST_WINNING_KEY, firstWinning);
}
