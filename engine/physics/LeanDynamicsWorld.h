#pragma once
// Bullet's discrete world without the parts of its step that cannot change anything for our bodies:
// the same poses and velocities, bit for bit, for less work a body. Only the physics sources include it.
#include <btBulletDynamicsCommon.h>

namespace engine {

ATTRIBUTE_ALIGNED16(class) LeanDynamicsWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  protected:
    // Damping is left out when a body has none: it would multiply the velocities by exactly 1.
    void predictUnconstraintMotion(btScalar timeStep) override;
    // With no body asking Bullet to sweep it (the world sweeps fast bodies itself), no prediction is
    // needed: only the predictive manifolds are dropped and the hit fractions made whole.
    void createPredictiveContacts(btScalar timeStep) override;
    // Only a rigid body keeps a kinematic state, and each one that is not static is on the body list:
    // the list is walked instead of every collision object of the world.
    void saveKinematicState(btScalar timeStep) override;
};

}  // namespace engine
