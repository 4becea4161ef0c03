#pragma once
#include <memory>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh an object's renderer draws. Copies of the object share the mesh.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        ++assignments_;
    }
    // How often a mesh was handed over (the front end redraws from it).
    int assignCount() const { return assignments_; }

private:
    std::shared_ptr<Mesh> mesh_;
    int assignments_ = 0;
};

}  // namespace engine
