/*
 * Steps the free bodies through Bullet and reports their collisions. Dynamics lists the bodies and
 * creates the solver with the first of them; the solver holds their FreeBody counterparts, the
 * joints and, as fixtures, the scenery nearby. A step admits new or displaced bodies, builds
 * missing joints and readies the bodies. If one is awake, it then borrows scenery, simulates,
 * poses the objects and sends the exit and enter calls. Changes between steps only drop what they
 * concern, and a later step makes it afresh.
 */
#include "engine/physics/solver/dynamics.h"

#include <algorithm>
#include <ranges>

#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solver/bullet_math.h"
#include "engine/physics/solver/collider_index.h"
#include "engine/physics/solver/free_body.h"

namespace holdout {
namespace {

// The broadphase spans -1000 to 1000 on each axis.
constexpr float kWorldReach = 1000;
constexpr unsigned short kMaxObjects = 16384;

/// Bodies meet by the collision matrix, unless they are of one family. Scenery is a family too.
struct PairFilter final : btOverlapFilterCallback {
  // Fixtures set no user index, so they share Bullet's default of -1 and never pair with each
  // other.
  static int Family(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex();
  }

  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    // Looks one way only, for a's layer in b's mask, and so relies on the two masks agreeing.
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && Family(a) != Family(b);
  }
};

/// A piece of scenery, lent to the solver while a body is near it.
struct Fixture {
  Fixture(const ColliderEntry& entry, btCollisionWorld& world)
      : world(world), collider(entry.collider), convex(entry.shape), shape(entry.shape) {
    object.setCollisionShape(shape.shape.get());
    object.setWorldTransform(shape.pose);
    object.setFriction(1);
    // Bullet skips pairs in which neither object is active, so scenery beside a sleeping body
    // costs no contact tests.
    object.setActivationState(ISLAND_SLEEPING);
    object.setUserPointer(this);
    world.addCollisionObject(&object, int(entry.layer.bits), int(entry.meets.bits));
  }
  // Bullet keeps the address of `object`, whose user pointer is this fixture, so a fixture has to
  // stay where it was built.
  Fixture(const Fixture&) = delete;
  ~Fixture() { world.removeCollisionObject(&object); }

  btCollisionWorld& world;
  Ref<Collider> collider;
  Convex convex;
  BulletShape shape;
  btCollisionObject object;
  bool isNeeded = true;
};

Collider* ColliderOf(const btCollisionObject& object, int shapeIndex) {
  // The static flag decides the type behind the user pointer, so a static object in this world
  // must belong to a Fixture.
  if (object.isStaticObject()) return static_cast<Fixture*>(object.getUserPointer())->collider;
  return static_cast<FreeBody*>(object.getUserPointer())->ColliderAt(shapeIndex);
}

/// A contact as one of its two colliders sees it.
struct Touch {
  Ref<Collider> own;
  Collision collision;
};
using Touches = std::map<std::pair<int, int>, Touch>;

// Calls the hook for each pair in `touches` that `from` lacks. Both colliders are checked right
// before the call, because an earlier hook may have disabled or removed one.
void TellOfThoseMissing(const Touches& touches, const Touches& from,
                        void (Component::*hook)(const Collision&)) {
  for (const auto& [ids, touch] : touches) {
    if (from.contains(ids) || !touch.own || !touch.collision.collider) continue;
    if (!touch.own->IsActiveAndEnabled() || !touch.collision.collider->IsActiveAndEnabled())
      continue;
    SendTo(touch.own->Object(), [&](Component& component) { (component.*hook)(touch.collision); });
  }
}

// Bullet would set aside room for 4096 of each by default. Beyond the pool it allocates them
// singly.
btDefaultCollisionConstructionInfo SmallPools() {
  constexpr int kPoolSize = 256;
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
  return info;
}

}  // namespace

class Dynamics::Solver {
 public:
  explicit Solver(ColliderIndex& colliders) : colliders(colliders) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Bounds are then updated for active objects only. A fixture needs no update, since one whose
    // shape changed is replaced.
    world.setForceUpdateAllAabbs(false);
  }
  ~Solver() { ClearJoints(); }

  void DropBody(int id) {
    if (!freeBodies.contains(id)) return;
    // A constraint refers to its bodies, so it must go before they do. All joints are dropped,
    // whichever body they hold, and the next step builds them again.
    ClearJoints();
    freeBodies.erase(id);
  }

  void DropFixture(int id) {
    if (fixtures.erase(id) == 0) return;
    // A body asleep on the dropped piece would otherwise stay hanging in the air, as a step with
    // nobody awake ends early.
    for (FreeBody& body : freeBodies | std::views::values) body.Wake();
  }

  void Step(const std::map<int, RigidBody*>& bodies, Vec3 gravity, float deltaTime) {
    for (RigidBody* body : bodies | std::views::values) Admit(*body);
    // Comes after all bodies are admitted, so that both ends of a joint can be found.
    if (!areJointsBuilt) BuildJoints(bodies);

    bool isAnyAwake = false;
    for (FreeBody& body : freeBodies | std::views::values) {
      body.BeginStep(gravity, deltaTime);
      isAnyAwake |= body.IsAwake();
    }
    // `touches` stays as it is here, so bodies that fall asleep in contact send no exit.
    if (!isAnyAwake) return;

    BorrowScenery(deltaTime);
    // With 0 substeps Bullet takes deltaTime as one step, instead of cutting it into fixed ones.
    world.stepSimulation(deltaTime, 0);
    PoseObjects();
    ReportCollisions();
  }

 private:
  void Admit(RigidBody& body) {
    const auto known = freeBodies.find(body.Id());
    if (known != freeBodies.end() && !known->second.WasDisplaced()) return;
    DropBody(body.Id());
    // A body whose pose is not finite is left out, and tried again at each step until it is.
    if (!Convex::Box(body.Position(), kZero, body.Rotation()).IsSound()) return;
    // DropBody clears nothing for a body it does not know, yet a joint built earlier may have been
    // waiting for this one.
    ClearJoints();
    freeBodies.try_emplace(body.Id(), body, world, colliders.LayersMeeting(body.Object().Layer()));
  }

  FreeBody* Find(const RigidBody& body) {
    const auto found = freeBodies.find(body.Id());
    return found != freeBodies.end() ? &found->second : nullptr;
  }

  void ClearJoints() {
    for (const auto& joint : joints) world.removeConstraint(joint.get());
    joints.clear();
    areJointsBuilt = false;
  }

  void BuildJoints(const std::map<int, RigidBody*>& bodies) {
    for (const RigidBody* body : bodies | std::views::values) {
      const Joint* joint = body->GetComponent<Joint>();
      FreeBody* hanging = Find(*body);
      if (!joint || !joint->IsActiveAndEnabled() || !joint->ConnectedBody() || !hanging) continue;
      // The connected body may have no FreeBody, for instance while it is kinematic; Hang then
      // gets null.
      joints.push_back(hanging->Hang(*joint, Find(*joint->ConnectedBody())));
      world.addConstraint(joints.back().get());
    }
    areJointsBuilt = true;
  }

  void BorrowScenery(float deltaTime) {
    for (Fixture& fixture : fixtures | std::views::values) fixture.isNeeded = false;
    for (const FreeBody& body : freeBodies | std::views::values) {
      // This walks the index's shared list, so nothing inside the loop may ask the index another
      // question.
      for (const ColliderEntry* entry :
           colliders.Near(body.Surroundings(deltaTime), LayerMask::Everything())) {
        if (entry->IsScenery()) Borrow(*entry);
      }
    }
    // Unlike DropFixture this wakes nobody, since no body is near these pieces any more.
    std::erase_if(fixtures, [](const auto& item) { return !item.second.isNeeded; });
  }

  void Borrow(const ColliderEntry& entry) {
    const auto known = fixtures.find(entry.id);
    // A fixture of an outdated shape is dropped, which wakes the bodies. try_emplace then builds a
    // new one or finds the one still valid.
    if (known != fixtures.end() && known->second.convex != entry.shape) DropFixture(entry.id);
    fixtures.try_emplace(entry.id, entry, world).first->second.isNeeded = true;
  }

  /// Parents first, because posing one carries its children along.
  void PoseObjects() {
    std::vector<FreeBody*> inOrder;
    for (FreeBody& body : freeBodies | std::views::values) inOrder.push_back(&body);
    // Being stable, the sort keeps bodies of equal depth in the order of their ids.
    std::ranges::stable_sort(inOrder, {}, &FreeBody::Depth);
    for (FreeBody* body : inOrder) {
      body->EndStep();
      body->RememberPose();
    }
  }

  // Records each contact from both sides: colliders 3 and 7 give the keys {3, 7} and {7, 3}, the
  // second with the normal reversed. Only a manifold's first contact is used, and a pair with
  // several manifolds keeps the last one read.
  Touches CurrentTouches() {
    Touches now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
      // Bullet keeps a manifold while the bounds overlap, so one without contacts is not a touch.
      if (manifold.getNumContacts() == 0) continue;
      const btManifoldPoint& contact = manifold.getContactPoint(0);
      Collider* a = ColliderOf(*manifold.getBody0(), contact.m_index0);
      Collider* b = ColliderOf(*manifold.getBody1(), contact.m_index1);
      if (a == nullptr || b == nullptr) continue;
      const Vec3 point = FromBullet(contact.m_positionWorldOnB);
      const Vec3 normal = FromBullet(contact.m_normalWorldOnB);
      now[{a->Id(), b->Id()}] = {a, {b, point, normal}};
      now[{b->Id(), a->Id()}] = {b, {a, point, -normal}};
    }
    return now;
  }

  void ReportCollisions() {
    // The new touches are stored before any hook runs. What only the old set has is an exit, what
    // only the new set has an enter.
    const Touches before = std::exchange(touches, CurrentTouches());
    TellOfThoseMissing(before, touches, &Component::OnCollisionExit);
    TellOfThoseMissing(touches, before, &Component::OnCollisionEnter);
  }

  ColliderIndex& colliders;
  PairFilter filter;
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  /// Not the usual tree, which is rebalanced by memory address and so never runs twice alike.
  btAxisSweep3 broadphase{ToBullet(Vec3(-kWorldReach)), ToBullet(Vec3(kWorldReach)), kMaxObjects,
                          nullptr, true};
  btSequentialImpulseConstraintSolver impulses;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &impulses, &configuration};

  // Declared after `world` and so destroyed before it, which lets each fixture still take its
  // object out.
  std::map<int, Fixture> fixtures;
  std::map<int, FreeBody> freeBodies;
  std::vector<std::unique_ptr<btTypedConstraint>> joints;
  bool areJointsBuilt = false;
  Touches touches;
};

Dynamics::Dynamics(ColliderIndex& colliders) : colliders(colliders) {}

Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) {
  if (!solver) solver = std::make_unique<Solver>(colliders);
  bodies[body.Id()] = &body;
}

void Dynamics::Remove(const RigidBody& body) {
  // Rebuild only drops the FreeBody. Leaving `bodies` as well keeps the next step from admitting
  // it again.
  Rebuild(body);
  bodies.erase(body.Id());
}

void Dynamics::Rebuild(const RigidBody& body) {
  if (solver) solver->DropBody(body.Id());
}

// The collider may be lent as a fixture or be part of a body's shape, so both are dropped.
void Dynamics::NoteChange(const ColliderEntry& entry) {
  if (solver) solver->DropFixture(entry.id);
  if (entry.body) Rebuild(*entry.body);
}

void Dynamics::Step(float deltaTime) {
  // Add creates the solver before it lists a body, so a list that is not empty means there is one.
  if (!bodies.empty()) solver->Step(bodies, gravity, deltaTime);
}

}  // namespace holdout
