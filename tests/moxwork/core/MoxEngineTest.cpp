/*
 * Registers entities with the engine and checks the node lists that it keeps for combinations of
 * component types. An entity is listed where it has the types asked for, and the lists follow
 * later changes to entities and components. A locked list holds its changes back until its last
 * unlock, and systems walk such lists when the engine executes.
 */
#include "moxwork/MoxworkTypes.h"
#include "moxwork/core/MoxEngine.h"
#include "moxwork/core/MoxSimpleSystem.h"
#include "support/EngineTest.h"

namespace gobble::mox {
namespace {

using testing::ElementsAre;

struct Coin : Component {};
struct GoldCoin : Coin {};
struct Spin : Component {};

// A node type with fields of its own names, which the engine fills as it does a `MoxNode<Coin,
// Spin>`.
struct SpinningCoin {
    Ref<Coin> coin;
    Ref<Spin> spin;

    RECORD_FIELDS(SpinningCoin, coin, spin)
};

struct VisitSystem : MoxSimpleSystem<Coin, Spin> {
    void UpdateNode(Ref<Coin> coin, Ref<Spin>) override { visited += coin->ObjectName(); }

    std::string visited;
};

template <class... Types>
MoxEntity& Spawn(std::string name) {
    MoxEntity& entity = *SceneObject::Create(std::move(name))->AddComponent<MoxEntity>();
    (entity.Add<Types>(), ...);
    MoxEngine::AddEntity(entity);
    return entity;
}

template <class... Types>
std::string Members() {
    // Names come in list order, so the strings compared in the tests check the order as well as
    // the membership.
    const auto nodes = MoxEngine::GetNodes<MoxNode<Types...>>();
    std::string names;
    for (int i = 0; i < nodes->Count(); ++i) names += (*nodes)[i]->Entity->ObjectName();
    return names;
}

using MoxEngineTest = EngineTest;

TEST_F(MoxEngineTest, FamiliesFollowRegistrationsAndComponentChanges) {
    MoxEntity& a = Spawn<Coin>("a");
    MoxEntity& b = Spawn<Spin>("b");
    MoxEntity& c = Spawn<GoldCoin>("c");
    Spawn<Coin>("gone").GetObject().Destroy();
    RunFrames(1);
    // The GoldCoin of c counts as a Coin, and the destroyed entity has left the list.
    EXPECT_EQ(Members<Coin>(), "ac");

    const Ref<Coin> coin = b.Add<Coin>();
    EXPECT_EQ(MoxEngine::GetNodes<MoxNode<Coin>>()->LastOrNull()->Component1, coin);
    const MoxNode<Spin, Coin>& both = *MoxEngine::GetNodes<MoxNode<Spin, Coin>>()->FirstOrNull();
    const MoxNode<Spin>& first = both;
    EXPECT_EQ(std::tie(both.Entity, first.Component1, both.Component2),
              std::make_tuple(Ref<MoxEntity>(b), b.Get<Spin>(), coin));
    EXPECT_EQ(MoxEngine::GetNodes<SpinningCoin>()->FirstOrNull()->coin, coin);
    a.Remove<Coin>();
    c.Remove<Coin>();
    EXPECT_EQ(Members<Coin>(), "cb") << "only the exact class makes an entity leave";
    EXPECT_THROW((MoxEngine::GetNodes<MoxNode<Coin, Coin>>()), InvalidOperationError);
    EXPECT_THROW(MoxEngine::AddEntity(nullptr), Error);
}

TEST_F(MoxEngineTest, ASecondRegistrationOutlivesOneRemoval) {
    MoxEntity& entity = Spawn<Coin, Spin>("a");
    // `Spawn` has already registered the entity. The second registration does not list it twice,
    // but it takes a second removal to undo.
    MoxEngine::AddEntity(entity);
    EXPECT_EQ(Members<Coin>(), "a");

    MoxEngine::RemoveEntity(entity);
    EXPECT_FALSE(entity.IsAddedToEngine());
    // The Coin list existed before the removal and has lost the entity. The Spin list is first
    // asked for here, and still finds it through the registration that is left.
    EXPECT_EQ(Members<Coin>() + "|" + Members<Spin>(), "|a");
    entity.Add<Spin>();
    EXPECT_EQ(Members<Coin>(), "a");

    MoxEngine::RemoveEntity(entity);
    entity.Add<Spin>();
    EXPECT_EQ(Members<Coin>() + Members<>(), "");
}

TEST_F(MoxEngineTest, OnlyTheHierarchyWalksSkipInactiveChildren) {
    RegisterMoxworkTypes();
    LoadScene(R"(
R:
  MoxEntity: {}
  children:
    Plain: {children: {a: {MoxEntity: {}}}}
    b: {active: false, MoxEntity: {}, children: {c: {MoxEntity: {}}}}
)");
    MoxEngine::AddEntitiesFromHierarchy("R");
    // The walk passes through Plain, which is no entity, to reach a, but leaves out the inactive b
    // and with it c.
    EXPECT_EQ(Members<>(), "Ra");
    MoxEngine::AddEntity(Object("R"), true);
    // `true` has added the inactive children too. The removal skips them again, so b and c stay
    // behind.
    MoxEngine::RemoveEntitiesFromHierarchy("R");
    EXPECT_EQ(Members<>(), "bc");

    MoxEngine::AddEntitiesFromHierarchy("Nobody");
    EXPECT_THAT(TakeLog(LogType::Assert), ElementsAre("Can't find `Nobody` object on scene."));
}

TEST_F(MoxEngineTest, ALockedListReplaysItsChangesWithRecycledNodes) {
    const auto nodes = MoxEngine::GetNodes<MoxNode<Coin>>();
    MoxEntity& first = Spawn<Coin>("a");
    const auto node = nodes->FirstOrNull();
    std::string events;
    const auto record = [&](MoxNode<Coin>& changed) {
        events += changed.Entity->ObjectName() + std::to_string(nodes->Count());
    };
    nodes->EventNodeAdded.Subscribe(record);
    nodes->EventNodeRemoved.Subscribe(record);

    // An unlock without a lock must not count. If it did, the two locks below would be worth one,
    // and the first unlock would already release the changes.
    nodes->Unlock();
    nodes->Lock();
    nodes->Lock();
    MoxEngine::RemoveEntity(first);
    Spawn<Coin>("b");
    nodes->Unlock();
    EXPECT_EQ(events, "");
    nodes->Unlock();
    // Both events name b because the removed entity's node has been reused for it by then. The
    // removal is told first, while its node still counts, and the addition before the new one
    // does.
    EXPECT_EQ(events, "b1b0");
    EXPECT_EQ(Members<Coin>(), "b");
    EXPECT_EQ((*nodes)[0], node);
    EXPECT_THROW((*nodes)[1], std::out_of_range);
}

TEST_F(MoxEngineTest, ASimpleSystemWalksItsNodesNewestFirst) {
    const auto system = MoxEngine::Add<VisitSystem>(0);
    MoxEngine::Execute();
    Spawn<Coin, Spin>("a");
    Spawn<Coin>("b");
    Spawn<Spin, Coin>("c");
    MoxEngine::Execute();
    EXPECT_EQ(MoxEngine::Remove<VisitSystem>(), system);
    MoxEngine::Execute();
    // The last added, c, comes first, and b has no Spin. The runs before the spawning and after
    // the removal add nothing.
    EXPECT_EQ(system->visited, "ca");
}

}  // namespace
}  // namespace gobble::mox
