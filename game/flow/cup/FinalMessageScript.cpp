// The end of a cup.
#include "game/flow/cup/FinalMessageScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/PrefStore.h"
#include "game/core/SavedKeys.h"

namespace game {

// Clears the pending-cup flag and flushes it at once, so the mode screen's cup button leads to
// team selection again, then sets the trophy and the label from the saved result.
void FinalMessageScript::OnFirstFrame() {
    eng::Prefs::SetInt(keys::HasPendingCup, 0);
    eng::Prefs::Save();
    const std::string message = eng::Prefs::GetString(keys::Message);
    // Any saved value other than 1 shows the trophy.
    if (eng::GameObject* trophy = wonOnly.Get()) trophy->SetActive(eng::Prefs::GetInt(keys::Lost) != 1);
    if (eng::UIText* label = messageText.Get(); label && !message.empty()) label->text = message;
}

void FinalMessageScript::Describe(eng::TypeBuilder<FinalMessageScript> type) {
    type.Field("messageText", &FinalMessageScript::messageText).Field("wonOnly", &FinalMessageScript::wonOnly);
}

}  // namespace game
