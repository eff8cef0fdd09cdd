// A stand's crowd: whenever its clip has run out, it picks another of the six crowd clips at
// random (possibly the same one again) and plays it. A crowd clip played on the stand from
// elsewhere is followed until it runs out.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class AudienceScript : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<AudienceScript> type);
    static constexpr std::array<const char*, 6> Clips{"idle",        "applause",     "applause2",
                                                      "celebration", "celebration2", "celebration3"};

    // The clip the crowd plays now.
    std::string currentAnimation = "idle";

protected:
    void OnFrame() override;
};

}  // namespace game
