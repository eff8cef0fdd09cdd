// The bracket: the draw, the saved cup, its flags and the next opponent.
#include "game/flow/cup/MatchesSceneController.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"
#include "game/core/SavedKeys.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/TeamLists.h"
#include "game/flow/selection/TeamSelectionController.h"
#include "game/flow/selection/TeamSelectionController2.h"

namespace game {

using eng::Prefs;

namespace {
using Self = MatchesSceneController;
constexpr std::array<int Self::*, keys::CupMatches> TeamFields{
    &Self::match1TeamIndex, &Self::match2TeamIndex, &Self::match3TeamIndex, &Self::match4TeamIndex,
    &Self::match5TeamIndex, &Self::match6TeamIndex, &Self::match7TeamIndex};
constexpr std::array<int Self::*, keys::CupMatches> PlayerScoreFields{
    &Self::match1score1, &Self::match2score1, &Self::match3score1, &Self::match4score1,
    &Self::match5score1, &Self::match6score1, &Self::match7score1};
constexpr std::array<int Self::*, keys::CupMatches> OpponentScoreFields{
    &Self::match1score2, &Self::match2score2, &Self::match3score2, &Self::match4score2,
    &Self::match5score2, &Self::match6score2, &Self::match7score2};
constexpr std::array<eng::Ref<eng::GameObject> Self::*, keys::CupMatches> FlagFields{
    &Self::flag1, &Self::flag2, &Self::flag3, &Self::flag4, &Self::flag5, &Self::flag6, &Self::flag7};

// The cup is played by the 32 teams of the list in eight groups of four.
constexpr int CupTeams = 32;
constexpr int GroupSize = 4;
constexpr int HalfOfList = CupTeams / 2;
}  // namespace

bool MatchesSceneController::HasPendingCup() { return Prefs::GetInt(keys::HasPendingCup) == 1; }

int& MatchesSceneController::TeamIndexOf(int n) { return this->*TeamFields[static_cast<size_t>(n - 1)]; }

int MatchesSceneController::CurrentMatchIndex() const {
    if (matchNumber < 1 || matchNumber > keys::CupMatches) return 1;
    return this->*TeamFields[static_cast<size_t>(matchNumber - 1)];
}

void MatchesSceneController::DrawCup(int userTeam) {
    const int u = Wrap(userTeam, CupTeams);
    const int group = u / GroupSize;
    teamGroup = std::string(1, static_cast<char>('A' + group));
    for (int n = 1; n <= keys::CupMatches; ++n) TeamIndexOf(n) = -1;

    // Matches 1 to 3: the rest of the group, lowest index first.
    int n = 1;
    for (int t = group * GroupSize; t < (group + 1) * GroupSize; ++t)
        if (t != u) TeamIndexOf(n++) = t;

    // Match 4: any of the partner group (A with B, C with D, ...).
    const int partner = group ^ 1;
    TeamIndexOf(4) = partner * GroupSize + eng::Random::Range(0, GroupSize);

    // Matches 5 to 7: redrawn until the team is neither the user nor an opponent already drawn;
    // match 5 from the user's half of the list, the last two from all of it.
    auto taken = [&](int t, int upTo) {
        if (t == u) return true;
        for (int m = 1; m <= upTo; ++m)
            if (TeamIndexOf(m) == t) return true;
        return false;
    };
    const int halfStart = group < (CupTeams / GroupSize) / 2 ? 0 : HalfOfList;
    int t = 0;
    do t = eng::Random::Range(halfStart, halfStart + HalfOfList);
    while (taken(t, 4));
    TeamIndexOf(5) = t;
    for (int m = 6; m <= keys::CupMatches; ++m) {
        do t = eng::Random::Range(0, CupTeams);
        while (taken(t, m - 1));
        TeamIndexOf(m) = t;
    }
}

void MatchesSceneController::OnFirstFrame() {
    FillIfEmpty(FlagImgs, FlagSprites());

    // 1-3. Restore the cup in progress, or draw and save a new one. The kick-off button flushes.
    if (HasPendingCup()) {
        for (int n = 1; n <= keys::CupMatches; ++n) TeamIndexOf(n) = Prefs::GetInt(keys::CupTeamIndex(n));
    } else {
        const int u = TeamSelectionController::teamIndex;
        DrawCup(u);
        SaveNewCup(Wrap(u, CupTeams));
    }
    // 4-6.
    ReadCup();
    ShowFlags();
    HandOverNextMatch();
}

void MatchesSceneController::SaveNewCup(int userTeam) {
    for (int n = 1; n <= keys::CupMatches; ++n) {
        Prefs::SetInt(keys::CupTeamIndex(n), TeamIndexOf(n));
        Prefs::SetInt(keys::CupPlayerScore(n), -1);
        Prefs::SetInt(keys::CupOpponentScore(n), -1);
    }
    Prefs::SetInt(keys::PlayerTeamIndex, userTeam);
    Prefs::SetInt(keys::HasPendingCup, 1);
    Prefs::SetInt(keys::MatchNumber, 1);
}

void MatchesSceneController::ReadCup() {
    for (int n = 1; n <= keys::CupMatches; ++n) {
        this->*PlayerScoreFields[static_cast<size_t>(n - 1)] = Prefs::GetInt(keys::CupPlayerScore(n));
        this->*OpponentScoreFields[static_cast<size_t>(n - 1)] = Prefs::GetInt(keys::CupOpponentScore(n));
    }
    matchNumber = Prefs::GetInt(keys::MatchNumber);
}

void MatchesSceneController::ShowFlags() {
    // The group's three flags always; a knock-out opponent's once that match is next or played.
    // Until then its object keeps what the scene shows there.
    for (int n = 1; n <= keys::CupMatches; ++n) {
        if (n > keys::LastGroupMatch && matchNumber <= n - 1) continue;
        eng::GameObject* flag = (this->*FlagFields[static_cast<size_t>(n - 1)]).Get();
        if (!flag) continue;
        if (auto* image = flag->GetComponent<eng::UIImage>()) image->sprite = At(FlagImgs, TeamIndexOf(n));
    }
}

void MatchesSceneController::HandOverNextMatch() {
    GameManager& manager = GameManager::SharedObject();
    manager.CurrentMatch = CurrentMatchIndex();
    manager.IsFirstHalf = true;

    TeamSelectionController2::teamIndex = manager.CurrentMatch;
    if (TeamSelectionController2* opponent = TeamSelectionController2::Instance.Get()) opponent->SetPlayerFlagNTeam();

    // The user's side comes back from the store too, flag and kits included, so a cup resumed in
    // a new run of the app plays in the user's colours and not in whatever the last screen set.
    TeamSelectionController::teamIndex = Prefs::GetInt(keys::PlayerTeamIndex);
    if (TeamSelectionController* user = TeamSelectionController::Instance.Get()) {
        user->SetPlayerFlagNTeam();
    } else {
        const int u = Wrap(TeamSelectionController::teamIndex, Count());
        manager.playerTeamFlag = {At(FlagTextures(), u)};
        manager.PlayerTeamFlagSprite = {At(FlagSprites(), u)};
        manager.playerTeamTexture = {At(KitTextures(), u)};
        manager.playerTeamHDTexture = {At(HDKitTextures(), u)};
    }
}

void MatchesSceneController::BackBtnClick() {
    if (HasPendingCup()) eng::Scenes::Load(scenes::GameSelectionScene);
}

void MatchesSceneController::NextBtnClick() {
    if (!GameManager::SharedObject().isQuickMatch) eng::Scenes::Load(scenes::KickOffScene);
}

void MatchesSceneController::Describe(eng::TypeBuilder<MatchesSceneController> type) {
    type.Field("Flags", &MatchesSceneController::Flags)
        .Field("FlagImgs", &MatchesSceneController::FlagImgs)
        .Field("flag1", &MatchesSceneController::flag1)
        .Field("flag2", &MatchesSceneController::flag2)
        .Field("flag3", &MatchesSceneController::flag3)
        .Field("flag4", &MatchesSceneController::flag4)
        .Field("flag5", &MatchesSceneController::flag5)
        .Field("flag6", &MatchesSceneController::flag6)
        .Field("flag7", &MatchesSceneController::flag7)
        .Operation("BackBtnClick", &MatchesSceneController::BackBtnClick)
        .Operation("NextBtnClick", &MatchesSceneController::NextBtnClick);
}

}  // namespace game
