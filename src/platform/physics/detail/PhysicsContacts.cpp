// Trigger pairs, collision enters, 2D triggers, and their delivery to components.
#include <algorithm>
#include <exception>

#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/scene/ExceptionReport.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

using namespace PhysicsDetail;

// ---- Trigger pairs -------------------------------------------------------------------------

bool PhysicsWorld::Eligible(uint32_t a, uint32_t b) const {
    const Record& ra = records[a];
    const Record& rb = records[b];
    if (!ra.collider || !rb.collider) return false;
    // Two resting colliders never report (grass on the ground costs nothing), and contacts need a
    // trigger; solid against solid is the simulation's business.
    if (!ra.moving && !rb.moving) return false;
    if (!ra.trigger && !rb.trigger) return false;
    return &ra.collider->Object() != &rb.collider->Object();
}

bool PhysicsWorld::Overlaps(uint32_t a, uint32_t b) {
    const Record& ra = records[a];
    const Record& rb = records[b];
    if (!ra.bounds.Intersects(rb.bounds)) return false;
    const bool ma = ra.shape.kind == ShapeKind::Mesh, mb = rb.shape.kind == ShapeKind::Mesh;
    if (ma && mb) return false;
    if (ma) return bullet->MeshOverlap(*ra.bullet, rb.shape);
    if (mb) return bullet->MeshOverlap(*rb.bullet, ra.shape);
    return Overlap(ra.shape, rb.shape);
}

std::vector<uint32_t> PhysicsWorld::PartnersOf(uint32_t id) const {
    auto it = partners.find(id);
    return it != partners.end() ? it->second : std::vector<uint32_t>{};
}

void PhysicsWorld::AddPair(uint32_t a, uint32_t b) {
    pairIndex.emplace(Key(a, b), static_cast<uint32_t>(pairs.size()));
    pairs.push_back({a, b, stepCount});
    partners[a].push_back(b);
    partners[b].push_back(a);
    events.push_back({EventKind::Enter, records[a].collider, records[b].collider, {}, {}, {}, {}, {}});
}

void PhysicsWorld::RemovePair(uint32_t a, uint32_t b) {
    auto it = pairIndex.find(Key(a, b));
    if (it == pairIndex.end()) return;
    const uint32_t slot = it->second;
    pairIndex.erase(it);
    if (slot + 1 != pairs.size()) {
        pairs[slot] = pairs.back();
        pairIndex[Key(pairs[slot].a, pairs[slot].b)] = slot;
    }
    pairs.pop_back();
    auto drop = [this](uint32_t owner, uint32_t x) {
        auto it = partners.find(owner);
        if (it == partners.end()) return;
        auto& v = it->second;
        auto p = std::find(v.begin(), v.end(), x);
        if (p != v.end()) {
            *p = v.back();
            v.pop_back();
        }
        if (v.empty()) partners.erase(it);
    };
    drop(a, b);
    drop(b, a);
    events.push_back({EventKind::Exit, records[a].collider, records[b].collider, {}, {}, {}, {}, {}});
}

void PhysicsWorld::Evaluate(uint32_t id) {
    Record& r = records[id];
    partnerScratch.clear();
    ++queryStamp;
    r.stamp = queryStamp;
    auto consider = [&](uint32_t other) {
        Record& o = records[other];
        if (o.stamp == queryStamp) return;
        o.stamp = queryStamp;
        if (Eligible(id, other) && Overlaps(id, other)) partnerScratch.push_back(other);
    };
    if (r.moving) {
        grid.Query(r.bounds, consider);
        bullet->AabbQuery(r.bounds, consider);
    } else {
        // A resting collider can only meet moving ones.
        for (uint32_t m : moving) consider(m);
    }
    const std::vector<uint32_t> before = PartnersOf(id);
    for (uint32_t p : before)
        if (std::find(partnerScratch.begin(), partnerScratch.end(), p) == partnerScratch.end()) RemovePair(id, p);
    for (uint32_t p : partnerScratch)
        if (std::find(before.begin(), before.end(), p) == before.end()) AddPair(id, p);
}

void PhysicsWorld::UpdatePairs() {
    std::vector<uint32_t> q;
    q.swap(touchedQueue);
    // A resting collider pairs only with moving ones, and a moving one's evaluation settles all
    // its pairs. When more resting colliders were touched than there are moving ones (a level's
    // spawn adds tens of thousands of blades beside a handful of movers), the moving ones ask the
    // grid for what they overlap, instead of each resting collider trying every moving one. Both
    // ways find the same pairs: the count only picks the cheaper. A touched collider that already
    // has partners is still settled itself: it may have stopped moving (its body went), and a pair
    // of two resting colliders is one no moving collider would look at.
    const bool fromMoving = touchedResting > moving.size();
    touchedResting = 0;
    for (uint32_t id : q) {
        Record& r = records[id];
        if (!r.collider || !r.touched) continue;
        r.touched = false;
        if (!fromMoving || (!r.moving && partners.count(id))) Evaluate(id);
    }
    if (fromMoving)
        for (uint32_t m : moving) Evaluate(m);
    for (const Pair& p : pairs)
        if (p.enteredStep != stepCount)
            events.push_back({EventKind::Stay, records[p.a].collider, records[p.b].collider, {}, {}, {}, {}, {}});
}

// ---- Collisions ------------------------------------------------------------------------------

void PhysicsWorld::CollectCollisions() {
    if (bullet->DynamicBodyCount() == 0) {
        collisions.clear();
        return;
    }
    contactScratch.clear();
    bullet->CollectContacts(contactScratch);
    std::unordered_set<uint64_t> now;
    for (const ContactInfo& c : contactScratch) {
        if (c.a >= records.size() || c.b >= records.size()) continue;
        Record& ra = records[c.a];
        Record& rb = records[c.b];
        if (!ra.collider || !rb.collider || ra.trigger || rb.trigger) continue;
        const uint64_t key = Key(c.a, c.b);
        if (!now.insert(key).second || collisions.count(key)) continue;
        auto before = [&](uint32_t id) {
            auto it = preStepVelocity.find(id);
            return it != preStepVelocity.end() ? it->second : Vec3{};
        };
        const Vec3 va = before(c.a), vb = before(c.b);
        events.push_back({EventKind::CollisionEnter, ra.collider, rb.collider, {}, {}, c.pointOnA, c.normalOnB, va - vb});
    }
    collisions.swap(now);
}

// ---- 2D triggers -------------------------------------------------------------------------------

void PhysicsWorld::Add2D(Collider2D& c) {
    c._world = this;
    colliders2D.push_back(&c);
}

void PhysicsWorld::Remove2D(Collider2D& c) {
    std::erase(colliders2D, &c);
    const uint64_t slot = c.Slot();
    std::erase_if(pairs2D, [slot](uint64_t k) { return (k >> 32) == slot || (k & 0xffffffffu) == slot; });
    c._world = nullptr;
}

void PhysicsWorld::Step2D() {
    // A handful of 2D colliders at most: every pair is checked.
    for (size_t i = 0; i < colliders2D.size(); ++i)
        for (size_t j = i + 1; j < colliders2D.size(); ++j) {
            Collider2D& a = *colliders2D[i];
            Collider2D& b = *colliders2D[j];
            if (!a.IsTrigger() && !b.IsTrigger()) continue;
            if (&a.Object() == &b.Object()) continue;
            const uint64_t key = Key(a.Slot(), b.Slot());
            if (!a.Overlaps(b)) {
                pairs2D.erase(key);
                continue;
            }
            if (pairs2D.insert(key).second) events.push_back({EventKind::Enter2D, {}, {}, &a, &b, {}, {}, {}});
        }
}

// ---- Delivery -----------------------------------------------------------------------------------

namespace {

template <class Call>
void DeliverTo(SceneObject& o, const char* name, Call&& call) {
    auto& comps = o.Components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->IsActiveAndEnabled()) continue;
        try {
            call(*c);
        } catch (...) {
            ReportException(std::current_exception(), name, c);
        }
    }
}

bool Registered(const Collider* c) { return c && c->IsActiveAndEnabled(); }

}  // namespace

void PhysicsWorld::Dispatch() {
    std::vector<Event> batch;
    batch.swap(events);  // contacts raised by the callbacks themselves go out at the next step
    for (const Event& e : batch) {
        if (e.kind == EventKind::Enter2D) {
            Collider2D* a = e.a2.Get();
            Collider2D* b = e.b2.Get();
            if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;
            DeliverTo(a->Object(), "OnTriggerEnter2D", [&](Component& c) { c.OnTriggerEnter2D(*b); });
            if (a->IsActiveAndEnabled() && b->IsActiveAndEnabled())
                DeliverTo(b->Object(), "OnTriggerEnter2D", [&](Component& c) { c.OnTriggerEnter2D(*a); });
            continue;
        }
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;
        switch (e.kind) {
            case EventKind::Enter:
                if (!Registered(a) || !Registered(b)) break;
                DeliverTo(a->Object(), "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(*b); });
                if (Registered(a) && Registered(b))
                    DeliverTo(b->Object(), "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(*a); });
                break;
            case EventKind::Stay:
                if (!Registered(a) || !Registered(b)) break;
                DeliverTo(a->Object(), "OnTriggerStay", [&](Component& c) { c.OnTriggerStay(*b); });
                if (Registered(a) && Registered(b))
                    DeliverTo(b->Object(), "OnTriggerStay", [&](Component& c) { c.OnTriggerStay(*a); });
                break;
            case EventKind::Exit:
                // The side that left may be inactive; whatever is still active on either side hears it.
                DeliverTo(a->Object(), "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(*b); });
                if (e.b.Get() && e.a.Get()) DeliverTo(b->Object(), "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(*a); });
                break;
            case EventKind::CollisionEnter: {
                if (!Registered(a) || !Registered(b)) break;
                Collision forA{b, e.point, e.normal, e.relativeVelocity};
                Collision forB{a, e.point, -e.normal, -e.relativeVelocity};
                DeliverTo(a->Object(), "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(forA); });
                if (Registered(a) && Registered(b))
                    DeliverTo(b->Object(), "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(forB); });
                break;
            }
            case EventKind::Enter2D: break;
        }
    }
}

}  // namespace Platform
