/*
 * Decides the moves of the army in a battle and makes them through the hand. Each method that
 * returns a bool reads the field afresh, makes at most one move and returns false when it finds
 * none. Posts pairs every open place with its best target, and Cheapest picks among them by a cost
 * that each caller defines. Carries go through Send, which breaks up long ones. All share the list
 * of postponed cells, which keeps a move that changed nothing from being tried again and again.
 */
#include "drive/autoplay/Army.h"

#include "game/combat/attack/AttackService.h"
#include "game/combat/attack/DamageService.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/field/drag/Places.h"
#include "game/field/merge/MergeService.h"
#include "game/level/BattleWorld.h"
#include "game/level/FieldCells.h"

namespace Drive {
namespace {

using namespace Quillmere;

// As a cost it rules a post out, and as a time it means that nothing is about to fall.
constexpr double Never = std::numeric_limits<double>::infinity();
constexpr int RowsInOneCarry = 9;
// In seconds of the hand's clock.
constexpr double PutOffSeconds = 8;
// A warrior this many levels below the best one is not worth a move.
constexpr int NegligibleLevels = 4;

Vector2Int CellOf(Entity entity) {
    return BattleWorld().Get<PositionComponent>(entity).Position;
}

int LevelOf(Entity entity) {
    return BattleWorld().Get<LevelComponent>(entity).Level;
}

double HealthOf(Entity entity) {
    return BattleWorld().Get<HealthComponent>(entity).CurrentHealth.Value();
}

int Distance(Vector2Int a, Vector2Int b) {
    // A diagonal step counts as one: from 0,0 to 3,1 the distance is 3, and all eight neighbours
    // are at 1.
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

// Those that can be picked up, the strongest first.
std::vector<Entity> Warriors() {
    std::vector<Entity> warriors = BattleWorld().Filter<AttackerComponent>(Without<DestroyedComponent>).ToVector();
    std::erase_if(warriors, [](Entity warrior) { return !Places::IsOpen(CellOf(warrior)); });
    std::ranges::stable_sort(warriors, std::greater(), LevelOf);
    return warriors;
}

// The lower, the sooner it should fall: buildings pay, and gates can wait until the rest is done.
double EffortOf(Entity target) {
    const World& world = BattleWorld();
    // With 100 health, a producing building costs 20, an ordinary target 100 and gates about 143.
    const double worth = world.Has<CanProduceComponent>(target) ? 5 : world.Has<GatesComponent>(target) ? 0.7 : 1;
    return HealthOf(target) / worth;
}

// A place for a warrior, with whoever stands there and what he would attack from it.
struct Post {
    Vector2Int Cell{0};
    Entity Holder;
    Entity Target;
    Vector2Int TargetCell{0};
    bool IsTower = false;

    // A tower makes the same target cheaper, 70 in place of 100, so it wins over the ground unless
    // a ground post has a clearly easier target.
    double Effort() const { return Target ? EffortOf(Target) * (IsTower ? 0.7 : 1) : Never; }
};

void ChooseTarget(World& world, Post& post) {
    const GameConfig& config = *Data::Configs().GameConfig;
    // Pairs compare their first part first, and false is less than true: a priority target with
    // 500 health goes before an ordinary one with 10. Among equals the weakest wins.
    const auto rank = [&](Entity it) { return std::pair(!world.Has<PriorityAttackComponent>(it), HealthOf(it)); };
    for (const Vector2Int offset : post.IsTower ? config.WarriorTowerAttackMask : config.WarriorGroundAttackMask) {
        const Vector2Int cell = post.Cell + FieldCells::Exchanged(offset);
        for (const Entity occupant : Places::OccupantsOf(world, cell)) {
            // The closed cells are skipped, so a post that reaches only those keeps no target and
            // costs Never.
            if (world.Has<HealthComponent>(occupant) && Places::IsOpen(cell) &&
                (!post.Target || rank(occupant) < rank(post.Target))) {
                post.Target = occupant;
                post.TargetCell = cell;
            }
        }
    }
}

std::vector<Post> Posts() {
    World& world = BattleWorld();
    std::vector<Post> posts;
    for (auto [entity, place] : world.Filter<UnitPlaceComponent>()) {
        // The x of a cell is its row. Places beyond the closed gates are left out.
        if (place.PossibleUnitType != UnitType::Shapeshifter || place.Position.x > Data::Battle().ClosedGatesRow ||
            !Places::IsOpen(place.Position))
            continue;
        Post& post = posts.emplace_back(Post{.Cell = place.Position, .IsTower = place.Height > 0});
        for (const Entity occupant : Places::OccupantsOf(world, post.Cell))
            if (!world.Has<TowerComponent>(occupant))
                post.Holder = occupant;
        ChooseTarget(world, post);
    }
    return posts;
}

// Null when every post costs `Never`.
const Post* Cheapest(const std::vector<Post>& posts, const auto& cost) {
    const auto best = std::ranges::min_element(posts, {}, cost);
    // An empty list gives the end, which must be ruled out before the cost is read. The result
    // points into the caller's list and is good only as long as that lives.
    return best != posts.end() && cost(*best) < Never ? &*best : nullptr;
}

double EffortAt(const std::vector<Post>& posts, Vector2Int cell) {
    const auto post = std::ranges::find(posts, cell, &Post::Cell);
    // A warrior who stands on no post counts as idle, so any post with a target is better for him.
    return post == posts.end() ? Never : post->Effort();
}

} // namespace

bool Army::CollectLoot() {
    World& world = BattleWorld();
    std::vector<Entity> loot =
        world.Filter<FieldRewardComponent, PositionComponent>(Without<BuildingComponent, GatesComponent>).ToVector();
    const auto add = [&](const std::vector<Entity>& boxes) { loot.insert(loot.end(), boxes.begin(), boxes.end()); };
    add(world.Filter<StagecoachRewardComponent>().ToVector());
    add(world.Filter<PortalRewardBoxComponent>().ToVector());
    add(world.Filter<BafferBoxComponent>().ToVector());
    for (const Entity item : loot) {
        const Vector2Int cell = CellOf(item);
        if (world.HasAny<DestroyedComponent, TemporaryBlockedTileComponent>(item) || IsPutOff(cell) ||
            cell.x > Data::Battle().ClosedGatesRow)
            continue;
        // Put off before the tap, so that loot which stays where it is does not hold up the other
        // moves; the next call goes on to another item.
        PutOff(cell);
        return _hand.TapCell(cell);
    }
    return false;
}

bool Army::Merge() {
    const std::vector<Entity> warriors = Warriors();
    // The strongest come first, so the highest pair that can merge is found first.
    for (Entity stays : warriors) {
        for (Entity goes : warriors) {
            if (goes == stays || !Service::MergeService().CanMerge(BattleWorld(), goes, stays))
                continue;
            const auto progress = [](Entity it) {
                // The one who already has a target stays, and otherwise the one in the higher row:
                // a fighter in row 4 is not pulled back to an idle warrior in row 9.
                return std::pair(Service::AttackService().SelectAttackTarget(it).has_value(), CellOf(it).x);
            };
            // If the one to be carried is put off, the other is carried in his place; if both are,
            // the pair is passed over.
            if (progress(goes) > progress(stays) || IsPutOff(CellOf(goes)))
                std::swap(goes, stays);
            if (!IsPutOff(CellOf(goes)))
                return Send(goes, CellOf(stays));
        }
    }
    return false;
}

bool Army::Deploy() {
    const World& world = BattleWorld();
    const std::vector<Entity> warriors = Warriors();
    const std::vector<Post> posts = Posts();
    for (const Entity warrior : warriors) {
        // The list is sorted, so the rest are too weak as well: with a best level of 10, level 7
        // is still considered and level 6 ends the search.
        if (LevelOf(warrior) + NegligibleLevels <= LevelOf(warriors.front()))
            break;
        const Post* best = Cheapest(posts, [&](const Post& post) {
            // A holder gives way only to a warrior at least two levels above him: level 3 yields
            // to 5 but not to 4. This also rules out the warrior's own post.
            const bool givesWay = !post.Holder || (world.Has<AttackerComponent>(post.Holder) &&
                                                   LevelOf(post.Holder) + 1 < LevelOf(warrior));
            // Of two equal posts, a free one is better.
            return givesWay && !IsPutOff(post.Cell) ? post.Effort() * (post.Holder ? 1.2 : 1) : Never;
        });
        // The gain must be large, or warriors would keep moving about instead of fighting: from an
        // effort of 90, only a post below 30 is worth the carry.
        if (best && best->Effort() < EffortAt(posts, CellOf(warrior)) / 3 && !IsPutOff(CellOf(warrior)))
            return Send(warrior, best->Cell);
    }
    return false;
}

bool Army::ThrowBomb() {
    for (const Entity bomb : BattleWorld().Filter<BombComponent>(Without<DestroyedComponent>).ToVector()) {
        const Vector2Int cell = CellOf(bomb);
        if (IsPutOff(cell) || !Places::IsOpen(cell))
            continue;
        const std::vector<Post> posts = Posts();
        if (const Post* post = Cheapest(posts, [](const Post& it) { return it.Effort(); })) {
            PutOff(cell);
            // The bomb goes to the target's cell, not to the post from which a warrior would
            // attack it.
            return Send(bomb, post->TargetCell);
        }
    }
    return false;
}

bool Army::LeadPrincess() {
    const Entity princess = BattleWorld().First<BafferComponent>();
    const std::vector<Entity> warriors = Warriors();
    if (!princess || warriors.empty() || IsPutOff(CellOf(princess)))
        return false;
    const Vector2Int champion = CellOf(warriors.front());
    // Already beside the champion, diagonals included.
    if (Distance(CellOf(princess), champion) <= 1)
        return false;
    const std::vector<Post> posts = Posts();
    const Post* beside = Cheapest(posts, [&](const Post& post) {
        // A free post without a target is preferred, which leaves the fighting posts to warriors.
        return post.Holder || Distance(post.Cell, champion) != 1 ? Never : post.Target ? 1 : 0;
    });
    if (!beside)
        return false;
    // Keeps Deploy from sending a warrior there, and once she has arrived, keeps her there for a
    // while even if the champion moves on.
    PutOff(beside->Cell);
    return Send(princess, beside->Cell);
}

double Army::SecondsToNextFall() {
    World& world = BattleWorld();
    double soonest = Never;
    for (const Entity target : world.Filter<HealthComponent>().Entities()) {
        double damagePerSecond = 0;
        for (auto [entity, attack] : world.Filter<AttackComponent>())
            if (const auto* attacker = world.TryGet<AttackerComponent>(attack.AttackerEntity);
                attacker && attack.TargetEntity == target)
                damagePerSecond +=
                    Service::WarriorDamage().GetWarriorEntityDamage(world, attack.AttackerEntity).Value() /
                    attacker->DamageTimeout;
        if (damagePerSecond > 0)
            soonest = std::min(soonest, HealthOf(target) / damagePerSecond);
    }
    return soonest;
}

bool Army::Send(Entity unit, Vector2Int to) {
    const Vector2Int from = CellOf(unit);
    // A longer way is made in stages: from row 2 to row 20, this carry ends at row 11 at the
    // furthest, on the free ground post nearest to the goal. A later call has to take the unit on
    // from there.
    if (std::abs(to.x - from.x) > RowsInOneCarry) {
        const std::vector<Post> posts = Posts();
        const Post* halt = Cheapest(posts, [&](const Post& post) {
            const bool isUsable = !post.Holder && !post.IsTower && !IsPutOff(post.Cell);
            return isUsable && std::abs(post.Cell.x - from.x) <= RowsInOneCarry ? glm::length(Vector2(post.Cell - to))
                                                                                : Never;
        });
        // Without a halt the goal becomes the start, so nothing is carried and nothing is put off.
        to = halt ? halt->Cell : from;
    }
    const bool isCarried = to != from && _hand.Carry(from, to);
    // Looked up again, since a merge or a blast may have removed the unit. If it is still there
    // but not at the goal, the carry failed, and both cells are left alone for a while.
    if (const auto* place = BattleWorld().TryGet<PositionComponent>(unit); place && place->Position != to) {
        PutOff(place->Position);
        PutOff(to);
    }
    return isCarried;
}

void Army::PutOff(Vector2Int cell) {
    // Expired entries are dropped here, so the list does not grow through a long battle.
    std::erase_if(_postponed, [&](const Postponed& it) { return it.Until <= _hand.Clock(); });
    _postponed.push_back({cell, _hand.Clock() + PutOffSeconds});
}

bool Army::IsPutOff(Vector2Int cell) const {
    // A cell may be listed more than once, and the latest entry decides: put off at 10 s and again
    // at 12 s, it is free at 20 s.
    return std::ranges::any_of(_postponed,
                               [&](const Postponed& it) { return it.Cell == cell && it.Until > _hand.Clock(); });
}

} // namespace Drive
