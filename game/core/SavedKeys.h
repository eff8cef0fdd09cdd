// The keys the game keeps in the preference store, and the texts it stores under them. Every
// reader and writer goes through these names.
#pragma once

#include <string>

namespace game {

namespace keys {

inline constexpr const char* MatchType = "matchType";
inline constexpr const char* HasPendingCup = "HasPendingCup";
inline constexpr const char* MatchNumber = "matchNumber";
inline constexpr const char* PlayerTeamIndex = "playerTeamIndex";
inline constexpr const char* Message = "message";
inline constexpr const char* Lost = "lost";
inline constexpr const char* JtSounds = "jtsounds";
inline constexpr const char* IsMusicOn = "isMusicOn";
inline constexpr const char* IsSFXOn = "isSFXOn";
inline constexpr const char* StopNotification = "Stopnotification";
inline constexpr const char* NotificationTimerIndex = "Notificationtimerindex";

// Values of "matchType".
inline constexpr const char* ModeQuickMatch = "1_Mode_QuickMatch";
inline constexpr const char* ModeSingleMatch = "2_Mode_SingleMatch";
inline constexpr const char* ModeTournament = "3_Mode_Tournament";

// The cup's end-screen texts.
inline constexpr const char* CupWonMessage = "Congratulation!\nYou won the International Cup.";
inline constexpr const char* CupLostMessage = "Sorry!\nYou loose the International Cup.";

// The cup has seven matches: 1 to 3 in the group, 4 to 7 knock-out; 8 means all were won.
inline constexpr int CupMatches = 7;
inline constexpr int LastGroupMatch = 3;

// Per-match cup keys: "match" + number + suffix, e.g. "match3TeamIndex", "match3score1".
inline std::string CupMatchKey(int match, const char* suffix) { return "match" + std::to_string(match) + suffix; }
inline std::string CupTeamIndex(int match) { return CupMatchKey(match, "TeamIndex"); }
inline std::string CupPlayerScore(int match) { return CupMatchKey(match, "score1"); }
inline std::string CupOpponentScore(int match) { return CupMatchKey(match, "score2"); }

}  // namespace keys

}  // namespace game
