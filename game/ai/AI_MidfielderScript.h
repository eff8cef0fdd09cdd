// A computer midfielder: the striker's twin with a chase zone across the middle, a shorter
// shooting range, a harder pass and a higher shot. At a throw-in or corner it switches itself off
// and hands over to the restart component on its own object.
#pragma once

#include <vector>

#include "game/ai/AiRole.h"

namespace game {

class AI_MidfielderScript : public AiRole {
public:
    AI_MidfielderScript();

    // The restart components on the same object, by their scene names; each switches the
    // midfielder back on when its restart is over.
    static constexpr const char* ThrowInHandler = "OpponentFoulHandler";
    static constexpr const char* CornerHandler = "OCornerKickHandler";

    // Every midfielder of the scene (this one included) in the scene's order, which settles ties.
    std::vector<eng::Ref<eng::GameObject>> midfielders;

    // Process-wide support slots of the midfielders (separate from the strikers'), taken in
    // set-up order and never handed back.
    static inline bool Position1Available = true;
    static inline bool Position2Available = true;
    static inline bool Position3Available = true;
    static inline bool Position4Available = true;

protected:
    // The restart component on this object takes over. Re-enabling this script while the flag
    // stays set only switches it off again on its next frame.
    void OnRestart() override;

private:
    // Switches this script off and the named restart component on (if the object has it).
    void HandOver(const char* handler);
};

}  // namespace game
