// The radar map: placing it, mapping the pitch onto it and drawing it.
#include "game/presentation/RadarSystem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"
#include "game/presentation/PauseController.h"

namespace game {

using eng::Vec2;

namespace {
// The screen height that the scene's Size is given for.
constexpr float SizeScreenHeight = 640.0f;
}  // namespace

Vec2 RadarSystem::AlignedCorner(Alignment alignment, float size, int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The middle alignments centre on half the width in whole pixels.
    const float half = static_cast<float>(w / 2);
    switch (alignment) {
        case Alignment::None:
        case Alignment::LeftTop: return {0, 0};
        // Room is left at the right for the pause button.
        case Alignment::RightTop: return {fw - size - 75, 0};
        case Alignment::LeftBot: return {0, fh - size};
        case Alignment::RightBot: return {fw - size, fh - size};
        case Alignment::MiddleTop: return {half - 0.5f * size, size};
        case Alignment::MiddleBot: return {half - 0.5f * size, fh - 0.75f * size};
    }
    return {0, 0};
}

void RadarSystem::OnFirstFrame() {
    scaledForHeight_ = eng::Screen::Height();
    Size = Size * static_cast<float>(scaledForHeight_) / SizeScreenHeight;
}

void RadarSystem::OnFrame() {
    // A resized window scales the map by the change of height, which gives the size a launch at
    // the new size would have (and keeps any change made to Size meanwhile in proportion).
    const int height = eng::Screen::Height();
    if (scaledForHeight_ > 0 && height > 0 && height != scaledForHeight_) {
        Size = Size * static_cast<float>(height) / static_cast<float>(scaledForHeight_);
        scaledForHeight_ = height;
    }
    if (!Player) Player = &Owner();
    if (Scale <= 0) Scale = 1;
    inposition = PositionOffset + AlignedCorner(PositionAlignment, Size, eng::Screen::Width(), eng::Screen::Height());
}

Vec2 RadarSystem::ConvertToNavPosition(const eng::Vec3& position) const {
    if (!Player) return {0, 0};
    float x = position.x, z = position.z;
    // The second half's view looks down the pitch from the other side.
    if (!GameManager::SharedObject().IsFirstHalf) {
        x = -x;
        z = -z;
    }
    return {inposition.x + ((x + 55) / 110) * Size, inposition.y + ((37 - z) / 74) * (Size * HeightPerWidth)};
}

void RadarSystem::DrawNav(const std::vector<eng::GameObject*>& objects, const std::string& texture) const {
    if (!Player) return;
    const int h = eng::Screen::Height();
    const float a = static_cast<float>((10 * h) / 1280);
    const float s = static_cast<float>((10 * h) / 640);
    for (const eng::GameObject* o : objects) {
        const Vec2 p = ConvertToNavPosition(o->transform.Position());
        eng::Gui::DrawTexture({p.x - a, p.y - a, s, s}, texture);
    }
}

void RadarSystem::OnInterface() {
    if (!GameManager::SharedObject().IsGameReady || PauseController::isPaused) return;
    // The colour and turn set here are put back at the end, so later drawers start clean.
    const eng::Color before = eng::Gui::GetColor();
    if (!NavBG.empty()) eng::Gui::DrawTexture({inposition.x, inposition.y, Size, Size * HeightPerWidth}, NavBG);
    if (!Show) return;

    eng::Gui::SetColor({ColorMult.r, ColorMult.g, ColorMult.b, Alpha});
    const float heading = GetTransform().EulerAngles().y;
    const Vec2 pivot{inposition.x + Size / 2, inposition.y + Size / 2};
    if (MapRotation) eng::Gui::RotateAroundPivot(-heading, pivot);
    const eng::World& world = Owner().GetWorld();
    for (size_t i = 0; i < EnemyTag.size(); ++i) {
        const std::string texture = i < Navtexture.size() ? Navtexture[i] : std::string();
        DrawNav(world.FindAllWithTag(EnemyTag[i]), texture);
    }
    // Undoes the turn above; without it, the compass alone turns with the heading.
    eng::Gui::RotateAroundPivot(heading, pivot);
    if (!NavCompass.empty()) {
        if (const eng::Image* compass = eng::TextureLibrary::Find(NavCompass)) {
            const float w = static_cast<float>(compass->width), hgt = static_cast<float>(compass->height);
            eng::Gui::DrawTexture({pivot.x - w / 2, pivot.y - hgt / 2, w, hgt}, NavCompass);
        }
    }
    eng::Gui::ResetRotation();
    eng::Gui::SetColor(before);
}

void RadarSystem::Describe(eng::TypeBuilder<RadarSystem> type) {
    using A = Alignment;
    type.Field("Size", &RadarSystem::Size)
        .Field("Distance", &RadarSystem::Distance)
        .Field("Alpha", &RadarSystem::Alpha)
        .Field("Navtexture", &RadarSystem::Navtexture)
        .Field("EnemyTag", &RadarSystem::EnemyTag)
        .Field("NavCompass", &RadarSystem::NavCompass)
        .Field("NavBG", &RadarSystem::NavBG)
        .Field("PositionOffset", &RadarSystem::PositionOffset)
        .Field("Scale", &RadarSystem::Scale)
        .Enum("PositionAlignment", &RadarSystem::PositionAlignment,
              {{"None", A::None},
               {"LeftTop", A::LeftTop},
               {"RightTop", A::RightTop},
               {"LeftBot", A::LeftBot},
               {"RightBot", A::RightBot},
               {"MiddleTop", A::MiddleTop},
               {"MiddleBot", A::MiddleBot}})
        .Field("MapRotation", &RadarSystem::MapRotation)
        .Field("Player", &RadarSystem::Player)
        .Field("Show", &RadarSystem::Show)
        .Field("ColorMult", &RadarSystem::ColorMult)
        .Field("list", &RadarSystem::list);
}

}  // namespace game
