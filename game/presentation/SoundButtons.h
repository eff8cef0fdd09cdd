// Two older clickable objects that flip the sound switches when the user presses on them.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

class MusicButton : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<MusicButton> type);
    // Kept from the scene; the button does not draw them.
    std::string onTexture;
    std::string offTexture;

protected:
    void OnPressed() override;
};

class SFXButton : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<SFXButton> type);
    std::string onTexture;
    std::string offTexture;

protected:
    void OnPressed() override;
};
