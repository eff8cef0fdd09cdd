// Sampling the match after every frame and summing it up.
#include "tools/report/MatchReport.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "game/core/Tags.h"

using namespace game;

using eng::Vec3;

namespace {
// The pitch: goal lines at x = ±55, touchlines at z = ±37.5, the goal mouth inside the posts and
// under the bar.
constexpr float GoalLine = 55.0f;
constexpr float Touchline = 37.5f;
constexpr float PostInside = 3.66f;
constexpr float BarUnderside = 2.38f;
// A crossing counts again only once the ball is back this far inside the line.
constexpr float Rearm = 5.0f;
// A third of the 110-long pitch is 36.67, so the line lies at 55 - 36.67 = 18.33 from the centre:
// the user's attacking third is x > 18.33, the computer's x < -18.33.
constexpr float ThirdLine = GoalLine - 110.0f / 3.0f;
// Near the ball, and how many of one side that near count as a crowd.
constexpr float NearBall = 4.0f;
constexpr int Crowd = 4;
// Wind-ups this close to the ball at a release are the kick.
constexpr float KickReach = 3.0f;
// Kick speeds are measured over this much game time.
constexpr float SpeedWindow = 0.1f;
// A ball that moves this far in one frame was put somewhere, not kicked there.
constexpr float TeleportDistance = 3.0f;
// Two players of one side this close stand on top of each other.
constexpr float StackDistance = 1.0f;
// A player counts as still while it stays this close to one spot.
constexpr float StillRadius = 0.5f;
// Thresholds of the warnings.
constexpr float StuckSeconds = 30.0f;
constexpr float FreeBallSeconds = 20.0f;
constexpr float CrowdedShare = 0.25f;
// A share of the whole of open play, free ball included, so the two sides' shares need not add up
// to 1.
constexpr float OneSided = 0.85f;
constexpr float StackedShare = 0.2f;
// Play stopped (less the kick-off taker's walk back) longer than this outside the breaks means a
// restart that does not end.
constexpr float LongStoppage = 15.0f;

const char* SideName(MatchReport::Side s) { return s == MatchReport::Side::User ? "user" : "computer"; }

// The precision is passed through the star in the format, so Fixed(12.34) gives "12.3" and
// Fixed(12.34, 0) gives "12". snprintf cuts the text at the buffer's end rather than writing past
// it.
std::string Fixed(double v, int decimals = 1) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}
}  // namespace

MatchReport::MatchReport(eng::Engine& engine) : engine_(engine) {}

// Works from the tag alone, except for a hand, whose side is read from its current x. A null
// object or an unlisted tag gives None, which callers have to rule out before they pick a side's
// figures.
MatchReport::Side MatchReport::SideOf(const eng::GameObject* o) {
    if (!o) return Side::None;
    const std::string& tag = o->tag;
    if (tag == tags::Player) return Side::User;
    if (tag == tags::AIStriker || tag == tags::AIMidfielder || tag == tags::AIDefender) return Side::Computer;
    // A keeper's hand belongs to whoever guards that end.
    if (tag == tags::Hand) return o->transform.Position().x < 0 ? Side::User : Side::Computer;
    return Side::None;
}

// The holder wins if it is itself winding up, however near the others are. Otherwise the nearest
// tracked player in a wind-up is taken, and failing that the holder, which may be null. With
// wind-ups at 2.5 and 1.2 from the ball, the one at 1.2 is the kicker.
const eng::GameObject* MatchReport::Kicker(const eng::GameObject* holder, const Vec3& ball) const {
    auto windingUp = [](const eng::GameObject* o) {
        const eng::Animation* a = o ? o->GetComponent<eng::Animation>() : nullptr;
        return a && (a->IsPlaying("tiro") || a->IsPlaying("pase"));
    };
    if (windingUp(holder)) return holder;
    const eng::GameObject* best = holder;
    // Starting from the reach makes one comparison serve as both the limit and the search for the
    // nearest; a player exactly 3 away is not taken.
    float bestDistance = KickReach;
    for (const Tracked& t : tracked_) {
        const eng::GameObject* o = t.object.Get();
        if (!o || !windingUp(o)) continue;
        const float d = eng::Distance(o->transform.Position(), ball);
        if (d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    return best;
}

// Whatever is not User lands on the computer's figures, None included, so the callers test for
// None first.
MatchReport::SideFigures& MatchReport::Of(Side side) { return side == Side::User ? figures_.user : figures_.computer; }

// Called while the ball reference is empty, which can be frame after frame in a scene without a
// ball. It rebuilds the list of players, carries their figures over, and clears the frame-to-frame
// state, so that the jump from one scene to the next is not taken for running, a pass or a tackle.
void MatchReport::Refresh() {
    eng::World& world = engine_.GetWorld();
    ball_ = world.FindWithTag(tags::Ball);
    // Keep each player's figures across the reload, matched by name and tag.
    std::vector<Tracked> fresh;
    // The order of the tags sets the order of tracked_, and with it the order of the printed table
    // and of the names within a stacked pair.
    for (const char* tag : {tags::Player, tags::AIStriker, tags::AIMidfielder, tags::AIDefender}) {
        const std::vector<eng::GameObject*> all = world.FindAllWithTag(tag);
        for (eng::GameObject* o : all) {
            // Players that share a name (the rules compare names to tell a team) are told apart
            // by their place in the scene.
            const auto same =
                std::count_if(all.begin(), all.end(), [o](eng::GameObject* x) { return x->name == o->name; });
            std::string label = o->name;
            // The count includes the player itself, so 1 means the name is unique and stays as it
            // is.
            if (same > 1) {
                // The number is one more than the count of namesakes with a lower serial: two
                // players called "A" with serials 7 and 12 become "A 1" and "A 2".
                const auto before = std::count_if(all.begin(), all.end(), [o](eng::GameObject* x) {
                    return x->name == o->name && x->Serial() < o->Serial();
                });
                label += " " + std::to_string(before + 1);
            }
            Tracked t;
            // The stored name is the numbered label, so the label has to be compared here, not the
            // object's own name. Without a match the figures start from zero.
            for (const Tracked& old : tracked_)
                if (old.figures.name == label && old.figures.tag == o->tag) t.figures = old.figures;
            t.figures.name = label;
            t.figures.tag = o->tag;
            t.object = o;
            t.side = SideOf(o);
            // Both spots start at the present position, so the way from the old scene's position
            // is not counted. The running still time begins again at zero, while the longest one
            // travels with the figures.
            t.last = t.stillAnchor = o->transform.Position();
            fresh.push_back(std::move(t));
        }
    }
    // Players of the old scene that did not come back keep their figures too.
    for (const Tracked& old : tracked_)
        if (std::none_of(fresh.begin(), fresh.end(), [&](const Tracked& t) {
                return t.figures.name == old.figures.name && t.figures.tag == old.figures.tag;
            })) {
            // With a null object the sampling loops pass this entry over, but Summary still lists
            // it, and a later scene can match it again by name and tag.
            Tracked gone = old;
            gone.object = nullptr;
            fresh.push_back(std::move(gone));
        }
    // Replaced only now, because both loops above still read the old list.
    tracked_ = std::move(fresh);
    lastHolder_ = nullptr;
    hadHolder_ = false;
    seenFrame_ = false;
    passing_ = Side::None;
}

// Takes the samples in a fixed order: time and the watchers first, which also run without a ball,
// then the ball, then the players. The previous ball position and the seen flag are written last,
// since the ball and player samples compare against the frame before.
void MatchReport::AfterFrame() {
    if (!ball_) Refresh();
    eng::GameObject* ball = ball_.Get();
    BallScript* script = ball ? ball->GetComponent<BallScript>() : nullptr;
    const float dt = eng::Time::DeltaTime();
    const float now = eng::Time::Now();
    // The ready switch lives in the shared match state, which outlasts the match: on the menus it
    // may still read as it was left, so play is open only while a match is on.
    const bool inMatch = InitGame::Instance.Get() != nullptr;
    const bool open = inMatch && GameManager::SharedObject().IsGameReady;

    figures_.seconds += dt;
    positions_.Sample(engine_.GetWorld(), now);
    stoppages_.Sample(engine_.GetWorld(), ball, now, dt);
    keepers_.Sample(engine_.GetWorld(), ball, now, dt);
    halves_.Sample(open, dt);
    // A change of state counts only between two frames that were both in a match. Closed, open,
    // open, closed gives one restart and one stoppage, while leaving a match with play still open
    // adds neither.
    if (seenFrame_ && inMatch && wasInMatch_ && open != wasOpen_) (open ? figures_.restarts : figures_.stoppages) += 1;
    wasOpen_ = open;
    wasInMatch_ = inMatch;
    // Time and frames are counted side by side: the seconds are the base for possession and the
    // frames the base for the crowding and stacking shares.
    if (open) {
        figures_.openPlay += dt;
        ++openFrames_;
    }
    if (!script) {
        seenFrame_ = true;
        return;
    }
    const Vec3 at = ball->transform.Position();
    SampleBall(*script, at, open, dt, now);
    SamplePlayers(at, open, dt);
    lastBall_ = at;
    seenFrame_ = true;
}

// Finds events by comparing this frame's holder with the last one's. Held to free is a release,
// free to held a pick-up, and one holder to another a take-over. The three cases exclude each
// other, and the stored holder is renewed at the end so that an event is seen once.
void MatchReport::SampleBall(BallScript& ball, const Vec3& at, bool open, float dt, float now) {
    eng::GameObject* holder = ball.ownerPlayer.Get();
    const Side side = SideOf(holder);

    if (open) {
        if (holder && side != Side::None) {
            SideFigures& f = Of(side);
            f.possession += dt;
            // Distance to the line this side attacks: 15 for the computer at x = -40 and for the
            // user at x = 40. Beyond the line it would turn negative, hence the clamp to zero
            // below.
            const float toLine = side == Side::Computer ? at.x + GoalLine : GoalLine - at.x;
            f.closestCarry = std::min(f.closestCarry, std::max(0.0f, toLine));
            const bool inThird = side == Side::Computer ? at.x < -ThirdLine : at.x > ThirdLine;
            if (inThird) f.attackingThird += dt;
        } else if (!holder) {
            figures_.freeBall += dt;
            // A negative value means no free spell is running. The start is set back by dt because
            // this frame already counts as free: a spell of one 0.02 s frame is 0.02 long, not 0.
            if (freeSince_ < 0) freeSince_ = now - dt;
            figures_.longestFreeBall = std::max(figures_.longestFreeBall, now - freeSince_);
        }
    }
    // A stoppage ends the spell just as a holder does, so the longest free ball does not run on
    // through a restart.
    if (holder || !open) freeSince_ = -1;

    if (seenFrame_) {
        // The last holder is null after a free frame, so a player who collects his own loose ball
        // starts a new spell. One who already held the ball when play opened does not.
        if (holder && open && side != Side::None && holder != lastHolder_.Get()) ++Of(side).spells;
        // Looked up only on the frame of a release in open play, with the ball where it is after
        // that frame. If no kicker can be had, the side remembered from the last frame decides.
        const eng::GameObject* kicker = hadHolder_ && !holder && open ? Kicker(lastHolder_.Get(), at) : nullptr;
        const Side kickerSide = kicker ? SideOf(kicker) : lastHolderSide_;
        if (hadHolder_ && !holder && open && kickerSide != Side::None) {
            // Released in open play: a shot or clearance marks the ball as kicked, anything else is
            // a pass.
            SideFigures& f = Of(kickerSide);
            // The previous kick's peak has to be booked before the fields below are overwritten
            // for the new one.
            EndWatch();
            if (ball.isKicked) {
                // Only a computer defender's kick can be a clearance; a kick by the user's side is
                // a shot wherever it is struck.
                const bool clearance = kicker && kicker->tag == tags::AIDefender;
                ++(clearance ? f.clearances : f.shots);
                watching_ = clearance ? Kick::Clearance : Kick::Shot;
                // Without this a pass still on its way would be credited as completed when the
                // same side picks up the shot.
                passing_ = Side::None;
            } else {
                ++f.passes;
                watching_ = Kick::Pass;
                passing_ = kickerSide;
            }
            watchingSide_ = kickerSide;
            // The positions of an earlier kick must not enter the new one's speed window.
            trail_.clear();
            watchUntil_ = now + 1.0f;
            watchPeak_ = 0;
        } else if (!hadHolder_ && holder) {
            EndWatch();
            // Sides are compared, not players, so a pass counts as completed whoever of that side
            // reaches the ball first.
            if (passing_ != Side::None && passing_ == side) ++Of(side).passesCompleted;
            passing_ = Side::None;
        } else if (hadHolder_ && holder && holder != lastHolder_.Get() && side != Side::None) {
            // Here the ball went from one holder to another with no free frame between; had one
            // lain between, it would have been a release and a pick-up.
            if (side == lastHolderSide_) ++Of(side).takeOversFromTeamMates;
            else ++Of(side).tackles;
            passing_ = Side::None;
        }

        // Goal lines: the computer attacks the -x end, the user the +x end.
        const bool inMouth = std::fabs(at.z) < PostInside && at.y < BarUnderside;
        // Needs the ball inside on the last frame and on or past the line now: from x = -54.6 to
        // -55.2 counts once, for the computer. The flag then stays off until the ball is back
        // beyond x = -50.
        if (armedUserLine_ && lastBall_.x > -GoalLine && at.x <= -GoalLine) {
            ++(inMouth ? figures_.computer.overGoalLineInside : figures_.computer.overGoalLineWide);
            armedUserLine_ = false;
        }
        if (armedComputerLine_ && lastBall_.x < GoalLine && at.x >= GoalLine) {
            ++(inMouth ? figures_.user.overGoalLineInside : figures_.user.overGoalLineWide);
            armedComputerLine_ = false;
        }
        if (armedTouchline_ && std::fabs(lastBall_.z) < Touchline && std::fabs(at.z) >= Touchline) {
            // An empty tag means no known toucher and the crossing is credited to nobody, though
            // the touchline is still disarmed.
            Side toucher = ball.lastOwnerTag == tags::Player ? Side::User
                           : ball.lastOwnerTag.empty()       ? Side::None
                                                             : Side::Computer;
            if (toucher != Side::None) ++Of(toucher).overTouchline;
            armedTouchline_ = false;
        }
    }
    // Re-arming runs outside the seen-frame check, since it needs the present position alone. The
    // limits work out at 50 from the centre along x and 32.5 along z.
    if (at.x > -GoalLine + Rearm) armedUserLine_ = true;
    if (at.x < GoalLine - Rearm) armedComputerLine_ = true;
    if (std::fabs(at.z) < Touchline - Rearm) armedTouchline_ = true;

    // How fast the ball really travels, over windows of 0.1 s: five whole physics steps, so frames
    // that happen to hold two steps or none do not skew it. A strike can leave the body faster
    // than the cap until the ball's own rules slow it in the next frame.
    if (watching_ != Kick::None) {
        // Tested before the speed is measured, as the jump would otherwise become the peak. The
        // peak reached until then is kept.
        if (seenFrame_ && eng::Distance(at, lastBall_) > TeleportDistance) {
            // Put back on a spot (a goal, a restart): the kick's flight is over.
            EndWatch();
        } else if (holder) {
            trail_.clear();
        } else {
            // The front of the trail is kept as the youngest sample at least 0.1 s old. With
            // samples at 0, 0.05, 0.10 and 0.15 s, the one at 0 is dropped at 0.15; a ball 2 units
            // from where it was at 0.05 then travels at 20 units a second. The small allowance
            // keeps float rounding from missing a window of exactly 0.1 s.
            trail_.push_back({now, at});
            while (trail_.size() > 1 && now - trail_[1].time >= SpeedWindow - 1e-4f) trail_.pop_front();
            // Until a whole window has gone by there is no speed to take, so the peak stays at 0.
            if (now - trail_.front().time >= SpeedWindow - 1e-4f)
                watchPeak_ = std::max(watchPeak_, eng::Distance(at, trail_.front().at) / (now - trail_.front().time));
        }
        // If the watch was already ended above, this second call does nothing.
        if (now >= watchUntil_) EndWatch();
    }

    // Kept apart from the reference, which can go empty when the object is destroyed: the release
    // is then still noticed, and the stored side says whose it was.
    hadHolder_ = holder != nullptr;
    lastHolder_ = holder;
    lastHolderSide_ = side;
}

// Books the watched kick's peak under its side and kind and stops watching. It returns at once
// when nothing is watched, so callers need not check and a kick is not booked twice.
void MatchReport::EndWatch() {
    if (watching_ == Kick::None) return;
    const int side = watchingSide_ == Side::User ? 0 : 1;
    // The indices (0 pass, 1 shot, 2 clearance) must match the order of the pointers in Summary,
    // as must 0 for the user and 1 for the computer.
    const int kind = watching_ == Kick::Pass ? 0 : watching_ == Kick::Shot ? 1 : 2;
    speedSum_[side][kind] += watchPeak_;
    ++speedCount_[side][kind];
    watching_ = Kick::None;
}

// Distance run is added during stoppages too, whereas standing still, crowding and stacking count
// only in open play.
void MatchReport::SamplePlayers(const Vec3& ball, bool open, float dt) {
    int userNear = 0, computerNear = 0;
    for (Tracked& t : tracked_) {
        eng::GameObject* o = t.object.Get();
        if (!o) continue;
        const Vec3 p = o->transform.Position();
        // On the first frame after a refresh there is no earlier sample to measure from.
        if (seenFrame_) t.figures.distance += eng::Distance(p, t.last);
        t.last = p;
        // Measured from the anchor, not from the last frame, so a slow drift ends the spell as
        // well: from x = 10 to 10.4 is still, 10.6 moves the anchor and starts again. A stoppage
        // spent on the spot neither adds nor resets, so 12 s before it and 20 s after it make 32
        // s.
        if (eng::Distance(p, t.stillAnchor) > StillRadius) {
            t.stillAnchor = p;
            t.stillSince = 0;
        } else if (open) {
            t.stillSince += dt;
            t.figures.longestStill = std::max(t.figures.longestStill, t.stillSince);
        }
        // Height is left out, so a ball in the air counts as near to the players beneath it.
        if (open && eng::Distance(Vec3{p.x, 0, p.z}, Vec3{ball.x, 0, ball.z}) < NearBall)
            ++(t.side == Side::User ? userNear : computerNear);
    }
    if (open) {
        bool stacked[2] = {false, false};
        for (size_t i = 0; i < tracked_.size(); ++i) {
            const eng::GameObject* a = tracked_[i].object.Get();
            if (!a) continue;
            // Starting at i + 1 visits each pair once and keeps a player from being paired with
            // itself.
            for (size_t j = i + 1; j < tracked_.size(); ++j) {
                const eng::GameObject* b = tracked_[j].object.Get();
                if (!b || tracked_[i].side != tracked_[j].side || tracked_[i].side == Side::None) continue;
                const Vec3 pa = a->transform.Position(), pb = b->transform.Position();
                if (eng::Distance(Vec3{pa.x, 0, pa.z}, Vec3{pb.x, 0, pb.z}) >= StackDistance) continue;
                // A flag rather than a count: several pairs of one side in the same frame still
                // make one stacked frame, which keeps the share at 1 or below.
                stacked[tracked_[i].side == Side::User ? 0 : 1] = true;
                // Pairs are found by label, not by object, so their time carries on across a scene
                // load.
                auto it = std::find_if(stacks_.begin(), stacks_.end(), [&](const Stack& s) {
                    return s.a == tracked_[i].figures.name && s.b == tracked_[j].figures.name;
                });
                if (it == stacks_.end())
                    it = stacks_.insert(stacks_.end(),
                                        {tracked_[i].figures.name, tracked_[j].figures.name, tracked_[i].side, 0});
                // A total over separate meetings, not the length of one.
                it->seconds += dt;
            }
        }
        for (int k = 0; k < 2; ++k) stackedFrames_[k] += stacked[k] ? 1 : 0;
    }
    if (open) {
        userNearSum_ += userNear;
        computerNearSum_ += computerNear;
        // One crowded frame, even when both sides crowd the ball at once.
        if (userNear >= Crowd || computerNear >= Crowd) ++crowdedFrames_;
    }
}

// Fills in a copy and leaves the running counts alone, so it can be called in the middle of a
// match. A kick whose speed is still being watched is not yet in the averages.
MatchReport::Figures MatchReport::Summary() const {
    Figures f = figures_;
    for (const Tracked& t : tracked_) f.players.push_back(t.figures);
    // Guards the divisions; with no open play the averages and shares stay at 0. A sum of 300 over
    // 200 open frames gives 1.5 players near the ball.
    if (openFrames_ > 0) {
        f.userNearBall = static_cast<float>(userNearSum_ / openFrames_);
        f.computerNearBall = static_cast<float>(computerNearSum_ / openFrames_);
        f.crowdedShare = static_cast<float>(crowdedFrames_) / static_cast<float>(openFrames_);
        f.user.stackedShare = static_cast<float>(stackedFrames_[0]) / static_cast<float>(openFrames_);
        f.computer.stackedShare = static_cast<float>(stackedFrames_[1]) / static_cast<float>(openFrames_);
    }
    for (int side = 0; side < 2; ++side) {
        SideFigures& sf = side == 0 ? f.user : f.computer;
        float* speeds[3] = {&sf.passSpeed, &sf.shotSpeed, &sf.clearanceSpeed};
        for (int kind = 0; kind < 3; ++kind)
            if (speedCount_[side][kind] > 0)
                *speeds[kind] = static_cast<float>(speedSum_[side][kind] / speedCount_[side][kind]);
    }
    for (const Stack& st : stacks_) {
        SideFigures& sf = st.side == Side::User ? f.user : f.computer;
        // The strict comparison leaves the pair recorded first in place on a tie.
        if (st.seconds > sf.stackedPairSeconds) {
            sf.stackedPairSeconds = st.seconds;
            sf.stackedPair = st.a + " and " + st.b;
        }
    }

    f.lines = stoppages_.Summary();
    f.keepers = keepers_.Summary();
    f.halves = halves_.Halves();
    f.positions = positions_.Summary();

    // The warnings come last because they read the averages, shares and watcher summaries filled
    // in above.
    auto& w = f.warnings;
    if (f.openPlay < 1) w.push_back("play never started: no kick-off was taken");
    if (f.lines.longestWait > LongStoppage)
        w.push_back("play waited " + Fixed(f.lines.longestWait) + " s for a restart that did not come (" +
                    f.lines.longestWaitKind + ", from " + Fixed(f.lines.longestWaitAt) + " s)");
    if (f.lines.ballOutsideFrames > 0)
        w.push_back("the ball left the stadium, first at (" + Fixed(f.lines.firstOutside.x) + ", " +
                    Fixed(f.lines.firstOutside.y) + ", " + Fixed(f.lines.firstOutside.z) + ")");
    if (f.positions.objects > 0) {
        std::string which;
        for (const PositionWatch::Bad& b : f.positions.first)
            which += (which.empty() ? "" : "; ") + b.object + " at (" + Fixed(b.at.x) + ", " + Fixed(b.at.y) + ", " +
                     Fixed(b.at.z) + ") in " + b.scene + ", " + Fixed(b.time) + " s";
        // The list can hold fewer entries than the number of objects found; the dots show that
        // some are left out.
        if (static_cast<size_t>(f.positions.objects) > f.positions.first.size()) which += "; ...";
        w.push_back(std::to_string(f.positions.objects) + " objects had a position that is not a number or beyond " +
                    Fixed(PositionWatch::WorldHalfExtent, 0) + " of the centre (" + std::to_string(f.positions.frames) +
                    " frames): " + which);
    }
    if (f.longestFreeBall > FreeBallSeconds)
        w.push_back("the ball lay free for " + Fixed(f.longestFreeBall) + " s at a stretch in open play");
    for (Side s : {Side::User, Side::Computer}) {
        const SideFigures& sf = s == Side::User ? f.user : f.computer;
        // With under a second of open play the earlier warning says enough. A side that did not
        // hold the ball in open play shows its starting value of 110.0 as the closest carry.
        if (f.openPlay >= 1 && sf.shots == 0 && sf.overGoalLineInside == 0)
            w.push_back(std::string("the ") + SideName(s) + " never got near goal: no shot, closest carry " +
                        Fixed(sf.closestCarry) + " from the goal line");
        // Over 200 s of open play a side needs more than 170 s on the ball to be reported.
        if (f.openPlay >= 1 && sf.possession > OneSided * f.openPlay)
            w.push_back(std::string("one-sided: the ") + SideName(s) + " held the ball " +
                        Fixed(100.0 * sf.possession / f.openPlay, 0) + "% of open play");
        if (sf.stackedShare > StackedShare)
            w.push_back(std::string("the ") + SideName(s) + "'s players stood on top of each other (within 1) for " +
                        Fixed(100.0 * sf.stackedShare, 0) + "% of open play; longest " + sf.stackedPair + ", " +
                        Fixed(sf.stackedPairSeconds, 0) + " s");
        if (sf.takeOversFromTeamMates > 0)
            w.push_back(std::string("the ") + SideName(s) + "'s players took the ball off team-mates " +
                        std::to_string(sf.takeOversFromTeamMates) + " times");
    }
    std::string stuck;
    int stuckCount = 0;
    for (const PlayerFigures& p : f.players)
        if (p.longestStill >= StuckSeconds) {
            // The increment both counts the player and picks the separator: it yields 0 for the
            // first name, which therefore gets no comma.
            stuck += (stuckCount++ ? ", " : "") + p.name + " (" + Fixed(p.longestStill, 0) + " s)";
        }
    if (stuckCount > 0)
        w.push_back(std::to_string(stuckCount) + " players stood still for " + Fixed(StuckSeconds, 0) +
                    " s or more of open play: " + stuck);
    if (f.crowdedShare > CrowdedShare)
        w.push_back("players bunched at the ball: " + std::to_string(Crowd) + " or more of one side within " +
                    Fixed(NearBall, 0) + " of it for " + Fixed(100.0 * f.crowdedShare, 0) + "% of open play");
    return f;
}

void MatchReport::Print(std::FILE* out) const {
    const Figures f = Summary();
    // Keeps the percentages from dividing by zero: without open play they come out as 0%.
    const float open = std::max(f.openPlay, 1e-6f);
    auto pct = [&](float s) { return Fixed(100.0 * s / open, 0) + "%"; };
    auto row = [&](const char* label, const std::string& u, const std::string& c) {
        std::fprintf(out, "  %-28s %10s %10s\n", label, u.c_str(), c.c_str());
    };
    auto num = [](int v) { return std::to_string(v); };

    std::fprintf(out, "Match report: %.1f s, %.1f s of open play, %d stoppages, %d restarts\n", f.seconds, f.openPlay,
                 f.stoppages, f.restarts);
    row("", "user", "computer");
    row("goals", num(f.keepers.user.goals), num(f.keepers.computer.goals));
    row("possession", pct(f.user.possession), pct(f.computer.possession));
    auto spell = [](const SideFigures& s) {
        // A side can have no counted spell, which would make the average a division by zero; it
        // gets a dash instead.
        return s.spells ? Fixed(s.possession / static_cast<float>(s.spells)) + " s" : std::string("-");
    };
    row("keeps the ball, on average", spell(f.user), spell(f.computer));
    row("passes", num(f.user.passes), num(f.computer.passes));
    row("  picked up by a team-mate", num(f.user.passesCompleted), num(f.computer.passesCompleted));
    row("shots", num(f.user.shots), num(f.computer.shots));
    row("clearances", num(f.user.clearances), num(f.computer.clearances));
    row("fastest after a pass", Fixed(f.user.passSpeed), Fixed(f.computer.passSpeed));
    row("fastest after a shot", Fixed(f.user.shotSpeed), Fixed(f.computer.shotSpeed));
    row("fastest after a clearance", Fixed(f.user.clearanceSpeed), Fixed(f.computer.clearanceSpeed));
    row("tackles won", num(f.user.tackles), num(f.computer.tackles));
    row("taken off a team-mate", num(f.user.takeOversFromTeamMates), num(f.computer.takeOversFromTeamMates));
    row("over the goal line, in goal", num(f.user.overGoalLineInside), num(f.computer.overGoalLineInside));
    row("over the goal line, wide", num(f.user.overGoalLineWide), num(f.computer.overGoalLineWide));
    row("over a touchline", num(f.user.overTouchline), num(f.computer.overTouchline));
    row("throw-ins taken", num(f.lines.userThrowIns), num(f.lines.computerThrowIns));
    row("corners taken", num(f.lines.userCorners), num(f.lines.computerCorners));
    row("keeper's catches", num(f.keepers.user.catches), num(f.keepers.computer.catches));
    row("keeper's saves", num(f.keepers.user.saves), num(f.keepers.computer.saves));
    row("goal kicks", num(f.keepers.user.goalKicks), num(f.keepers.computer.goalKicks));
    row("closest carry to goal", Fixed(f.user.closestCarry), Fixed(f.computer.closestCarry));
    row("held in attacking third", pct(f.user.attackingThird), pct(f.computer.attackingThird));
    row("players within 4 of ball", Fixed(f.userNearBall, 2), Fixed(f.computerNearBall, 2));
    // The stacked share is already a fraction, so it is multiplied by the open time that pct
    // divides by again.
    row("two players within 1", pct(f.user.stackedShare * open), pct(f.computer.stackedShare * open));
    std::fprintf(out, "  ball free %s of open play, longest %.1f s; crowded %s\n", pct(f.freeBall).c_str(),
                 f.longestFreeBall, Fixed(100.0 * f.crowdedShare, 0).c_str());
    std::fprintf(out, "  longest stoppage %.1f s (%s); longest wait %.1f s (%s)\n", f.lines.longestStoppage,
                 f.lines.longestStoppageKind.empty() ? "none" : f.lines.longestStoppageKind.c_str(),
                 f.lines.longestWait, f.lines.longestWaitKind.empty() ? "none" : f.lines.longestWaitKind.c_str());
    for (const HalfWatch::Half& half : f.halves) {
        char clock[16];
        // The clock is in whole seconds: 125 prints as 02:05.
        std::snprintf(clock, sizeof clock, "%02d:%02d", half.clock / 60, half.clock % 60);
        // Read from left to right: a half not ended is "not over", an ended first half without
        // oneGoal is "half time", and the remaining cases are "full time".
        const char* end = !half.ended ? "not over" : half.firstHalf && !half.oneGoal ? "half time" : "full time";
        std::fprintf(out, "  %s half: %.1f s of open play; %s on %s, %d - %d\n", half.firstHalf ? "first" : "second",
                     half.openPlay, end, clock, half.userGoals, half.computerGoals);
    }
    std::fprintf(out, "  farthest object %.1f from the centre (%s); %d objects out of the world or not a number\n",
                 f.positions.farthest, f.positions.farthestObject.empty() ? "none" : f.positions.farthestObject.c_str(),
                 f.positions.objects);
    std::fprintf(out, "  %-18s %-14s %10s %14s\n", "player", "tag", "ran", "longest still");
    for (const PlayerFigures& p : f.players)
        std::fprintf(out, "  %-18s %-14s %10.1f %14.1f\n", p.name.c_str(), p.tag.c_str(), p.distance, p.longestStill);
    if (f.warnings.empty()) {
        std::fprintf(out, "Nothing looks broken.\n");
    } else {
        std::fprintf(out, "Looks broken:\n");
        for (const std::string& line : f.warnings) std::fprintf(out, "  - %s\n", line.c_str());
    }

    // The prefix is passed again before each value, so a new key needs both p and its value at the
    // matching place in the list. The leading space lets the piece follow straight on from what
    // was printed before.
    auto side = [&](const char* p, const SideFigures& s) {
        std::fprintf(out,
                     " %s_possession=%.2f %s_spells=%d %s_passes=%d %s_completed=%d %s_shots=%d %s_clearances=%d "
                     "%s_tackles=%d %s_teammate=%d "
                     "%s_in=%d %s_wide=%d %s_touch=%d %s_closest=%.1f %s_third=%.2f %s_stacked=%.3f "
                     "%s_pass_speed=%.2f %s_shot_speed=%.2f %s_clear_speed=%.2f",
                     p, s.possession, p, s.spells, p, s.passes, p, s.passesCompleted, p, s.shots, p, s.clearances, p,
                     s.tackles, p, s.takeOversFromTeamMates, p, s.overGoalLineInside, p, s.overGoalLineWide, p,
                     s.overTouchline, p, s.closestCarry, p, s.attackingThird, p, s.stackedShare, p, s.passSpeed, p,
                     s.shotSpeed, p, s.clearanceSpeed);
    };
    // Starts the one line meant for scripts. The pieces after it must not print a line break until
    // the last one closes the line.
    std::fprintf(out, "report: seconds=%.2f open=%.2f free=%.2f longest_free=%.2f stoppages=%d restarts=%d", f.seconds,
                 f.openPlay, f.freeBall, f.longestFreeBall, f.stoppages, f.restarts);
    side("user", f.user);
    side("computer", f.computer);
    std::fprintf(out,
                 " user_throwins=%d computer_throwins=%d user_corners=%d computer_corners=%d longest_stop=%.2f "
                 "longest_wait=%.2f ball_out=%d",
                 f.lines.userThrowIns, f.lines.computerThrowIns, f.lines.userCorners, f.lines.computerCorners,
                 f.lines.longestStoppage, f.lines.longestWait, f.lines.ballOutsideFrames);
    std::fprintf(out,
                 " user_goals=%d computer_goals=%d user_catches=%d computer_catches=%d user_saves=%d computer_saves=%d "
                 "user_goal_kicks=%d computer_goal_kicks=%d",
                 f.keepers.user.goals, f.keepers.computer.goals, f.keepers.user.catches, f.keepers.computer.catches,
                 f.keepers.user.saves, f.keepers.computer.saves, f.keepers.user.goalKicks,
                 f.keepers.computer.goalKicks);
    // Counted again with the threshold Summary uses, because the figures carry the stuck players
    // only as warning text.
    int stuck = 0;
    for (const PlayerFigures& p : f.players) stuck += p.longestStill >= StuckSeconds ? 1 : 0;
    int halvesEnded = 0;
    for (const HalfWatch::Half& half : f.halves) halvesEnded += half.ended ? 1 : 0;
    std::fprintf(out, " halves=%zu halves_ended=%d", f.halves.size(), halvesEnded);
    std::fprintf(out, " bad_positions=%d bad_position_frames=%d farthest=%.1f", f.positions.objects, f.positions.frames,
                 f.positions.farthest);
    std::fprintf(out, " user_near=%.3f computer_near=%.3f crowded=%.3f stuck=%d warnings=%zu\n", f.userNearBall,
                 f.computerNearBall, f.crowdedShare, stuck, f.warnings.size());
}
