#pragma once

#include "bots/finders/nearest.h"
#include "bots/finders/target_finder.h"
#include "core/behaviour/base_behaviour.h"
#include "core/entities/entity_container.h"

namespace holdout {

class AiHandler;
class Character;

/// What all finders share. On a character without an `AiHandler` they serve only its head.
class AiFinder : public BaseBehaviour, public ITargetFinder {
 public:
  static void Describe(Fields<AiFinder>& fields);

  void OnCreate() override;

  int Priority() const override { return priority; }
  void OnTargetAchieved() override {}

 protected:
  /// Null until the bot is ready for orders, and without a handler.
  AiHandler* GetAiHandler() const;
  /// Has `OnTargetAchieved` called when the bot gets there.
  void SendBotTo(Vec3 position);
  /// In the next frame, rather than after the usual pause.
  void SearchAgain() const;
  /// Also has the bot wander off afresh, should the search find nothing.
  void FinishErrand() const;

  bool SetTargetAfterSearch = true;  ///< Sends the bot to what it finds.

  Ref<Character> character;

 private:
  int priority = 0;

  Ref<AiHandler> aiHandler;
};

/// Base of the finders of one class of entity.
template <class T>
class AiFinderBase : public AiFinder {
 public:
  bool HasTarget() const override { return target; }
  Vec3 TargetPosition() const override { return target ? target->Position() : kZero; }
  /// Here it chooses nothing.
  void CheckTarget() override {}

  T* Target() const { return target; }
  virtual void SetTarget(T* value) { target = value; }
  /// The candidate itself if it is worth having, else null.
  virtual T* IsTarget(T* /*candidate*/) { return nullptr; }

 protected:
  EntitySnapshot<T> Candidates() { return entityContainer.Entities(); }

  /// Of those that pass `IsTarget`.
  T* FindClosestTarget() {
    return Nearest(Candidates(), Position(), kAnyDistance,
                   [this](T& candidate) { return IsTarget(&candidate) != nullptr; });
  }

  void SetClosestObjectAsTarget() {
    SetTarget(FindClosestTarget());
    if (target && SetTargetAfterSearch) SendBotTo(target->Position());
  }

 private:
  EntityContainer<T> entityContainer;
  Ref<T> target;
};

/// Whether one character can make out another through the walls: from the same house, or from
/// indoors looking out.
bool IsInSightOfHouse(const Character& looker, const Character& other);

/// Whether the list holds that object.
template <class T>
bool Lists(const std::vector<Ref<T>>& list, const T* object) {
  return std::ranges::count(list, object, &Ref<T>::Get) > 0;
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* object) {
  if (object && !Lists(list, object)) list.emplace_back(object);
}

}  // namespace holdout
