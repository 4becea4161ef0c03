#pragma once
// A world of Bullet's own, with nothing of ours in it, for the benchmarks that time Bullet beside us.
#include <btBulletDynamicsCommon.h>

namespace bench {

struct BareBulletWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    BareBulletWorld() { world.setGravity(btVector3(0, -9.81f, 0)); }
};

}  // namespace bench
