// A model read from a glTF 2.0 binary file, assets/models/<name>.glb: its
// node hierarchy, meshes (one Mesh per glTF mesh, one run of triangles and
// one material per primitive), materials, skins and animation clips, all on
// the CPU. A ModelInstance component turns it into scene objects.
//
// glTF is right-handed (+x is the model's left); our world is left-handed, so
// the loader mirrors x: positions (-x, y, z), rotations (x, -y, -z, w) and
// triangle winding reversed. A model facing +z in its file faces +z here.
// Texture v is turned over too (glTF counts it from the top of the picture).
//
// Asset names: the model "monster"; its meshes "monster/<mesh>" (for a
// MeshCollider); its clips "monster/<clip>" (for Animator states).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/core/assets.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace engine {

class Material;
class Texture;

struct ModelNode {
  std::string name;  // "node<i>" when the file gives none
  int parent = -1;
  NodePose pose;     // local
  int mesh = -1;     // index into meshes
  int skin = -1;     // index into skins
};

struct ModelSkin {
  std::string name;
  std::vector<int> joints;         // node indices; a vertex's joint j is joints[j]
  std::vector<Mat4> inverse_bind;  // one per joint
};

struct ModelMesh {
  std::string name;
  std::unique_ptr<Mesh> mesh;        // a SkinnedMesh when the primitives carry joints
  std::vector<Material*> materials;  // one per primitive (submesh)
};

class Model : public Asset {
 public:
  Model();
  ~Model() override;  // here the materials' and textures' types are known

  std::string file;
  std::vector<ModelNode> nodes;  // parents before children
  std::vector<ModelMesh> meshes;
  std::vector<ModelSkin> skins;
  std::vector<std::unique_ptr<Material>> materials;
  std::vector<std::unique_ptr<Texture>> textures;
  std::vector<std::unique_ptr<AnimationClip>> clips;

  // Path of names from the model's root to the node ("Armature/hips").
  std::string node_path(int node) const;
  // First node with this name; -1 when none.
  int find_node(const std::string& name) const;
  const ModelMesh* find_mesh(const std::string& name) const;
  const AnimationClip* find_clip(const std::string& name) const;
};

// Reads a .glb file. Throws AssetError naming the file, the node or part and
// the field at fault. With `pictures_unseen` (runs that draw nothing) its
// pictures are read for their size only, never decoded.
std::unique_ptr<Model> load_model_file(const std::string& path, const std::string& name,
                                       bool pictures_unseen = false);

}  // namespace engine
