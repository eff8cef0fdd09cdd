// A test object that freezes game time as soon as it is made (time scale 0).
#pragma once

#include "engine/core/Behaviour.h"

class PluginTest : public eng::Behaviour {
public:
    // Kept from the scene; not read.
    bool showingBanner = false;

protected:
    void OnCreated() override;
};
