// The radar: a small map of the whole pitch on the match screen, with an icon for every object
// of the listed tags and a compass on top, drawn in each interface pass during open play. In the
// second half it mirrors the pitch, as the view is turned round then.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class RadarSystem : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<RadarSystem> type);
    enum class Alignment {
        None = 0,
        LeftTop = 1,
        RightTop = 2,
        LeftBot = 3,
        RightBot = 4,
        MiddleTop = 5,
        MiddleBot = 6
    };

    // Top-left corner of the map picture in screen pixels, worked out every frame.
    eng::Vec2 inposition;
    // Width of the map picture in pixels for a screen 640 high; scaled to the real screen's
    // height before the first frame, and again whenever the window's height changes, so the map
    // keeps its share of the screen. The picture is 0.684 times as high as it is wide.
    float Size = 400;
    float Distance = 100;
    // Opacity of the icons and the compass.
    float Alpha = 0.5f;
    // Icon texture of each entry of EnemyTag, at the same index.
    std::vector<std::string> Navtexture;
    std::vector<std::string> EnemyTag;
    // Compass and background pictures; empty draws none.
    std::string NavCompass;
    std::string NavBG;
    // Pixels added to the corner the alignment gives.
    eng::Vec2 PositionOffset;
    float Scale = 1;
    Alignment PositionAlignment = Alignment::None;
    // Turn the icons with this object's heading.
    bool MapRotation = false;
    // Icons are drawn only while it is set; this object when the scene leaves it empty.
    eng::Ref<eng::GameObject> Player;
    // Draw the icons and the compass (the background is drawn either way).
    bool Show = true;
    // Tint of the icons and the compass; its alpha gives way to Alpha.
    eng::Color ColorMult;
    std::vector<float> list;

    static constexpr float HeightPerWidth = 0.684f;

    // The map's top-left corner for this alignment on a w x h screen, before the offset.
    static eng::Vec2 AlignedCorner(Alignment alignment, float size, int w, int h);
    // The screen point of a world position on the map; (0, 0) while Player is not set.
    eng::Vec2 ConvertToNavPosition(const eng::Vec3& position) const;
    // One icon per object, centred near its map point.
    void DrawNav(const std::vector<eng::GameObject*>& objects, const std::string& texture) const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnInterface() override;

private:
    // The screen height Size was last scaled for; 0 before the first frame.
    int scaledForHeight_ = 0;
};

}  // namespace game
