#pragma once

#include <sys/mman.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>

/// The three endurance runs. Each throws when it finds a fault, and is repeatable from its seed.
/// The game's singletons last as long as a process, so every start of the game is a child process.
struct StressRun {
    int count = 0;
    unsigned seed = 1;
    /// Scratch space.
    std::filesystem::path folder;
};

void playAtRandom(const StressRun& run);
void killWhileSaving(const StressRun& run);
void damageTheFiles(const StressRun& run);

void require(bool condition, const std::string& otherwise);

/// Runs `work` in a child process, which fails if `work` throws, leaks or hangs.
pid_t startChild(const std::function<void()>& work);
bool childSucceeds(pid_t child);
/// Runs `work` for 0 to `count` - 1, each in a child, several at once. Throws with the numbers that failed.
void runChildren(int count, const std::function<void(int)>& work);

/// A value that parent and children all see. It lasts as long as the process.
template <class T>
T& makeShared() {
    return *new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T{};
}

class Dice {
public:
    Dice(unsigned seed, int round) {
        std::seed_seq seeds{seed, static_cast<unsigned>(round)};
        generator.seed(seeds);
    }

    int below(std::size_t limit) { return static_cast<int>(generator() % limit); }
    float upTo(float limit) { return std::uniform_real_distribution<float>(0, limit)(generator); }
    bool oneIn(int times) { return below(times) == 0; }
    const auto& oneOf(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 generator;
};
