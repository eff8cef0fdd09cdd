// The match clock of the score bar, as minutes and seconds ("01:05", "12:34"). It follows the
// clock only during open play; while play is stopped it keeps its last text, so until a half's
// play first opens it shows what the scene gave it.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class TimeFieldController : public eng::Behaviour {
public:
    // `gameTime` in match seconds.
    static std::string TimeText(int gameTime);

protected:
    void OnFrame() override;
};

}  // namespace game
