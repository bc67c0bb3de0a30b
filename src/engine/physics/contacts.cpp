/*
 * Turns Bullet's contact manifolds into begin and end events in two stages. `GatherContacts`
 * compares the pairs that touch now with those of the previous gathering and queues the
 * differences in `changes`; `RaiseContactEvents` later empties that queue and calls the handlers.
 */
#include <algorithm>
#include <iterator>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/space.h"

namespace toyshelf {
namespace {

/// Bullet keeps points a little apart for a while; these do not count as touching.
constexpr float kTouching = 0.005f;

}  // namespace

void Space::GatherContacts() {
  std::vector<ContactPair> now;
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(i);
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      if (point.getDistance() > kTouching) continue;
      Collider* a = ColliderOf(manifold.getBody0(), point.m_index0);
      Collider* b = ColliderOf(manifold.getBody1(), point.m_index1);
      if (!a || !b || IsIgnored(*a, *b)) continue;
      // Puts the two in a fixed order, so that A with B and B with A count as the same pair from
      // one gathering to the next.
      if (AnyRef(b) < AnyRef(a)) std::swap(a, b);
      now.push_back({a, b, FromBullet(point.getPositionWorldOnB()), a->isTrigger || b->isTrigger});
      // One touching point is enough for a manifold.
      break;
    }
  }
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());

  std::vector<ContactPair> begun, ended;
  // Both ranges must be sorted alike here. With A and B touching before and B and C now, C has
  // begun and A has ended.
  std::set_difference(now.begin(), now.end(), touching.begin(), touching.end(),
                      std::back_inserter(begun));
  std::set_difference(touching.begin(), touching.end(), now.begin(), now.end(),
                      std::back_inserter(ended));
  for (ContactPair& touch : ended) changes.emplace_back(std::move(touch), false);
  for (ContactPair& touch : begun) changes.emplace_back(std::move(touch), true);
  touching = std::move(now);
}

void Space::RaiseContactEvents() {
  // Handlers may destroy what they hear of, or make and move more.
  const std::vector<std::pair<ContactPair, bool>> raised = std::exchange(changes, {});
  for (const auto& [touch, isBegun] : raised) {
    const std::pair<Ref<Collider>, Ref<Collider>> sides[] = {{touch.first, touch.second},
                                                             {touch.second, touch.first}};
    for (const auto& [self, other] : sides) {
      if (!self) continue;
      if (touch.isTrigger) {
        // Only a trigger hears of a trigger touch; where both are triggers, both do.
        if (!self->isTrigger) continue;
        if (isBegun) {
          self->OnTriggerEnter(other);
        } else {
          self->OnTriggerExit(other);
        }
      } else if (isBegun) {
        const Collision collision{other, touch.point};
        self->OnCollisionEnter(collision);
        // The handler just called may have destroyed `self`.
        if (!self) continue;
        if (const Ref<Rigidbody> body = self->AttachedRigidbody())
          body->OnCollisionEnter(collision);
      }
    }
  }
}

}  // namespace toyshelf
