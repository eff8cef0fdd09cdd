// The cup's groups screen, shown once before a new cup's bracket.
#pragma once

#include "engine/core/Behaviour.h"

class GroupsSceneHandler : public eng::Behaviour {
public:
    // Process-wide: the handler last created.
    static eng::Ref<GroupsSceneHandler> Instance;

    // Both only in cup mode: back to the user's team, on to the bracket.
    void BackBtnClick();
    void NextBtnClick();

protected:
    void OnCreated() override;
};
