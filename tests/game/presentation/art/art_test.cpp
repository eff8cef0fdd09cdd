// The match scene's art: the bodies and their poses, the dressing of the match, the nets, the
// markings, the goal frames and the crowd.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"
#include "game/presentation/art/CrowdStand.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/HumanoidModel.h"
#include "game/presentation/art/HumanoidPose.h"
#include "game/presentation/art/MatchDresser.h"
#include "game/presentation/art/StadiumLayout.h"
#include "support/Harness.h"

using namespace game;

namespace {

using eng::Vec3;

class Art : public ::testing::Test {
protected:
    // Drawn frames: the bodies are posed only for a picture.
    void SetUp() override {
        game::RegisterGameArt();
        h.DrawFrames();
    }

    // A bare object with a body and an Animation of `clipSet`, in a scene of its own.
    HumanoidModel& Body(const char* clipSet, bool keeper) {
        h.BuildScene("Bodies", [](eng::World&) {});
        // Made inactive, so the body builds (on activation) with its fields set, as from a file.
        eng::GameObject& o = h.World().CreateObject("Body");
        o.SetActive(false);
        auto& anim = o.AddComponent<eng::Animation>();
        anim.clipSet = clipSet;
        auto& body = o.AddComponent<HumanoidModel>();
        body.keeper = keeper;
        o.SetActive(true);
        return body;
    }

    test::Harness h;
};

// Where a part's joint is, in the body object's own space.
Vec3 JointIn(const HumanoidModel& body, HumanoidPart part) {
    return body.GetTransform().InverseTransformPoint(body.Part(part)->transform.Position());
}

TEST_F(Art, EveryClipOfThePlayersHasAPoseOfItsOwn) {
    // Every clip the bodies can be asked to play, read from the clip files themselves.
    std::set<std::string> names;
    for (const char* set : {"outfield", "keeper", "celebration"}) {
        const auto* clips = eng::ClipLibrary::Find(set);
        ASSERT_NE(clips, nullptr) << set;
        for (const auto& c : *clips) names.insert(c.name);
    }
    EXPECT_EQ(names.size(), 20u);
    // What a body shows while nothing plays, which it takes to have a pose without asking.
    EXPECT_TRUE(art::HasClipPose("reposo"));
    for (const std::string& name : names) {
        if (name == "reposo") continue;
        EXPECT_TRUE(art::HasClipPose(name)) << name;
        float most = 0;
        for (float t : {0.2f, 0.4f, 0.5f, 0.6f, 0.8f})
            most = std::max(most, art::PoseDifference(art::PoseForClip(name, t), art::PoseForClip("reposo", t)));
        EXPECT_GT(most, 25) << name << " looks like standing still";
    }
    // Clips that loop end where they start, so the cycle has no jump.
    for (const char* loop :
         {"reposo", "corriendo", "pasos_atras", "portero_guardia_izquierda", "Anim_Soccer_happy_after_running"})
        EXPECT_LT(art::PoseDifference(art::PoseForClip(loop, 0), art::PoseForClip(loop, 0.9999f)), 2) << loop;
}

TEST_F(Art, LeftAndRightClipsAreMirrorImages) {
    const struct {
        const char* left;
        const char* right;
    } pairs[] = {{"portero_guardia_izquierda", "portero_guardia_derecha"},
                 {"portero_despeje_lateral_izquierdo_raso", "portero_despeje_lateral_derecho_raso"},
                 {"portero_despeje_lateral_izquierdo_alto", "portero_despeje_lateral_derecho_alto"}};
    for (const auto& p : pairs)
        for (float t : {0.3f, 0.6f}) {
            EXPECT_LT(art::PoseDifference(art::Mirror(art::PoseForClip(p.left, t)), art::PoseForClip(p.right, t)),
                      0.01f)
                << p.left;
            EXPECT_GT(art::PoseDifference(art::PoseForClip(p.left, t), art::PoseForClip(p.right, t)), 8) << p.left;
        }
}

TEST_F(Art, AKeeperDivesOffTheGroundToTheSideOfTheClip) {
    HumanoidModel& body = Body("keeper", true);
    auto* anim = body.GetComponent<eng::Animation>();
    h.Step(2);
    const Vec3 standing = JointIn(body, HumanoidPart::Hips);
    EXPECT_NEAR(standing.y, 1.0f, 0.05f);

    // Highest part of a high dive to the keeper's left (its own -x), then down on the grass.
    anim->Play("portero_despeje_lateral_izquierdo_alto");
    h.StepSeconds(0.45);
    const Vec3 flying = JointIn(body, HumanoidPart::Hips);
    EXPECT_GT(flying.y, 1.25f);
    EXPECT_LT(flying.x, -0.5f);
    const Vec3 head = body.GetTransform().InverseTransformPoint(
        body.Part(HumanoidPart::Torso)->transform.TransformPoint({0, 0.6f, 0}));
    EXPECT_LT(head.x, flying.x - 0.3f) << "the body leans into the dive";
    h.StepSeconds(0.4);
    EXPECT_LT(JointIn(body, HumanoidPart::Hips).y, 0.5f);

    anim->Play("portero_despeje_lateral_derecho_raso");
    h.StepSeconds(0.6);
    const Vec3 low = JointIn(body, HumanoidPart::Hips);
    EXPECT_GT(low.x, 0.5f);
    EXPECT_LT(low.y, 0.6f);
}

TEST_F(Art, ABodyStandsAtEaseWhenItsClipEnds) {
    HumanoidModel& body = Body("outfield", false);
    auto* anim = body.GetComponent<eng::Animation>();
    anim->Play("entrada");
    h.StepSeconds(0.5);
    EXPECT_EQ(body.ShownClip(), "entrada");
    EXPECT_LT(JointIn(body, HumanoidPart::Hips).y, 0.6f) << "down on the grass mid-tackle";
    // "entrada" plays once for 1 s; then nothing plays and the body blends back to standing.
    h.StepSeconds(1.2);
    EXPECT_FALSE(anim->IsPlayingAny());
    EXPECT_EQ(body.ShownClip(), "reposo");
    EXPECT_NEAR(JointIn(body, HumanoidPart::Hips).y, 1.0f, 0.05f);
}

// Every part's joint, in the body's own space.
std::vector<eng::Quat> PartTurns(const HumanoidModel& body) {
    std::vector<eng::Quat> out;
    for (int i = 0; i < HumanoidModel::PartCount; ++i)
        out.push_back(body.Part(static_cast<HumanoidPart>(i))->transform.LocalRotation());
    return out;
}

TEST_F(Art, ABodyLeftUnposedWhileNothingDrawsStandsAsOnePosedEveryFrame) {
    // The same clips at the same moments, posed every frame and then not at all until the last.
    // From a run into a tackle, so the last frame is mid-blend from a clip that was never drawn.
    auto play = [&](HumanoidModel& body, bool drawn) {
        if (!drawn) h.Engine().SetDrawView(nullptr);
        auto* anim = body.GetComponent<eng::Animation>();
        anim->Play("corriendo");
        h.Step(20);
        anim->Play("entrada");
        h.Step(4);
        h.DrawFrames();
        h.Step(1);
    };
    HumanoidModel& posed = Body("outfield", false);
    play(posed, true);
    const std::vector<eng::Quat> turns = PartTurns(posed);
    const Vec3 hips = posed.Part(HumanoidPart::Hips)->transform.LocalPosition();
    EXPECT_EQ(posed.ShownClip(), "entrada");

    HumanoidModel& unposed = Body("outfield", false);
    const std::vector<eng::Quat> standing = PartTurns(unposed);
    h.Engine().SetDrawView(nullptr);
    h.Step(3);
    EXPECT_EQ(PartTurns(unposed), standing) << "nothing is posed while nothing draws";
    play(unposed, false);
    EXPECT_EQ(unposed.ShownClip(), "entrada");
    EXPECT_EQ(PartTurns(unposed), turns);
    EXPECT_EQ(unposed.Part(HumanoidPart::Hips)->transform.LocalPosition(), hips);
}

// Undrawn, a keeper is posed only as far as the hand needs; the hand, which carries a caught
// ball, must still land on the very bits of a keeper drawn every frame, and the first drawn
// frame must show the whole body as if it had been drawn all along.
TEST_F(Art, AnUndrawnKeepersHandAndNextPictureMatchOneDrawnEveryFrame) {
    struct Run {
        std::vector<Vec3> hand;
        std::vector<eng::Quat> turns;
    };
    auto play = [&](bool drawn) {
        HumanoidModel& body = Body("keeper", true);
        eng::GameObject& hand = h.World().CreateObject("Hand", &body.Owner());
        hand.tag = "Hand";
        if (!drawn) h.Engine().SetDrawView(nullptr);
        Run run;
        auto* anim = body.GetComponent<eng::Animation>();
        // Past the blend out of the standing pose, which every body starts at its own moment of.
        anim->Play("portero_guardia_derecha");
        h.StepSeconds(1);
        for (const char* clip : {"portero_guardia_izquierda", "portero_despeje_lateral_izquierdo_alto"}) {
            anim->Play(clip);
            for (int i = 0; i < 20; ++i) {
                body.GetTransform().Translate({0.01f, 0, 0.03f});
                body.GetTransform().Rotate({0, 3, 0});
                h.Step(1);
                run.hand.push_back(hand.transform.LocalPosition());
            }
        }
        h.DrawFrames();
        h.Step(1);
        run.turns = PartTurns(body);
        body.ApplyPose(body.ShownPose());
        EXPECT_EQ(PartTurns(body), run.turns) << "a drawn frame poses the whole body";
        return run;
    };
    const Run drawn = play(true);
    const Run undrawn = play(false);
    EXPECT_EQ(undrawn.hand, drawn.hand);
    EXPECT_EQ(undrawn.turns, drawn.turns);
}

TEST_F(Art, AKeepersHandFollowsItsGloves) {
    HumanoidModel& body = Body("keeper", true);
    eng::GameObject& hand = h.World().CreateObject("Hand", &body.Owner());
    hand.tag = "Hand";
    h.Step(2);
    const float standing = hand.transform.LocalPosition().y;
    body.GetComponent<eng::Animation>()->Play("portero_parada_frontal_rasa");
    h.StepSeconds(0.5);
    EXPECT_LT(hand.transform.LocalPosition().y, standing - 0.4f) << "down at the ball with the gloves";
    EXPECT_GT(hand.transform.LocalPosition().z, 0.3f);
}

TEST_F(Art, BodiesWearTheirSidesKitMaterial) {
    HumanoidModel& body = Body("outfield", false);
    h.Step();
    auto material = [&] { return body.Part(HumanoidPart::Torso)->GetComponent<eng::MeshRenderer>()->material; };
    EXPECT_EQ(material(), "Team1Kit");
    body.team = 2;
    body.highDetail = true;
    h.Step();
    EXPECT_EQ(material(), "Team2KitHD");
    // Every part is there, each a mesh with triangles.
    for (int i = 0; i < HumanoidModel::PartCount; ++i) {
        const eng::GameObject* part = body.Part(static_cast<HumanoidPart>(i));
        ASSERT_NE(part, nullptr);
        const eng::Mesh* mesh = part->GetComponent<eng::MeshFilter>()->Get();
        ASSERT_NE(mesh, nullptr) << part->name;
        EXPECT_GE(mesh->TriangleCount(), 10u) << part->name;
    }
}

class MatchArt : public Art {
protected:
    void SetUp() override {
        Art::SetUp();
        h.LoadScene("MatchScene");
        h.Step();
    }
    eng::GameObject& Find(const char* path) {
        eng::GameObject* o = h.World().FindPath(path);
        if (!o) {
            ADD_FAILURE() << "no object " << path;
            static eng::GameObject* none = &h.World().CreateObject("missing");
            return *none;
        }
        return *o;
    }
};

TEST_F(MatchArt, DressesTwentyOutfieldPlayersAndTwoKeepers) {
    int outfield[3] = {0, 0, 0}, keepers[3] = {0, 0, 0};
    for (HumanoidModel* body : h.World().FindAllComponents<HumanoidModel>()) {
        ASSERT_TRUE(body->team == 1 || body->team == 2);
        if (body->keeper) ++keepers[body->team];
        else ++outfield[body->team];
        EXPECT_NE(body->GetComponent<eng::Animation>(), nullptr) << body->Owner().name;
        EXPECT_NE(body->GetComponent<eng::BlobShadow>(), nullptr) << body->Owner().name;
        const std::string kit = HumanoidModel::KitMaterial(body->team, false);
        EXPECT_EQ(body->Part(HumanoidPart::Torso)->GetComponent<eng::MeshRenderer>()->material, kit);
        // A stand-in look from the team's own file is switched off under the body.
        if (auto* r = body->GetComponent<eng::MeshRenderer>()) {
            EXPECT_FALSE(r->enabled) << body->Owner().name;
        }
    }
    EXPECT_EQ(outfield[1], 10);
    EXPECT_EQ(outfield[2], 10);
    EXPECT_EQ(keepers[1], 1);
    EXPECT_EQ(keepers[2], 1);
    for (const char* tag : {"Player", "AIStriker", "AIMidfiielder", "AIDefender"})
        for (eng::GameObject* o : h.World().FindAllWithTag(tag))
            EXPECT_NE(o->GetComponent<HumanoidModel>(), nullptr) << o->name;

    // The keepers, one in each goal, facing up the pitch, each with its hand.
    for (const char* path : {"Keepers/PlayerGoalKeeper", "Keepers/OpponentGoalKeeper"}) {
        eng::GameObject& k = Find(path);
        ASSERT_NE(k.GetComponent<eng::Animation>(), nullptr) << path;
        EXPECT_NEAR(std::fabs(k.transform.Position().x), 54, 0.5f);
        EXPECT_GT(k.transform.Forward().x * -k.transform.Position().x, 0.9f) << path;
        EXPECT_EQ(k.GetComponent<eng::Animation>()->clipSet, "keeper");
        eng::Transform* hand = k.transform.Find("Hand");
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(hand->Owner().tag, "Hand");
        const auto* grip = hand->Owner().GetComponent<eng::SphereCollider>();
        ASSERT_NE(grip, nullptr);
        EXPECT_TRUE(grip->isTrigger);
    }

    // The marker under the steered player, a ring just above the grass.
    eng::GameObject* marker = h.World().Find("Highlight");
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->GetComponent<eng::MeshRenderer>(), nullptr);
    EXPECT_EQ(marker->GetComponent<eng::MeshRenderer>()->material, "Highlight");
    EXPECT_EQ(marker->GetComponent<eng::MeshFilter>()->mesh, "highlight_ring");
}

TEST_F(MatchArt, KitMaterialsShowTheFirstTwoTeamsUntilTeamsAreChosen) {
    EXPECT_EQ(eng::MaterialLibrary::Get("Team1Kit").texture, "kit_0");
    EXPECT_EQ(eng::MaterialLibrary::Get("Team1KitHD").texture, "kit_hd_0");
    EXPECT_EQ(eng::MaterialLibrary::Get("Team2Kit").texture, "kit_1");
    EXPECT_EQ(eng::MaterialLibrary::Get("Team2KitHD").texture, "kit_hd_1");
    // Once a screen has chosen (the match state names the kits and the screen set the
    // materials), the match leaves them alone.
    GameManager& gm = GameManager::SharedObject();
    gm.playerTeamTexture = {"kit_7"};
    gm.playerTeamHDTexture = {"kit_hd_7"};
    gm.opponentTeamTexture = {"kit_12"};
    gm.opponentTeamHDTexture = {"kit_hd_12"};
    eng::MaterialLibrary::Get("Team1Kit").texture = "kit_7";
    eng::MaterialLibrary::Get("Team2Kit").texture = "kit_12";
    h.LoadScene("MatchScene");
    EXPECT_EQ(eng::MaterialLibrary::Get("Team1Kit").texture, "kit_7");
    EXPECT_EQ(eng::MaterialLibrary::Get("Team2Kit").texture, "kit_12");
}

TEST_F(MatchArt, EachGoalOwnsANetItsBehaviourCanBulge) {
    eng::MeshFilter* nets[2];
    int i = 0;
    for (const char* path : {"PlayerGoal/Net", "OpponentGoal/Net"}) {
        eng::GameObject& net = Find(path);
        nets[i] = net.GetComponent<eng::MeshFilter>();
        ASSERT_NE(nets[i], nullptr);
        ASSERT_NE(nets[i]->own, nullptr) << "the net's mesh is its own";
        const auto* renderer = net.GetComponent<eng::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        const eng::Material* mat = eng::MaterialLibrary::Find(renderer->material);
        ASSERT_NE(mat, nullptr);
        EXPECT_TRUE(mat->doubleSided);
        EXPECT_TRUE(mat->transparent);

        // Every vertex lies in the box behind the goal mouth, between the posts, and its normal
        // points back into the goal.
        const eng::Mesh& m = *nets[i]->own;
        ASSERT_GE(m.vertices.size(), 400u);
        ASSERT_EQ(m.normals.size(), m.vertices.size());
        const Vec3 inside = net.transform.TransformPoint({1.0f, 1.2f, 0});
        for (size_t v = 0; v < m.vertices.size(); ++v) {
            const Vec3 p = net.transform.TransformPoint(m.vertices[v]);
            ASSERT_GE(std::fabs(p.x), 55.0f) << "vertex " << v << " in front of the goal line";
            ASSERT_LE(std::fabs(p.x), 57.3f);
            ASSERT_LE(std::fabs(p.z), 3.72f);
            ASSERT_LE(p.y, 2.44f);
            const Vec3 n = net.transform.TransformDirection(m.normals[v]);
            ASSERT_GT(Dot(n, inside - p), 0) << "vertex " << v;
        }
        ++i;
    }
    EXPECT_NE(nets[0]->own.get(), nets[1]->own.get());

    // Moving a vertex of one net moves that net only, and the renderer sees a new version.
    eng::Mesh* m = nets[0]->MutableMesh();
    const uint64_t before = m->Version();
    const Vec3 other = nets[1]->Get()->vertices[10];
    m->vertices[10] = m->vertices[10] + Vec3{0.3f, 0, 0};
    m->MarkDirty();
    EXPECT_NE(m->Version(), before);
    EXPECT_EQ(nets[1]->Get()->vertices[10], other);
}

TEST_F(MatchArt, PostsAndCrossbarsAreDrawnWhereTheyCollide) {
    for (const char* goal : {"PlayerGoal", "OpponentGoal"})
        for (const char* bar : {"LeftPost", "RightPost", "Crossbar"}) {
            eng::GameObject& o = Find((std::string(goal) + "/" + bar).c_str());
            const auto* box = o.GetComponent<eng::BoxCollider>();
            const auto* filter = o.GetComponent<eng::MeshFilter>();
            ASSERT_NE(box, nullptr) << goal << "/" << bar;
            ASSERT_NE(filter, nullptr) << goal << "/" << bar;
            const eng::Mesh* mesh = filter->Get();
            ASSERT_NE(mesh, nullptr) << goal << "/" << bar;
            Vec3 lo = mesh->vertices[0], hi = mesh->vertices[0];
            for (const Vec3& v : mesh->vertices) {
                lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
                hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
            }
            const Vec3 size = hi - lo, mid = (hi + lo) * 0.5f;
            EXPECT_NEAR(size.x, box->size.x, 0.01f) << goal << "/" << bar;
            EXPECT_NEAR(size.y, box->size.y, 0.01f) << goal << "/" << bar;
            EXPECT_NEAR(size.z, box->size.z, 0.01f) << goal << "/" << bar;
            EXPECT_NEAR(Distance(mid, box->center), 0, 0.01f);
        }
}

// Whether a point of the ground lies on a painted line.
bool OnLine(const eng::Mesh& lines, float x, float z) {
    for (size_t t = 0; t + 2 < lines.indices.size(); t += 3) {
        const Vec3 a = lines.vertices[lines.indices[t]], b = lines.vertices[lines.indices[t + 1]],
                   c = lines.vertices[lines.indices[t + 2]];
        auto side = [&](const Vec3& p, const Vec3& q) { return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x); };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

TEST_F(Art, EveryMarkingIsAtItsPlace) {
    const auto lines = eng::MeshLibrary::Find("pitch_lines");
    ASSERT_NE(lines, nullptr);
    const float arc = 44 - 9.15f * std::cos(std::asin(3.0f / 9.15f));
    const struct {
        const char* what;
        float x, z;
    } marks[] = {
        {"touchline", 20, 37.5f},
        {"touchline", -40, -37.5f},
        {"goal line", 55, 10},
        {"goal line", -55, -30},
        {"halfway line", 0, 25},
        {"centre spot", 0, 0},
        {"centre circle", 9.15f, 0},
        {"centre circle", 0, -9.15f},
        {"penalty area", 38.5f, 12},
        {"penalty area", -45, 20.16f},
        {"goal area", 49.5f, 5},
        {"goal area", -52, -9.16f},
        {"penalty spot", 44, 0},
        {"penalty spot", -44, 0},
        {"penalty arc", 44 - 9.15f, 0},
        {"penalty arc", -arc, 3},
        {"corner arc", 55 - 0.7071f, 37.5f - 0.7071f},
        {"corner arc", -55 + 0.7071f, -37.5f + 0.7071f},
        {"corner", 55, 37.5f},
        {"corner", -55, 37.5f},
    };
    for (const auto& m : marks) EXPECT_TRUE(OnLine(*lines, m.x, m.z)) << m.what << " at " << m.x << ", " << m.z;
    const struct {
        float x, z;
    } bare[] = {{20, 10}, {-30, -20}, {50, 15}, {3, 36}, {56, 0}, {41, 0}, {-47, 0}, {12, 0}};
    for (const auto& p : bare) EXPECT_FALSE(OnLine(*lines, p.x, p.z)) << p.x << ", " << p.z;
}

TEST_F(MatchArt, StandsHoldAFewThousandFiguresThatFollowTheCrowdClips) {
    int figures = 0;
    std::vector<CrowdStand*> stands = h.World().FindAllComponents<CrowdStand>();
    ASSERT_EQ(stands.size(), 4u);
    for (CrowdStand* s : stands) {
        figures += s->FigureCount();
        // Every figure stands on a row of its stand, inside the stadium's own footprint.
        for (const eng::InstancedMesh* block : s->Bodies())
            for (const auto& inst : block->instances) {
                const Vec3 p = block->GetTransform().TransformPoint(inst.position);
                ASSERT_TRUE(std::fabs(p.x) > stadium::EndStandX - 0.1f || std::fabs(p.z) > stadium::LongStandZ - 0.1f);
                ASSERT_GT(p.y, 1.0f);
            }
    }
    EXPECT_GE(figures, 2000);
    EXPECT_LE(figures, 6000);

    // The six crowd clips move six different ways; an unknown one moves like idle.
    std::set<std::pair<float, float>> styles;
    for (const char* clip : {"idle", "applause", "applause2", "celebration", "celebration2", "celebration3"}) {
        const auto s = CrowdStand::StyleOf(clip);
        styles.insert({s.motion, s.speed});
    }
    EXPECT_EQ(styles.size(), 6u);
    EXPECT_LT(CrowdStand::StyleOf("idle").motion, CrowdStand::StyleOf("applause").motion);
    EXPECT_EQ(CrowdStand::StyleOf("nonsense").motion, CrowdStand::StyleOf("idle").motion);

    // Played on the stand's Animation (as a crowd behaviour does), a clip drives its figures.
    CrowdStand* north = Find("Stadium/NorthStand").GetComponent<CrowdStand>();
    ASSERT_NE(north, nullptr);
    north->GetComponent<eng::Animation>()->Play("celebration");
    h.StepSeconds(2);
    EXPECT_EQ(north->clip, "celebration");
    EXPECT_NEAR(north->GetComponent<eng::InstancedMesh>()->motion, 1.0f, 0.05f);
    // Set directly, it eases over rather than jumping.
    north->SetClip("idle");
    north->GetComponent<eng::Animation>()->Stop();
    h.Step();
    const float easing = north->GetComponent<eng::InstancedMesh>()->motion;
    EXPECT_LT(easing, 1.0f);
    EXPECT_GT(easing, 0.5f);
}

TEST_F(MatchArt, TheBallIsATexturedSphereOfItsColliderSize) {
    // The ball renames itself "Ball" when it starts; its tag stays.
    eng::GameObject* found = h.World().FindWithTag("TheSoccerBall");
    ASSERT_NE(found, nullptr);
    eng::GameObject& ball = *found;
    const auto* filter = ball.GetComponent<eng::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    const eng::Mesh* mesh = filter->Get();
    ASSERT_NE(mesh, nullptr);
    ASSERT_NE(ball.GetComponent<eng::MeshRenderer>(), nullptr);
    for (const Vec3& v : mesh->vertices)
        ASSERT_NEAR(v.Length(), ball.GetComponent<eng::SphereCollider>()->radius, 1e-4f);
    EXPECT_NE(ball.GetComponent<eng::BlobShadow>(), nullptr);
    const eng::Material* mat = eng::MaterialLibrary::Find(ball.GetComponent<eng::MeshRenderer>()->material);
    ASSERT_NE(mat, nullptr);
    const eng::Image* panels = eng::TextureLibrary::Find(mat->texture);
    ASSERT_NE(panels, nullptr);
    // Dark and light panels both, in about the share of a classic ball.
    int dark = 0;
    for (int y = 0; y < panels->height; ++y)
        for (int x = 0; x < panels->width; ++x) dark += panels->GetPixel(x, y).r < 0.3f;
    const float share = static_cast<float>(dark) / static_cast<float>(panels->width * panels->height);
    EXPECT_GT(share, 0.1f);
    EXPECT_LT(share, 0.4f);
}

}  // namespace
