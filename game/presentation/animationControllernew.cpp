// Switching the warm-up motion by key.
#include "game/presentation/animationControllernew.h"

#include "engine/animation/Animation.h"
#include "engine/input/Input.h"

namespace game {

// Each key press sets all three weights together, so the picked motion replaces the earlier one.
void animationControllernew::OnFirstFrame() { anim = GetComponent<eng::Animator>(); }

void animationControllernew::OnFrame() {
    eng::Animator* a = anim.Get();
    if (!a) return;
    auto pick = [a](float w1, float w2, float w3) {
        a->SetFloat("warmup1", w1);
        a->SetFloat("warmup2", w2);
        a->SetFloat("warmup3", w3);
    };
    // The tests run in order, so "a" and "b" pressed in one frame leave only warmup2 at 0.2.
    if (eng::Input::GetKeyDown("a")) pick(Weight, 0, 0);
    if (eng::Input::GetKeyDown("b")) pick(0, Weight, 0);
    if (eng::Input::GetKeyDown("c")) pick(0, 0, Weight);
}

}  // namespace game
