// Writes small glTF binary models for tests, built node by node with
// tinygltf, so each test can make the file it needs (and break one field).
//
// fixture_arm() is a two-bone arm (in glTF's own right-handed axes):
//   Armature (translation 1, 0, 0)
//     upper  (joint 0)          "wave": translation steps to (0, 2, 0) at 0.5 s
//       lower (joint 1, at y 1)  "wave": rotation 0 -> 90 degrees about z over 1 s
//   body     (mesh "arm_mesh", skin "arm_skin", at the origin)
// arm_mesh has two primitives: a triangle on joint 0 drawn with "skin"
// (base colour texture 2x2, emission 0.5 0.25 0) and a triangle on joint 1
// drawn with "glass" (alpha BLEND). A second clip "grow" scales upper 1 -> 2.
#pragma once

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace test {

class GltfBuilder {
 public:
  GltfBuilder() {
    m.asset.version = "2.0";
    m.buffers.emplace_back();
    m.scenes.emplace_back();
    m.defaultScene = 0;
  }

  // An accessor over `values` (`width` per element) of the given glTF type.
  int floats(const std::vector<float>& values, int type, bool with_bounds = false) {
    const int width = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(type));
    const int view = bytes(values.data(), values.size() * sizeof(float));
    tinygltf::Accessor a;
    a.bufferView = view;
    a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    a.type = type;
    a.count = values.size() / static_cast<size_t>(width);
    if (with_bounds) {  // POSITION needs min and max
      a.minValues.assign(static_cast<size_t>(width), 1e9);
      a.maxValues.assign(static_cast<size_t>(width), -1e9);
      for (size_t i = 0; i < values.size(); ++i) {
        const size_t k = i % static_cast<size_t>(width);
        a.minValues[k] = std::min(a.minValues[k], double(values[i]));
        a.maxValues[k] = std::max(a.maxValues[k], double(values[i]));
      }
    }
    m.accessors.push_back(a);
    return static_cast<int>(m.accessors.size() - 1);
  }
  int shorts(const std::vector<uint16_t>& values, int type) {
    const int width = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(type));
    const int view = bytes(values.data(), values.size() * sizeof(uint16_t));
    tinygltf::Accessor a;
    a.bufferView = view;
    a.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
    a.type = type;
    a.count = values.size() / static_cast<size_t>(width);
    m.accessors.push_back(a);
    return static_cast<int>(m.accessors.size() - 1);
  }
  int node(const std::string& name, int parent = -1) {
    tinygltf::Node n;
    n.name = name;
    m.nodes.push_back(n);
    const int i = static_cast<int>(m.nodes.size() - 1);
    if (parent < 0) m.scenes[0].nodes.push_back(i);
    else m.nodes[static_cast<size_t>(parent)].children.push_back(i);
    return i;
  }
  // A clip channel on `node`: `path` translation | rotation | scale.
  void channel(tinygltf::Animation& anim, int node_index, const std::string& path, const std::vector<float>& times,
               const std::vector<float>& values, const std::string& interpolation = "LINEAR") {
    tinygltf::AnimationSampler s;
    s.input = floats(times, TINYGLTF_TYPE_SCALAR, true);
    s.output = floats(values, path == "rotation" ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
    s.interpolation = interpolation;
    anim.samplers.push_back(s);
    tinygltf::AnimationChannel c;
    c.sampler = static_cast<int>(anim.samplers.size() - 1);
    c.target_node = node_index;
    c.target_path = path;
    anim.channels.push_back(c);
  }

  bool write(const std::string& path) {
    tinygltf::TinyGLTF writer;
    return writer.WriteGltfSceneToFile(&m, path, true, true, false, true);
  }

  tinygltf::Model m;

 private:
  int bytes(const void* data, size_t size) {
    auto& buf = m.buffers[0].data;
    while (buf.size() % 4) buf.push_back(0);
    tinygltf::BufferView v;
    v.buffer = 0;
    v.byteOffset = buf.size();
    v.byteLength = size;
    buf.insert(buf.end(), static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size);
    m.bufferViews.push_back(v);
    return static_cast<int>(m.bufferViews.size() - 1);
  }
};

inline GltfBuilder fixture_arm() {
  GltfBuilder b;
  tinygltf::Model& m = b.m;
  const int armature = b.node("Armature");
  m.nodes[0].translation = {1, 0, 0};
  const int upper = b.node("upper", armature);
  const int lower = b.node("lower", upper);
  m.nodes[static_cast<size_t>(lower)].translation = {0, 1, 0};
  const int body = b.node("body");

  tinygltf::Image img;
  img.name = "arm_skin";
  img.width = img.height = 2;
  img.component = 4;
  img.bits = 8;
  img.pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  img.mimeType = "image/png";
  img.image = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  m.images.push_back(img);
  tinygltf::Texture tex;
  tex.source = 0;
  m.textures.push_back(tex);
  tinygltf::Material skin_mat;
  skin_mat.name = "skin";
  skin_mat.pbrMetallicRoughness.baseColorTexture.index = 0;
  skin_mat.emissiveFactor = {0.5, 0.25, 0};
  m.materials.push_back(skin_mat);
  tinygltf::Material glass;
  glass.name = "glass";
  glass.alphaMode = "BLEND";
  glass.pbrMetallicRoughness.baseColorFactor = {0.2, 0.4, 0.6, 0.5};
  m.materials.push_back(glass);

  tinygltf::Mesh mesh;
  mesh.name = "arm_mesh";
  for (int part = 0; part < 2; ++part) {
    const float y = static_cast<float>(part);
    tinygltf::Primitive p;
    p.mode = TINYGLTF_MODE_TRIANGLES;
    p.attributes["POSITION"] = b.floats({0, y, 0, 1, y, 0, 0, y + 1, 0}, TINYGLTF_TYPE_VEC3, true);
    p.attributes["NORMAL"] = b.floats({0, 0, 1, 0, 0, 1, 0, 0, 1}, TINYGLTF_TYPE_VEC3);
    p.attributes["TEXCOORD_0"] = b.floats({0, 0, 1, 0, 0, 1}, TINYGLTF_TYPE_VEC2);
    const uint16_t j = static_cast<uint16_t>(part);
    p.attributes["JOINTS_0"] = b.shorts({j, 0, 0, 0, j, 0, 0, 0, j, 0, 0, 0}, TINYGLTF_TYPE_VEC4);
    // Weights that do not sum to 1 on the first vertex: the loader evens them out.
    p.attributes["WEIGHTS_0"] = b.floats({2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, TINYGLTF_TYPE_VEC4);
    p.indices = b.shorts({0, 1, 2}, TINYGLTF_TYPE_SCALAR);
    p.material = part;
    mesh.primitives.push_back(p);
  }
  m.meshes.push_back(mesh);
  m.nodes[static_cast<size_t>(body)].mesh = 0;
  m.nodes[static_cast<size_t>(body)].skin = 0;

  tinygltf::Skin skin;
  skin.name = "arm_skin";
  skin.joints = {upper, lower};
  // Inverse bind: upper at (1, 0, 0), lower at (1, 1, 0) in the model's space.
  b.m.skins.push_back(skin);
  m.skins[0].inverseBindMatrices = b.floats({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1,  //
                                             1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1},
                                            TINYGLTF_TYPE_MAT4);

  const float s = std::sin(0.7853982f), c = std::cos(0.7853982f);  // 90 degrees about z
  tinygltf::Animation wave;
  wave.name = "wave";
  b.channel(wave, lower, "rotation", {0, 1}, {0, 0, 0, 1, 0, 0, s, c});
  b.channel(wave, upper, "translation", {0, 0.5f}, {0, 0, 0, 0, 2, 0}, "STEP");
  m.animations.push_back(wave);
  tinygltf::Animation grow;
  grow.name = "grow";
  b.channel(grow, upper, "scale", {0, 2}, {1, 1, 1, 2, 2, 2});
  m.animations.push_back(grow);
  return b;
}

}  // namespace test
