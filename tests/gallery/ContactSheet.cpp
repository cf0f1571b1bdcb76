// Plays through every screen and popup on one frame size, and saves them side by side for a person to look at.
#include "engine/graphics/Texture.h"
#include "engine/widgets/ToggleMenuItem.h"
#include "platform/games/OfflineGameServices.h"
#include "platform/games/RecordsDialog.h"
#include "platform/social/LoginDialog.h"
#include "platform/social/ShareDialog.h"
#include "resources/Defines.h"
#include "screens/popups/FinishPopup.h"
#include "screens/popups/SmallPopup.h"
#include "screens/scenes/MapPointSprite.h"
#include "screens/scenes/SquareMenuItem.h"
#include "support/GameDriver.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

using namespace engine;

namespace {

constexpr int COLUMNS = 7;
// An upper limit: narrower shots keep their own width.
constexpr int TILE_WIDTH = 320;
constexpr int GAP = 8;

// Drives one game through a fixed route, and each stop adds a shot to the tiles that the sheet is
// made from. The visits depend on where the one before them ended and on what it changed, such as
// the login made on the home screen, so their order has to stay.
class Tour {
public:
    /// Each shot is also saved whole in `folder`.
    Tour(Size frame, std::filesystem::path folder)
        : game({.frameSize = frame, .checkpoint = 25, .lives = 4}), folder(std::move(folder)) {
        // The parameter of the same name has been moved from by now, so the member must be named
        // through this.
        create_directories(this->folder);
        // So that the game services' screen shows the buttons that the program gives it.
        platform::OfflineGameServices::setRequestHandler([](platform::PlayerRequest /*request*/) {});
    }

    void run() {
        visitHome();
        visitCheckpoints();
        visitCustomGame();
    }

    // Needs at least one shot, so it comes after run. All tiles share the size of the first, as
    // they come from one frame.
    Image sheet() const {
        const PixelSize tile = tiles.front().size;
        // Rounds up: 21 tiles give 27 / 7 = 3 rows, and a 22nd would start a fourth.
        const int rows = (static_cast<int>(tiles.size()) + COLUMNS - 1) / COLUMNS;
        Image sheet({COLUMNS * (tile.width + GAP), rows * (tile.height + GAP)});
        // Loud, so that a gap in a screen's background shows.
        std::ranges::fill(sheet.pixels, Rgba{255, 0, 255, 255});
        for (int i = 0; i < std::ssize(tiles); ++i) {
            for (int y = 0; y < tile.height; ++y) {
                // Copies one line of pixels. With tiles 320 wide, tile 8 goes to column 1 of row
                // 1, so its lines start at x = 328.
                std::copy_n(&tiles[i].at(0, y), tile.width,
                            &sheet.at(i % COLUMNS * (tile.width + GAP), i / COLUMNS * (tile.height + GAP) + y));
            }
        }
        return sheet;
    }

private:
    // The name becomes the file name, so it has to be unique within the tour.
    void shoot(const std::string& name) {
        const Image shot = game.screenshot();
        shot.save(folder / (name + ".png"));
        const int width = std::min(TILE_WIDTH, shot.size.width);
        // Multiplies before dividing, since 320 / 640 alone would be 0 in whole numbers. A shot of
        // 640 by 960 becomes 320 by 480.
        tiles.push_back(Texture::fromImage(shot)->load({width, shot.size.height * width / shot.size.width}));
    }

    void open(const std::string& popOut, const std::string& item) {
        game.tap(popOut);
        game.tap(item);
    }

    // The popups of this tour share one picture for their close buttons, so this serves them all.
    void close() { game.tap(id.smallClose); }

    void openSomeSquares() {
        game.tap(GameDriver::emptySquares().back());
        const auto squares = GameDriver::characterSquares();
        // Leaves about a third unopened, so that the board is not won yet: of 31 characters, 62 /
        // 3 = 20 are tapped.
        std::for_each_n(squares.begin(), squares.size() * 2 / 3, [this](const Node* square) { game.tap(square); });
        game.wait(3);
    }

    void waitForResult() {
        game.waitForPopup<FinishPopup>();
        // Gives the stars and counters time to come to rest before the shot.
        game.wait(1.5);
    }

    void visitHome() {
        game.waitForHome();
        shoot("home");
        game.tap(id.homeSettings);
        shoot("home-settings");
        game.tap(id.homeInfo);
        shoot("home-info");
        game.tap(id.homeHiddenStory);
        shoot("story");
        close();
        open(id.homeInfo, id.homeProfile);
        shoot("profile");
        game.tap(id.profileCart);
        shoot("store-alert");
        close();
        game.tap(id.profileFacebookLogin);
        // Typed ahead of the login, so that the shot shows the field filled in.
        game.type("Ada Lovelace");
        shoot("login");
        game.logIn("");
        shoot("login-reward");
        // The first closes the reward, the second the profile beneath it.
        close();
        close();
        game.hitBack();
        game.waitForPopup<SmallPopup>();
        shoot("quit");
        close();
    }

    void visitCheckpoints() {
        game.goToMap();
        game.tap(id.homeInfo);
        shoot("map-north");
        game.openCheckpoint(25);
        openSomeSquares();
        shoot("snow-board");
        game.winBoard();
        waitForResult();
        shoot("win");
        // The player has been logged in since the home screen, so this opens the share dialog and
        // not the login.
        game.tap(id.finishShareFacebook);
        shoot("share");
        game.post();
        close();
        game.tap(id.finishNext);
        game.waitForMap();
        open(id.homeInfo, id.homeLeaderBoard);
        game.waitForPopup<platform::RecordsDialog>();
        shoot("leaderboard");
        game.cancelDialog();

        game.openCheckpoint(12);
        openSomeSquares();
        shoot("land-board");
        game.hitBack();
        game.waitForMap();
        shoot("map-south");
        game.openCheckpoint(1);
        game.loseBoard();
        // Long enough for the end of time to show, but short of the result, which is awaited after
        // the shot.
        game.wait(1.5);
        shoot("time-up");
        waitForResult();
        shoot("loss");
        close();
    }

    // Starts on the board that the lost game left. There, with a life in hand, accepting custom
    // mode asks for a phrase; from the map it would lead home.
    void visitCustomGame() {
        open(id.homeSettings, id.homeSetting);
        Node* customMode = GameDriver::findAll<ToggleMenuItem>().back();
        // On and off again: the mode is unchanged, but switching back brings up the note about
        // story mode for the shot.
        for (int taps = 0; taps < 2; ++taps) {
            game.tap(customMode);
        }
        shoot("settings");
        game.tap(customMode);
        game.tap(id.settingAccept);
        game.type("Moon");
        shoot("custom-game");
        game.tap(id.customPlay);
        // Short enough to catch the loading screen before the board replaces it.
        game.wait(0.5);
        shoot("loading");
    }

    const Id& id = Defines::id;
    GameDriver game;
    std::filesystem::path folder;
    std::vector<Image> tiles;
};

} // namespace

int main(int argc, char** argv) {
    Size frame;
    if (argc != 3 || std::sscanf(argv[1], "%fx%f", &frame.width, &frame.height) != 2) {
        std::cerr << "usage: contact_sheet WxH FOLDER\n";
        return EXIT_FAILURE;
    }
    // The frame as typed names both results: 640x960 and out give the shots in out/640x960 and the
    // sheet beside them as out/640x960.png.
    const std::filesystem::path name = std::filesystem::path(argv[2]) / argv[1];
    Tour tour(frame, name);
    tour.run();
    return tour.sheet().save(name.string() + ".png") ? EXIT_SUCCESS : EXIT_FAILURE;
}
