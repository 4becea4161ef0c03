/*
 * Overrides three stages of Bullet's step so that they loop over the non-static bodies and skip
 * work with no effect. That list holds kinematic bodies as well as dynamic ones, so each loop that
 * cares tests for them.
 */
#include "engine/physics/LeanDynamicsWorld.h"

namespace engine {

void LeanDynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject()) continue;
        // The velocities are integrated by the solver, not here.
        if (body->getLinearDamping() != btScalar(0) || body->getAngularDamping() != btScalar(0))
            body->applyDamping(timeStep);
        // Damping has to come first, since the pose is predicted from the body's current
        // velocities.
        body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
    }
}

void LeanDynamicsWorld::createPredictiveContacts(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        // A single body with a motion threshold is enough to hand the whole stage to Bullet, which
        // also drops the old manifolds itself.
        if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != btScalar(0)) {
            btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
            return;
        }
    }
    // Manifolds from an earlier step would otherwise linger, and a hit fraction below 1 would cut
    // a body's motion short.
    releasePredictiveContacts();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(btScalar(1));
}

void LeanDynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        // Bullet derives a kinematic body's velocity here from its last and present poses;
        // sleeping ones are left as they are.
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
    }
}

}  // namespace engine
