// The cup's groups screen, shown once before a new cup's bracket.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class GroupsSceneHandler : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<GroupsSceneHandler> type);
    // Process-wide: the handler last created.
    static eng::Ref<GroupsSceneHandler> Instance;

    // Both only in cup mode: back to the user's team, on to the bracket.
    void BackBtnClick();
    void NextBtnClick();

protected:
    void OnCreated() override;
};

}  // namespace game
