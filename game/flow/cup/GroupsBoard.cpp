// Building the groups picture from the team list.
#include "game/flow/cup/GroupsBoard.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Interface.h"
#include "game/flow/TeamLists.h"
#include "game/flow/art/ScreenArt.h"
#include "game/flow/selection/TeamSelectionController.h"

namespace game {

namespace {
// Builds the whole picture once, when the object is created, by walking the team list in order:
// team index / 4 is the group and index % 4 the row inside it. Each group becomes a panel object
// with a title, four flags and four names as its children. Nothing is updated afterwards, so a
// later change of the picked team does not move the highlight.
constexpr int Groups = 8;
constexpr int PerGroup = 4;
constexpr int Columns = 4;
constexpr float ColumnStep = 308;
// Panels are 16 narrower and 16 lower than the column and row steps, which leaves that much gap
// between neighbours.
constexpr float PanelWidth = 292;
constexpr float PanelHeight = 224;
constexpr float FirstRowY = -100;
constexpr float RowStep = 240;
constexpr float LineStep = 42;

// The anchor is the centre, so offsets may be negative. Panels use layer 1 and their contents
// layer 2.
template <class T>
T& Element(eng::GameObject& parent, const char* name, eng::Vec2 offset, eng::Vec2 size, int layer) {
    eng::GameObject& o = parent.GetWorld().CreateObject(name, &parent);
    T& e = o.AddComponent<T>();
    e.anchor = {0.5f, 0.5f};
    e.offset = offset;
    e.size = size;
    e.layer = layer;
    return e;
}
}  // namespace

void GroupsBoard::OnCreated() {
    const std::vector<std::string> names = Names();
    const std::vector<std::string> flags = FlagSprites();
    // A result of 32 or more lies outside the eight groups, so no panel or name would be
    // highlighted.
    const int user = Wrap(TeamSelectionController::teamIndex, Count());

    for (int g = 0; g < Groups; ++g) {
        // Subtracting 1.5 centres the four columns: x runs -462, -154, 154, 462. Group 5 (F) has
        // column 1 and row 1, so it sits at (-154, 140).
        const float cx = (static_cast<float>(g % Columns) - 1.5f) * ColumnStep;
        const float cy = FirstRowY + static_cast<float>(g / Columns) * RowStep;
        const bool usersGroup = user / PerGroup == g;

        auto& panel = Element<eng::UIImage>(Owner(), "Group", {cx, cy}, {PanelWidth, PanelHeight}, 1);
        panel.sprite = art::Panel;
        panel.color = usersGroup ? eng::Color{0.1f, 0.22f, 0.4f, 0.85f} : eng::Color{0.02f, 0.06f, 0.1f, 0.7f};

        auto& title = Element<eng::UIText>(panel.Owner(), "Title", {cx, cy - 86}, {PanelWidth - 20, 40}, 2);
        title.text = std::string("Group ") + static_cast<char>('A' + g);
        title.fontSize = 28;
        title.bold = true;
        if (usersGroup) title.color = highlightColor;

        for (int k = 0; k < PerGroup; ++k) {
            const int team = g * PerGroup + k;
            // The children's offsets include cx and cy just as the panel's does. Rows fall at cy -
            // 42, cy, cy + 42 and cy + 84.
            const float y = cy - 42 + static_cast<float>(k) * LineStep;
            auto& flag = Element<eng::UIImage>(panel.Owner(), "Flag", {cx - 104, y}, {54, 36}, 2);
            flag.sprite = At(flags, team);
            auto& name = Element<eng::UIText>(panel.Owner(), "Name", {cx + 30, y}, {200, 40}, 2);
            name.text = At(names, team);
            name.fontSize = 24;
            name.align = eng::TextAlign::MiddleLeft;
            if (team == user) {
                name.color = highlightColor;
                name.bold = true;
            }
        }
    }
}

void GroupsBoard::Describe(eng::TypeBuilder<GroupsBoard> type) {
    type.Field("highlightColor", &GroupsBoard::highlightColor);
}

}  // namespace game
