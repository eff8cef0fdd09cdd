// Leaving the match through the full-time dialog or the pause panel's Menu button: the match's
// switches are cleared, sound and time come back, and the next screen is chosen from the mode
// and the cup's progress.
#pragma once

#include <string>

namespace game {

// The scene to leave to. `matchNumber` is the saved number of the cup's next match (8 once the
// final is won); `isQuickMatch` is a quick or single match; `scene` is the one being left.
// The final itself (7) leaves to the main menu.
std::string LeaveTarget(bool isQuickMatch, int matchNumber, const std::string& scene);

// Runs the leave steps and asks for the next scene, which loads at the end of the frame.
void LeaveMatch();

}  // namespace game
