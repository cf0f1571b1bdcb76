/*
 * Keeps the player's records in memory and converts them to and from a flat list of text records.
 * Loading replays the file through the same `submit` and `unlock` that serve the game, so the
 * order of scores, their limit and the dropping of repeated achievements hold for whatever the
 * file contains. Those methods report whether anything changed, which lets the caller save only
 * when needed.
 */
#include "platform/games/PlayerRecords.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace platform {
namespace {

// The whole text must be a number that fits the type: "120" passes, while "120x", an empty text
// and an overflowing value fail.
template <class Number>
bool parseNumber(const std::string& text, Number& number) {
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end;
}

std::optional<PlayerRecords::Score> scoreOf(const Parameters& record) {
    PlayerRecords::Score score;
    const bool valid = record.contains("leaderboard") && parseNumber(valueOf(record, "points"), score.points) &&
                       parseNumber(valueOf(record, "time"), score.time);
    return valid ? std::optional(score) : std::nullopt;
}

// A record of its own, so that the files from before it was kept read the same.
constexpr const char* PLAYER = "player";
constexpr const char* SIGNED_OUT = "signed out";

bool isSignedOutRecord(const Parameters& record) {
    return record.size() == 1 && valueOf(record, PLAYER) == SIGNED_OUT;
}

bool isValid(const Parameters& record) {
    // Accepts exactly the three kinds that `load` tells apart; a new kind must be added in both
    // places.
    return record.contains("achievement") || scoreOf(record) || isSignedOutRecord(record);
}

} // namespace

PlayerRecords PlayerRecords::load(RecordFile& file) {
    PlayerRecords loaded;
    for (const Parameters& record : file.load(isValid)) {
        // Scores are tried first, so a record with both a valid score and an achievement counts as
        // a score. The last branch uses `at` and relies on `isValid` having let through nothing
        // but achievements by then.
        if (const std::optional<Score> score = scoreOf(record)) {
            loaded.submit(record.at("leaderboard"), *score);
        } else if (isSignedOutRecord(record)) {
            loaded.signedOut = true;
        } else {
            loaded.unlock(record.at("achievement"));
        }
    }
    return loaded;
}

void PlayerRecords::save(const RecordFile& file) const {
    RecordFile::Records records;
    // Only the signed-out state is written; without this record, loading leaves the flag false.
    if (signedOut) {
        records.push_back({{PLAYER, SIGNED_OUT}});
    }
    for (const std::string& achievement : achievements) {
        records.push_back({{"achievement", achievement}});
    }
    for (const auto& [leaderboard, scores] : leaderboards) {
        for (const Score& score : scores) {
            // Scores are written best first and equal ones in their kept order, so replaying them
            // gives the same list.
            records.push_back({{"leaderboard", leaderboard},
                               {"points", std::to_string(score.points)},
                               {"time", std::to_string(score.time)}});
        }
    }
    file.save(records);
}

bool PlayerRecords::submit(const std::string& leaderboard, Score score) {
    std::vector<Score>& scores = leaderboards[leaderboard];
    // Finds the first score that is lower than the new one. With 90, 70, 70, 50 a new 70 goes to
    // index 3, behind its equals, so the earlier score keeps its rank.
    const auto place = std::ranges::upper_bound(scores, score.points, std::greater(), &Score::points);
    // A full list turns away a score that is no better than its last, equal ones included; a
    // shorter list takes it at the end.
    if (place == scores.end() && scores.size() == SCORES_KEPT) {
        return false;
    }
    scores.insert(place, score);
    // Inserting into a full list makes six, and this drops the lowest.
    scores.resize(std::min(scores.size(), SCORES_KEPT));
    return true;
}

std::vector<PlayerRecords::Score> PlayerRecords::getScores(const std::string& leaderboard) const {
    // `find` rather than `[]`, so that asking for an unknown leaderboard adds no empty entry.
    const auto found = leaderboards.find(leaderboard);
    return found == leaderboards.end() ? std::vector<Score>() : found->second;
}

} // namespace platform
