/*
 * Moves and zooms the map camera from touch input each frame. oldMidpoint carries the first
 * finger's last position from frame to frame, while the other touch fields are recomputed during
 * each pinch. Panning follows the first finger even while two are down, and the size is clamped
 * last, whatever changed it.
 */
#include "gameplay/world/Touch_Zoom.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace {

// Two points count as one below this squared distance.
constexpr float kSamePoint = 1e-10f;

bool same(const engine::Vector3& a, const engine::Vector3& b) { return (a - b).sqrMagnitude() < kSamePoint; }

}  // namespace

void Touch_Zoom::start() { camera = needPart<engine::Camera>(object()); }

void Touch_Zoom::update() {
    engine::Camera* cam = camera.get();
    if (!cam) return;  // reported at start
    const engine::Input& input = runtime().input();
    if (const engine::Touch* first = input.getTouch(0)) {
        const engine::Vector3 p{first->position};
        if (!same(p, oldMidpoint)) {
            // A zero oldMidpoint means no touch has been seen yet; taking p makes the first offset
            // zero instead of a jump from the screen's corner.
            if (same(oldMidpoint, engine::Vector3::zero())) oldMidpoint = p;
            // A finger landing in a new place is not in the Moved phase, so it only refreshes
            // oldMidpoint. Screen y drives world z: going from (100, 200) to (110, 195) moves the
            // camera by (-10, 0, 5).
            if (first->phase == engine::TouchPhase::Moved)
                transform().translate({oldMidpoint.x - p.x, 0.0f, oldMidpoint.y - p.y}, engine::Space::World);
            oldMidpoint = p;
        }
    }
    if (input.touchCount() == 2) {
        const engine::Touch& a = *input.getTouch(0);
        const engine::Touch& b = *input.getTouch(1);
        firstTouchPrevPos = a.position - a.deltaPosition;
        secondTouchPrevPos = b.position - b.deltaPosition;
        touchesPrevPosDifference = (firstTouchPrevPos - secondTouchPrevPos).magnitude();
        touchesCurPosDifference = (a.position - b.position).magnitude();
        // Movements of (3, 0) and (-3, 0) differ by 6, giving a step of 0.6. If the distance
        // between the fingers is unchanged, neither branch below applies it.
        zoomModifier = (a.deltaPosition - b.deltaPosition).magnitude() * zoomModifierSpeed;
        if (touchesPrevPosDifference > touchesCurPosDifference)
            cam->setOrthographicSize(cam->orthographicSize() - zoomModifier);
        if (touchesPrevPosDifference < touchesCurPosDifference)
            cam->setOrthographicSize(cam->orthographicSize() + zoomModifier);
    }
    float size = cam->orthographicSize();
    if (size < kMinSize) size = kMinSize;
    if (size > kMaxSize) size = kMaxSize;
    cam->setOrthographicSize(size);
}

ENGINE_CLASS(Touch_Zoom) {}
