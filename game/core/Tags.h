// Tags and object names that the game's rules compare, exactly as the scenes spell them.
#pragma once

namespace game {

namespace tags {
// The rules find and compare objects by these exact texts, so a value changed here must change in
// the scenes too. Tags, object names and scene names are separate sets, and the same text may
// appear in more than one.
inline constexpr const char* Ball = "TheSoccerBall";
inline constexpr const char* Player = "Player";
inline constexpr const char* AIStriker = "AIStriker";
// The doubled "i" is part of the value; respelling it here alone would break the match.
inline constexpr const char* AIMidfielder = "AIMidfiielder";
inline constexpr const char* AIDefender = "AIDefender";
// A holder with this tag keeps the ball through a stoppage, but cannot take one already held.
inline constexpr const char* Hand = "Hand";
inline constexpr const char* ComputerPlayer = "ComputerPlayer";
inline constexpr const char* NetBall = "Ball";
}  // namespace tags

namespace names {
// BallScript gives its object this name on creation.
inline constexpr const char* Ball = "Ball";
inline constexpr const char* MainCamera = "Main Camera";
inline constexpr const char* Highlight = "Highlight";
inline constexpr const char* GameGUI = "GameGUI";
inline constexpr const char* QuitDialog = "QuitDialog";
inline constexpr const char* Joystick = "UJoyStick";
}  // namespace names

namespace scenes {
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* MatchScene = "MatchScene";
inline constexpr const char* KickOffScene = "KickOffScene";
inline constexpr const char* MatchesScene = "MatchesScene";
inline constexpr const char* FinalCeleberation = "FinalCeleberation";
inline constexpr const char* GameSelectionScene = "GameSelectionScene";
inline constexpr const char* SplashScene = "SplashScene";
}  // namespace scenes

}  // namespace game
