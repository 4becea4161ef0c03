#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// A ball joint whose twist about its axis stays within +-twistSpan and whose axis swings at most
// swingSpan1 towards swingAxis and swingSpan2 towards axis x swingAxis (degrees): a shoulder or a hip.
// Fields: swingAxis, swingSpan1, swingSpan2, twistSpan.
class ConeTwistJoint : public Joint {
public:
    static void describe(ClassBuilder<ConeTwistJoint>& c);

    Vector3 swingAxis() const { return swingAxis_; }
    void setSwingAxis(const Vector3& local);
    void setSpans(float swing1Degrees, float swing2Degrees, float twistDegrees);
    float swingSpan1() const { return swingSpan1_; }
    float swingSpan2() const { return swingSpan2_; }
    float twistSpan() const { return twistSpan_; }

private:
    friend class BulletWorld;
    Vector3 swingAxis_{0.0f, 1.0f, 0.0f};
    float swingSpan1_ = 45.0f;
    float swingSpan2_ = 45.0f;
    float twistSpan_ = 20.0f;
};

}  // namespace engine
