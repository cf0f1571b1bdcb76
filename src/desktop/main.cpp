// The host: what the activity is on a phone.
#include "app/Entry.h"
#include "desktop/DataFolder.h"
#include "desktop/JavaSide.h"
#include "desktop/Options.h"
#include "desktop/StopSignals.h"
#include "engine/app/FrameLoop.h"
#include "engine/audio/MixerAudio.h"
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/graphics/Texture.h"

#include <malloc.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace engine;

constexpr const char* ICON = "common/icon.png";
constexpr PixelSize ICON_SIZE{128, 128};
constexpr int LARGE_BLOCK_BYTES = 64 * 1024;

/// The resources lie beside the program's folder, wherever it has been installed.
std::filesystem::path findResources() {
    auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/kovrelandine";
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error("the game's resources are missing from " + folder.string());
    }
    return folder;
}

void showIcon(Window& window) {
    if (const auto icon = Texture::fromFile(FileSystem::get().findFile(ICON))) {
        window.setIcon(icon->load(ICON_SIZE));
    }
}

/// The sound device, for as long as the game runs.
struct SoundDevice {
    SoundDevice() { Audio::install(openMixerAudio()); }
    ~SoundDevice() { Audio::install(nullptr); }
};

int play(const Options& options) {
    // Whatever can refuse to start comes before anything is written.
    const std::filesystem::path resources = findResources();
    Display display;
    const DataFolder dataFolder(options.dataFolder);
    FileSystem::get().setResourceRoot(resources);
    FileSystem::get().setWritablePath(dataFolder.getPath());

    // The Java VM starts on a thread of its own while the slow drivers load.
    JavaSide java(resources / "kovrelandine.jar", dataFolder.getPath());
    display.loadGraphicsDriver();
    const SoundDevice sound;

    JNIEnv* env = java.getEnv();
    startApplication(env, java.getActivity());
    Application& application = *Application::get();
    Window window(options.frameSize, application.getContextAttributes());
    showIcon(window);
    java.reportActivityCreated();

    FrameLoop loop(application, window);
    const StopSignals signals([&loop] { loop.stop(); });
    if (!application.onLaunch()) {
        return EXIT_FAILURE;
    }
    loop.run();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const auto parsed = Options::parse(argc, argv);
        if (const auto* exit = std::get_if<Options::Exit>(&parsed)) {
            return exit->status;
        }
        const auto& options = std::get<Options>(parsed);
        setVerboseLog(options.verbose);
        StopSignals::intercept();
        // A closed pipe or a file-size limit is a failed write, which is reported, and no reason to die.
        std::signal(SIGPIPE, SIG_IGN);
        std::signal(SIGXFSZ, SIG_IGN);
        // Left to itself, malloc learns to keep freed blocks of a picture's size, in every thread that decodes one.
        mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
        return play(options);
    } catch (const std::exception& error) {
        logError("%s", error.what());
        return EXIT_FAILURE;
    }
}
