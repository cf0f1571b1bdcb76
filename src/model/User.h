#pragma once

#include "model/Date.h"
#include "model/LifeChangeListener.h"

#include <optional>
#include <string>
#include <vector>

class FacebookListener;

/// What the player is waiting for from the social network.
enum UserAction { USER_ACTION_NONE, USER_ACTION_LOGIN, USER_ACTION_SHARE, USER_ACTION_AUTO_LOGIN };

/// The screen that the player is on.
enum UserLocation { USER_LOCATION_LOADING = 1, USER_LOCATION_HOME, USER_LOCATION_MAP, USER_LOCATION_MAIN_GAME };

/// The one player of this device: profile, lives and the rewards of the social network. Setters save at once.
class User {
public:
    /// What a new player has, and what waiting brings back. Rewards can go beyond it.
    static constexpr int FULL_LIFES = 5;

    static User* getInstance();
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    /// Start-up has finished.
    void onAccessGame();

    int getLifes() const { return lifes; }
    int getTotalLifes() const { return lifes; }
    /// Saves the lives, never fewer than 0, and tells the listeners.
    void setLifes(int lifes);
    void addLifes(int count);
    void minusLifes(int count);
    /// Adds the lives of a win. After the first win, no later run of the game takes another for the first, even if this
    /// one ends before `setFirstWinning`.
    void addLifesForWin(int count);

    void addLifeChangeListener(LifeChangeListener* listener) { lifeChangeListeners.push_back(listener); }
    /// With `destroy`, a listener that was registered is deleted.
    void removeLifeChangeListener(LifeChangeListener* listener, bool destroy);
    void notifyLifeChangeToListener();

    void autoLoginFacebook();
    void loginFacebook();
    /// The way to more lives: the first login, and after that a share.
    void loginOrShareFacebook();
    void shareFacebook();

    const std::string& getFirstName() const { return firstName; }
    void setFirstName(const std::string& firstName);
    const std::string& getLastName() const { return lastName; }
    void setLastName(const std::string& lastName);
    /// Asks for the name when there is none.
    std::string getFullName() const;
    const std::string& getUserId() const { return userId; }
    void setUserId(const std::string& userId);
    int getBananas() const { return bananas; }
    void setBananas(int bananas);
    /// Null when there is none.
    const Date* getBirthDate() const { return birthDate ? &*birthDate : nullptr; }
    void setBirthDate(const std::string& text);
    std::string getBirthDateAsString() const;

    UserAction getAction() const { return action; }
    void setAction(UserAction action) { this->action = action; }
    UserLocation getLocation() const { return location; }
    void setLocation(UserLocation location) { this->location = location; }

    /// The game's first start has not finished yet.
    bool isFirstLogin() const { return firstLogin; }
    void setFirstLogin(bool firstLogin);
    /// The player has logged in to the social network at least once.
    bool isLoggedFacebook() const { return loggedFacebook; }
    void setLoggedFacebook(bool loggedFacebook);
    /// The first win is still to come, or has not been settled yet.
    bool isFirstWinning() const { return firstWinning; }
    void setFirstWinning(bool firstWinning);

private:
    class FacebookActionListener;

    User();
    ~User();

    void getDefaultValue();

    std::string firstName;
    std::string lastName;
    std::string userId;
    UserAction action = USER_ACTION_NONE;
    UserLocation location = USER_LOCATION_LOADING;
    int lifes = 0;
    int bananas = 0;
    std::optional<Date> birthDate;
    bool firstLogin = true;
    bool loggedFacebook = false;
    bool firstWinning = true;
    /// `FacebookHelper` deletes it when it is removed.
    FacebookListener* facebookListener;
    std::vector<LifeChangeListener*> lifeChangeListeners;
};
