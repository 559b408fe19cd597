// Reads .glb files with tinygltf into a Model (see model.h).
#include <stb/stb_image.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <stdexcept>

#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/skinned_mesh.h"
#include "platform/render/texture.h"

namespace engine {

namespace {

// A fault in the file: `where` names the node or part and the field.
struct ModelFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// glTF's x is our -x (see model.h).
Vec3 mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
// The turn axis keeps its x part while y and z change sign, which is what a reflection across x
// does to a rotation. A quarter turn about y becomes a quarter turn the other way; a turn about x
// stays as it is. The constructor takes w first.
Quat mirror(Quat q) { return Quat(q.w, q.x, -q.y, -q.z); }
// Flipping on both sides converts the matrix's input and its output. The flip is its own inverse,
// so mirror(a) * mirror(b) equals mirror(a * b) and converted matrices can be chained freely. A
// translation of 2 along x comes out as -2.
Mat4 mirror(const Mat4& m) {
  const Mat4 flip = glm::scale(Mat4(1.f), Vec3(-1.f, 1.f, 1.f));
  return flip * m * flip;
}

// Typed, range-checked reads of the file's binary data. Each read first passes through accessor(),
// which vets the indices, and then through each(), which vets the byte range and walks the
// components. It keeps a reference to the parsed file, so that must outlive it.
class Reader {
 public:
  explicit Reader(const tinygltf::Model& g) : g_(g) {}

  // Reads accessor `index` as `width` floats per element (integer
  // components are taken as they are, or as 0..1 when normalized).
  std::vector<float> floats(int index, int width, const std::string& where) const {
    const tinygltf::Accessor& a = accessor(index, where);
    if (tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type)) != width)
      throw ModelFault(where + ": expected " + std::to_string(width) + " numbers per element");
    // The result is flat: component k of element i sits at i * width + k. The width test above
    // matters here, since each() counts k by the accessor's own type and a wider one would write
    // past the slot.
    std::vector<float> out(a.count * static_cast<size_t>(width));
    each(a, where, [&](size_t i, int k, const unsigned char* p) {
      out[i * static_cast<size_t>(width) + static_cast<size_t>(k)] = component(a, p);
    });
    return out;
  }

  // Reads single unsigned numbers of 8, 16 or 32 bits, widened to 32; used for triangle indices.
  std::vector<uint32_t> integers(int index, const std::string& where) const {
    const tinygltf::Accessor& a = accessor(index, where);
    if (a.type != TINYGLTF_TYPE_SCALAR) throw ModelFault(where + ": expected single numbers");
    std::vector<uint32_t> out(a.count);
    each(a, where, [&](size_t i, int, const unsigned char* p) { out[i] = raw_integer(a, p, where); });
    return out;
  }

  // Four joint numbers per vertex. They count positions in the skin's joint list, not nodes, so
  // the renumbering in read_nodes leaves them valid.
  std::vector<glm::u16vec4> joints(int index, const std::string& where) const {
    const tinygltf::Accessor& a = accessor(index, where);
    if (a.type != TINYGLTF_TYPE_VEC4) throw ModelFault(where + ": expected 4 joint indices per vertex");
    std::vector<glm::u16vec4> out(a.count);
    each(a, where, [&](size_t i, int k, const unsigned char* p) {
      out[i][k] = static_cast<uint16_t>(raw_integer(a, p, where));
    });
    return out;
  }

  size_t count(int index, const std::string& where) const { return accessor(index, where).count; }

 private:
  // Establishes what each() takes for granted: the accessor exists and names a real buffer view. A
  // negative index means the field was absent. Sparse accessors are refused because their
  // replacement values are stored elsewhere and would be missed without notice.
  const tinygltf::Accessor& accessor(int index, const std::string& where) const {
    if (index < 0 || static_cast<size_t>(index) >= g_.accessors.size())
      throw ModelFault(where + ": no accessor " + std::to_string(index));
    const tinygltf::Accessor& a = g_.accessors[static_cast<size_t>(index)];
    if (a.sparse.isSparse) throw ModelFault(where + ": sparse accessors are not supported");
    if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= g_.bufferViews.size())
      throw ModelFault(where + ": accessor " + std::to_string(index) + " has no buffer view");
    return a;
  }

  // Calls fn(i, k, p) for component k of element i, with p at its raw bytes. Those bytes need not
  // be aligned for their type, so callbacks copy multi-byte values out instead of casting the
  // pointer.
  template <class Fn>
  void each(const tinygltf::Accessor& a, const std::string& where, Fn&& fn) const {
    const tinygltf::BufferView& view = g_.bufferViews[static_cast<size_t>(a.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= g_.buffers.size())
      throw ModelFault(where + ": buffer view has no buffer");
    const std::vector<unsigned char>& data = g_.buffers[static_cast<size_t>(view.buffer)].data;
    const int width = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    if (width <= 0 || size <= 0) throw ModelFault(where + ": unknown accessor type");
    // tinygltf answers with a negative stride when the view's stride does not suit the component
    // type.
    const int stride_or_0 = a.ByteStride(view);
    if (stride_or_0 < 0) throw ModelFault(where + ": bad byte stride");
    // Zero is taken as tightly packed: three floats then step by 12 bytes.
    const size_t stride = stride_or_0 > 0 ? static_cast<size_t>(stride_or_0) : static_cast<size_t>(width * size);
    // The accessor's offset counts from the start of its view, and the view's from the start of
    // the buffer.
    const size_t start = view.byteOffset + a.byteOffset;
    const size_t element = static_cast<size_t>(width * size);
    // The last element needs only its own bytes, not a full stride. Three 12-byte elements at
    // stride 32 span 2 * 32 + 12 = 76 bytes, not 96, so interleaved data that ends right after its
    // last element is accepted. The zero case keeps count - 1 from wrapping round.
    const size_t span = a.count > 0 ? (a.count - 1) * stride + element : 0;
    // The range must fit both the whole buffer and the view's own window; testing once here spares
    // a test per component.
    if (start + span > data.size() || a.byteOffset + span > view.byteLength)
      throw ModelFault(where + ": accessor runs past the end of its buffer");
    for (size_t i = 0; i < a.count; ++i)
      for (int k = 0; k < width; ++k) fn(i, k, data.data() + start + i * stride + static_cast<size_t>(k * size));
  }

  // Turns one stored component into a float. Normalized unsigned values divide by their maximum,
  // so a byte of 255 gives 1. Signed ones can fall just below -1 (-128 / 127 is about -1.008) and
  // are clamped there.
  static float component(const tinygltf::Accessor& a, const unsigned char* p) {
    // The argument serves only to pick the type and therefore how many bytes are copied.
    auto load = [p](auto v) {
      std::memcpy(&v, p, sizeof v);
      return v;
    };
    switch (a.componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: return load(float{});
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return a.normalized ? load(uint8_t{}) / 255.f : load(uint8_t{});
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return a.normalized ? load(uint16_t{}) / 65535.f : load(uint16_t{});
      case TINYGLTF_COMPONENT_TYPE_BYTE: return a.normalized ? std::max(load(int8_t{}) / 127.f, -1.f) : load(int8_t{});
      case TINYGLTF_COMPONENT_TYPE_SHORT: return a.normalized ? std::max(load(int16_t{}) / 32767.f, -1.f) : load(int16_t{});
      // Taken as it is even when marked normalized; above 16777216 a float can no longer hold
      // every whole number.
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return static_cast<float>(load(uint32_t{}));
      default: return 0.f;
    }
  }

  // Signed and float components are a fault here, not converted, since the results serve as
  // indices.
  static uint32_t raw_integer(const tinygltf::Accessor& a, const unsigned char* p, const std::string& where) {
    switch (a.componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *p;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
      }
      default: throw ModelFault(where + ": expected unsigned integers");
    }
  }

  const tinygltf::Model& g_;
};

// Unnamed items get their kind and file position, so the third unnamed mesh in a file whose first
// two have names is still "mesh2". Names repeated in the file are left repeated.
std::string named(const std::string& name, const char* kind, size_t index) {
  return name.empty() ? std::string(kind) + std::to_string(index) : name;
}

// tinygltf's image hook for runs that draw nothing: the picture's size and
// channels from its header, no pixels.
bool read_picture_size(tinygltf::Image* image, const int index, std::string* err, std::string*, int, int,
                       const unsigned char* bytes, int size, void*) {
  int w = 0, h = 0, comps = 0;
  if (!stbi_info_from_memory(bytes, size, &w, &h, &comps)) {
    // The trailing newline is trimmed by load_model_file before the text goes into its exception.
    if (err) *err += "image " + std::to_string(index) + ": not a picture stb_image can read\n";
    return false;
  }
  // The pixel array stays empty; read_texture accepts that only when its pictures_unseen is set as
  // well.
  image->width = w;
  image->height = h;
  image->component = comps;
  image->bits = 8;
  image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  return true;
}

// Expands a decoded picture of one to four channels to RGBA, or keeps just its name and size when
// nothing will be drawn.
std::unique_ptr<Texture> read_texture(const tinygltf::Model& g, size_t index, bool pictures_unseen) {
  const tinygltf::Image& img = g.images[index];
  const std::string where = "image " + std::to_string(index) + " ('" + img.name + "')";
  if (pictures_unseen && img.width > 0 && img.height > 0) {
    auto t = std::make_unique<Texture>();
    t->name = named(img.name, "image", index);
    t->width = img.width;
    t->height = img.height;
    return t;
  }
  if (img.width <= 0 || img.height <= 0 || img.image.empty()) throw ModelFault(where + ": no picture data");
  if (img.bits != 8) throw ModelFault(where + ": only 8-bit pictures are supported");
  const int comps = img.component;
  // The loop below reads width * height * channels bytes, so a 2 by 2 RGB picture must supply 12.
  if (comps < 1 || comps > 4 || img.image.size() < static_cast<size_t>(img.width) * img.height * comps)
    throw ModelFault(where + ": picture data is cut short");
  auto t = std::make_unique<Texture>();
  t->name = named(img.name, "image", index);
  t->width = img.width;
  t->height = img.height;
  t->rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
  for (size_t p = 0; p < static_cast<size_t>(img.width) * img.height; ++p) {
    const unsigned char* s = img.image.data() + p * static_cast<size_t>(comps);
    unsigned char* d = t->rgba.data() + p * 4;
    // One or two channels mean grey, so the first byte fills red, green and blue. With two, the
    // second byte is alpha: (200, 128) becomes (200, 200, 200, 128). Without an alpha channel the
    // pixel is opaque.
    d[0] = s[0];
    d[1] = comps >= 3 ? s[1] : s[0];
    d[2] = comps >= 3 ? s[2] : s[0];
    d[3] = comps == 4 ? s[3] : comps == 2 ? s[1] : 255;
  }
  return t;
}

// Needs model.textures filled already, since it stores a plain pointer to a texture that the model
// goes on owning.
std::unique_ptr<Material> read_material(const tinygltf::Model& g, size_t index, const Model& model) {
  const tinygltf::Material& m = g.materials[index];
  const std::string where = "material " + std::to_string(index) + " ('" + m.name + "')";
  auto out = std::make_unique<Material>();
  out->name = named(m.name, "material", index);
  const auto& f = m.pbrMetallicRoughness.baseColorFactor;
  // A factor list of another length is passed over, leaving the material's default colour; the
  // emission below works the same way.
  if (f.size() == 4) out->color = Color(f[0], f[1], f[2], f[3]);
  if (m.emissiveFactor.size() == 3) out->emission = Vec3(m.emissiveFactor[0], m.emissiveFactor[1], m.emissiveFactor[2]);
  // This indexes the file's textures, which pair an image with a sampler. The image number found
  // through `source` is what indexes model.textures, because those were read one per image in file
  // order.
  const int tex = m.pbrMetallicRoughness.baseColorTexture.index;
  if (tex >= 0) {
    if (static_cast<size_t>(tex) >= g.textures.size()) throw ModelFault(where + ": field 'baseColorTexture': no texture " + std::to_string(tex));
    const int source = g.textures[static_cast<size_t>(tex)].source;
    if (source < 0 || static_cast<size_t>(source) >= model.textures.size())
      throw ModelFault(where + ": field 'baseColorTexture': texture " + std::to_string(tex) + " has no image");
    Texture* picture = model.textures[static_cast<size_t>(source)].get();
    // A nearest magnification filter marks a pixel-art picture: no smoothing.
    const int sampler = g.textures[static_cast<size_t>(tex)].sampler;
    // Smoothing is kept per picture here although glTF keeps it per sampler. When two textures
    // share an image, one nearest sampler turns smoothing off for both.
    if (sampler >= 0 && static_cast<size_t>(sampler) < g.samplers.size() &&
        g.samplers[static_cast<size_t>(sampler)].magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST)
      picture->smooth = false;
    out->texture = picture;
  }
  // A mask is not blended: its cutoff is passed on as a material property for the shader. "OPAQUE"
  // needs no change, and any other word is a fault.
  if (m.alphaMode == "BLEND") {
    out->transparent = true;
  } else if (m.alphaMode == "MASK") {
    out->set_float("_AlphaCutoff", static_cast<float>(m.alphaCutoff));
  } else if (m.alphaMode != "OPAQUE") {
    throw ModelFault(where + ": field 'alphaMode': unknown mode '" + m.alphaMode + "'");
  }
  return out;
}

// Joins all primitives of one glTF mesh into a single vertex list and a single index list. Each
// primitive adds one submesh run and one material entry, so the two lists stay parallel. Materials
// must have been read first.
void read_mesh(const tinygltf::Model& g, size_t index, Model& model, const Reader& r) {
  const tinygltf::Mesh& gm = g.meshes[index];
  const std::string where = "mesh " + std::to_string(index) + " ('" + gm.name + "')";
  bool skinned = false;
  // One primitive with joints makes the whole mesh skinned, so this has to be known before the
  // mesh object is created.
  for (const auto& p : gm.primitives) skinned = skinned || p.attributes.count("JOINTS_0");
  std::unique_ptr<Mesh> mesh = skinned ? std::make_unique<SkinnedMesh>() : std::make_unique<Mesh>();
  // Null for a plain mesh, which the primitive loop uses as its test for skinning. It only borrows
  // the object; `mesh` owns it.
  auto* skin = dynamic_cast<SkinnedMesh*>(mesh.get());
  std::vector<Vec3> vertices, normals;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> triangles;
  std::vector<SubMesh> runs;
  ModelMesh out;
  out.name = named(gm.name, "mesh", index);
  bool any_normals = false;
  for (size_t pi = 0; pi < gm.primitives.size(); ++pi) {
    const tinygltf::Primitive& p = gm.primitives[pi];
    const std::string at = where + " primitive " + std::to_string(pi);
    // -1 is an unset mode and is read as glTF's default, a triangle list.
    if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1)
      throw ModelFault(at + ": field 'mode': only triangle lists are supported");
    if (p.attributes.count("JOINTS_1")) throw ModelFault(at + ": field 'JOINTS_1': at most 4 bone weights per vertex");
    // Gives the accessor index of an attribute, or -1 when the primitive lacks it.
    auto attr = [&](const char* n) { auto it = p.attributes.find(n); return it == p.attributes.end() ? -1 : it->second; };
    if (attr("POSITION") < 0) throw ModelFault(at + ": field 'POSITION': missing");
    const std::vector<float> pos = r.floats(attr("POSITION"), 3, at + ": field 'POSITION'");
    // `base` is the number of vertices from earlier primitives, taken before this one's are added.
    // Indices in the file start from 0 in each primitive and are shifted by it.
    const size_t n = pos.size() / 3, base = vertices.size();
    for (size_t i = 0; i < n; ++i) vertices.push_back(mirror(Vec3(pos[i * 3], pos[i * 3 + 1], pos[i * 3 + 2])));
    std::vector<float> nor, uv;
    if (attr("NORMAL") >= 0) nor = r.floats(attr("NORMAL"), 3, at + ": field 'NORMAL'");
    if (attr("TEXCOORD_0") >= 0) uv = r.floats(attr("TEXCOORD_0"), 2, at + ": field 'TEXCOORD_0'");
    // An empty list means the attribute is absent, which is allowed; one that is present must
    // cover exactly the primitive's vertices.
    if ((!nor.empty() && nor.size() != n * 3) || (!uv.empty() && uv.size() != n * 2))
      throw ModelFault(at + ": attributes differ in vertex count");
    any_normals = any_normals || !nor.empty();
    for (size_t i = 0; i < n; ++i) {
      // An upward normal stands in for missing ones to keep the list in step with the vertices. If
      // no primitive had normals, the whole list is dropped after the loop.
      normals.push_back(nor.empty() ? Vec3(0.f, 1.f, 0.f) : mirror(Vec3(nor[i * 3], nor[i * 3 + 1], nor[i * 3 + 2])));
      // glTF's v runs down the picture, ours up from its bottom.
      uvs.push_back(uv.empty() ? Vec2(0.f) : Vec2(uv[i * 2], 1.f - uv[i * 2 + 1]));
    }
    if (skin) {
      if (attr("JOINTS_0") >= 0) {
        if (attr("WEIGHTS_0") < 0) throw ModelFault(at + ": field 'WEIGHTS_0': missing beside JOINTS_0");
        const auto j = r.joints(attr("JOINTS_0"), at + ": field 'JOINTS_0'");
        const auto w = r.floats(attr("WEIGHTS_0"), 4, at + ": field 'WEIGHTS_0'");
        if (j.size() != n || w.size() != n * 4) throw ModelFault(at + ": attributes differ in vertex count");
        for (size_t i = 0; i < n; ++i) {
          // Weights are rescaled to add up to 1, so (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). A
          // sum of nearly zero cannot be divided by; such a vertex follows the first of its four
          // joints entirely.
          Vec4 wi(w[i * 4], w[i * 4 + 1], w[i * 4 + 2], w[i * 4 + 3]);
          const float sum = wi.x + wi.y + wi.z + wi.w;
          skin->joints.push_back(j[i]);
          skin->weights.push_back(sum > 1e-6f ? wi / sum : Vec4(1.f, 0.f, 0.f, 0.f));
        }
      } else {  // a rigid primitive beside skinned ones follows the first joint
        // The vertices of this primitive are already in the list, so growing to its size fills in
        // exactly their entries and leaves earlier ones alone.
        skin->joints.resize(vertices.size(), glm::u16vec4(0));
        skin->weights.resize(vertices.size(), Vec4(1.f, 0.f, 0.f, 0.f));
      }
    }
    std::vector<uint32_t> idx;
    if (p.indices >= 0) {
      idx = r.integers(p.indices, at + ": field 'indices'");
    } else {
      // Without indices the vertices are used in order, three per triangle.
      idx.resize(n);
      for (size_t i = 0; i < n; ++i) idx[i] = static_cast<uint32_t>(i);
    }
    if (idx.size() % 3) throw ModelFault(at + ": field 'indices': not a whole number of triangles");
    // Start and length are counted in indices, and the start is read before anything is appended.
    // Primitives of 36 and 6 indices give the runs 0, 36 and 36, 6.
    SubMesh run{static_cast<uint32_t>(triangles.size()), static_cast<uint32_t>(idx.size())};
    for (size_t i = 0; i < idx.size(); i += 3) {
      for (size_t k : {size_t(0), size_t(2), size_t(1)}) {  // mirrored, so the winding turns over
        // Tested before `base` is added; afterwards a bad index could land on a vertex of another
        // primitive. With base 24, the triangle 0, 1, 2 is stored as 24, 26, 25.
        if (idx[i + k] >= n) throw ModelFault(at + ": field 'indices': index " + std::to_string(idx[i + k]) + " past the last vertex");
        triangles.push_back(static_cast<uint32_t>(base) + idx[i + k]);
      }
    }
    runs.push_back(run);
    Material* material = nullptr;
    if (p.material >= 0) {
      if (static_cast<size_t>(p.material) >= model.materials.size())
        throw ModelFault(at + ": field 'material': no material " + std::to_string(p.material));
      material = model.materials[static_cast<size_t>(p.material)].get();
    }
    // Null is stored too when the primitive names no material, so that entry i still belongs to
    // run i.
    out.materials.push_back(material);
  }
  mesh->name = model.name + "/" + out.name;
  mesh->set_vertices(std::move(vertices));
  if (any_normals) mesh->set_normals(std::move(normals));
  mesh->set_uvs(std::move(uvs));
  mesh->set_triangles(std::move(triangles));
  mesh->set_submeshes(std::move(runs));
  out.mesh = std::move(mesh);
  // One entry per glTF mesh in file order, which lets nodes keep the file's mesh numbers.
  model.meshes.push_back(std::move(out));
}

// Takes the pose from a matrix when the node has one, otherwise from its separate fields. An
// absent field keeps the default of NodePose, and a field of the wrong length is a fault.
NodePose node_pose(const tinygltf::Node& n, const std::string& where) {
  NodePose pose;
  if (!n.matrix.empty()) {
    if (n.matrix.size() != 16) throw ModelFault(where + ": field 'matrix': expected 16 numbers");
    Mat4 m;
    // Both glTF and glm store matrices column by column, so the numbers copy across without
    // transposing.
    for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = static_cast<float>(n.matrix[static_cast<size_t>(i)]);
    Vec3 skew;
    Vec4 perspective;
    Quat q;
    // The matrix is mirrored before it is split, so its parts are already in our axes and must not
    // be mirrored again. Skew and perspective are dropped, as a pose has no place for them.
    if (!glm::decompose(mirror(m), pose.scale, q, pose.translation, skew, perspective))
      throw ModelFault(where + ": field 'matrix': cannot be split into translation, rotation and scale");
    pose.rotation = glm::normalize(q);
    return pose;
  }
  if (n.translation.size() == 3) pose.translation = mirror(Vec3(n.translation[0], n.translation[1], n.translation[2]));
  else if (!n.translation.empty()) throw ModelFault(where + ": field 'translation': expected 3 numbers");
  // glTF lists x, y, z, w, while the constructor wants w first.
  if (n.rotation.size() == 4)
    pose.rotation = glm::normalize(mirror(Quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                               static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2]))));
  else if (!n.rotation.empty()) throw ModelFault(where + ": field 'rotation': expected 4 numbers");
  // Scale is not mirrored: flipping x before and after a scale along the axes cancels out.
  if (n.scale.size() == 3) pose.scale = Vec3(n.scale[0], n.scale[1], n.scale[2]);
  else if (!n.scale.empty()) throw ModelFault(where + ": field 'scale': expected 3 numbers");
  return pose;
}

// Nodes in parent-before-child order, with the glTF index of each.
void read_nodes(const tinygltf::Model& g, Model& model, std::vector<int>& order) {
  // Built from the child lists, as glTF nodes do not name their parents. It also exposes a node
  // listed twice, which would otherwise be added to the model twice.
  std::vector<int> parent(g.nodes.size(), -1);
  for (size_t i = 0; i < g.nodes.size(); ++i)
    for (int c : g.nodes[i].children) {
      const std::string where = "node " + std::to_string(i) + " ('" + g.nodes[i].name + "')";
      if (c < 0 || static_cast<size_t>(c) >= g.nodes.size()) throw ModelFault(where + ": field 'children': no node " + std::to_string(c));
      if (parent[static_cast<size_t>(c)] >= 0) throw ModelFault(where + ": field 'children': node " + std::to_string(c) + " has two parents");
      parent[static_cast<size_t>(c)] = static_cast<int>(i);
    }
  // Maps a glTF node index to its place in model.nodes; -1 until the node has been placed.
  std::vector<int> ours(g.nodes.size(), -1);
  std::vector<int> stack;
  // Roots are pushed last to first so that the first one is popped first.
  for (size_t i = g.nodes.size(); i-- > 0;)
    if (parent[i] < 0) stack.push_back(static_cast<int>(i));
  // Depth-first walk with its own stack. Children are pushed only once their parent has been
  // placed, so the parent's new number is known when a child looks it up.
  while (!stack.empty()) {
    const int gi = stack.back();
    stack.pop_back();
    const tinygltf::Node& n = g.nodes[static_cast<size_t>(gi)];
    const std::string where = "node " + std::to_string(gi) + " ('" + n.name + "')";
    ModelNode node;
    node.name = named(n.name, "node", static_cast<size_t>(gi));
    node.parent = parent[static_cast<size_t>(gi)] < 0 ? -1 : ours[static_cast<size_t>(parent[static_cast<size_t>(gi)])];
    node.pose = node_pose(n, where);
    // model.meshes must be complete by now, while the skin number is checked against the file's
    // list.
    if (n.mesh >= 0 && static_cast<size_t>(n.mesh) >= model.meshes.size()) throw ModelFault(where + ": field 'mesh': no mesh " + std::to_string(n.mesh));
    if (n.skin >= 0 && static_cast<size_t>(n.skin) >= g.skins.size()) throw ModelFault(where + ": field 'skin': no skin " + std::to_string(n.skin));
    node.mesh = n.mesh;
    node.skin = n.skin;
    ours[static_cast<size_t>(gi)] = static_cast<int>(model.nodes.size());
    order.push_back(gi);
    model.nodes.push_back(node);
    // Pushed in reverse to keep the file's order: a root with children 4 and 7 yields the root, 4
    // with everything below it, then 7.
    for (auto it = n.children.rbegin(); it != n.children.rend(); ++it) stack.push_back(*it);
  }
  // In a loop each node has a parent, so no root leads to it and the count falls short. Two nodes
  // that are each other's child are caught this way.
  if (model.nodes.size() != g.nodes.size()) throw ModelFault("nodes: the hierarchy has a loop");
  // Must follow the loop test, which proves that each node has a number; before it a joint could
  // turn into -1.
  for (ModelSkin& s : model.skins)  // skins named glTF indices until now
    for (int& j : s.joints) j = ours[static_cast<size_t>(j)];
}

// Must run before read_nodes, which replaces the glTF node indices stored here with ours.
void read_skins(const tinygltf::Model& g, Model& model, const Reader& r) {
  for (size_t i = 0; i < g.skins.size(); ++i) {
    const tinygltf::Skin& s = g.skins[i];
    const std::string where = "skin " + std::to_string(i) + " ('" + s.name + "')";
    ModelSkin skin;
    skin.name = named(s.name, "skin", i);
    if (s.joints.size() > kMaxJoints)
      throw ModelFault(where + ": field 'joints': " + std::to_string(s.joints.size()) + " joints, at most " +
                       std::to_string(kMaxJoints));
    for (int j : s.joints) {
      // Checked here because read_nodes later uses the number as an index without testing it
      // again.
      if (j < 0 || static_cast<size_t>(j) >= g.nodes.size()) throw ModelFault(where + ": field 'joints': no node " + std::to_string(j));
      skin.joints.push_back(j);
    }
    if (s.inverseBindMatrices >= 0) {
      const std::vector<float> m = r.floats(s.inverseBindMatrices, 16, where + ": field 'inverseBindMatrices'");
      if (m.size() != skin.joints.size() * 16) throw ModelFault(where + ": field 'inverseBindMatrices': one matrix per joint needed");
      for (size_t k = 0; k < skin.joints.size(); ++k) {
        Mat4 ib;
        std::copy(m.begin() + static_cast<long>(k * 16), m.begin() + static_cast<long>(k * 16 + 16), glm::value_ptr(ib));
        // Bind matrices get the same mirroring as vertices and node poses; leaving one of the
        // three out would tear the skin from its joints.
        skin.inverse_bind.push_back(mirror(ib));
      }
    } else {
      // glTF defines absent matrices as identity.
      skin.inverse_bind.assign(skin.joints.size(), Mat4(1.f));
    }
    model.skins.push_back(std::move(skin));
  }
}

// Runs after read_nodes, since it needs both the finished nodes and their order.
void read_clips(const tinygltf::Model& g, Model& model, const std::vector<int>& order, const Reader& r) {
  // Inverts `order`: with {2, 0, 1}, node 2 becomes 0, node 0 becomes 1 and node 1 becomes 2.
  std::vector<int> ours(g.nodes.size(), -1);
  for (size_t k = 0; k < order.size(); ++k) ours[static_cast<size_t>(order[k])] = static_cast<int>(k);
  for (size_t ai = 0; ai < g.animations.size(); ++ai) {
    const tinygltf::Animation& a = g.animations[ai];
    auto clip = std::make_unique<AnimationClip>();
    clip->name = named(a.name, "clip", ai);
    const std::string where = "animation " + std::to_string(ai) + " ('" + a.name + "')";
    for (size_t ci = 0; ci < a.channels.size(); ++ci) {
      const tinygltf::AnimationChannel& c = a.channels[ci];
      const std::string at = where + " channel " + std::to_string(ci);
      if (c.target_path == "weights") continue;  // morph targets: not used by our models
      if (c.target_node < 0 || static_cast<size_t>(c.target_node) >= g.nodes.size())
        throw ModelFault(at + ": field 'target.node': no node " + std::to_string(c.target_node));
      if (c.sampler < 0 || static_cast<size_t>(c.sampler) >= a.samplers.size())
        throw ModelFault(at + ": field 'sampler': no sampler " + std::to_string(c.sampler));
      const tinygltf::AnimationSampler& s = a.samplers[static_cast<size_t>(c.sampler)];
      ClipChannel ch;
      // The path is looked up by our node number, not the file's.
      ch.path = model.node_path(ours[static_cast<size_t>(c.target_node)]);
      // Numbers per key: four for a rotation, three for the rest. floats() rejects an output
      // accessor of any other width.
      int width = 3;
      if (c.target_path == "translation") ch.property = ClipProperty::translation;
      else if (c.target_path == "rotation") ch.property = ClipProperty::rotation, width = 4;
      else if (c.target_path == "scale") ch.property = ClipProperty::scale;
      else throw ModelFault(at + ": field 'target.path': unknown '" + c.target_path + "'");
      // Linear leaves the channel's default in place. Cubic splines are refused; they store three
      // values per key, which the one-per-key layout below cannot hold.
      if (s.interpolation == "STEP") ch.interpolation = ClipInterpolation::step;
      else if (s.interpolation != "LINEAR")
        throw ModelFault(at + ": field 'interpolation': '" + s.interpolation + "' is not supported (LINEAR or STEP)");
      ch.times = r.floats(s.input, 1, at + ": field 'input'");
      const std::vector<float> v = r.floats(s.output, width, at + ": field 'output'");
      // This also guarantees a last key for the duration below, and enough numbers for the loop.
      if (ch.times.empty() || v.size() != ch.times.size() * static_cast<size_t>(width))
        throw ModelFault(at + ": field 'output': one value per key time needed");
      // Equal neighbouring times pass this test.
      if (!std::is_sorted(ch.times.begin(), ch.times.end())) throw ModelFault(at + ": field 'input': times must ascend");
      for (size_t k = 0; k < ch.times.size(); ++k) {
        const float* p = v.data() + k * static_cast<size_t>(width);
        // Keys are mirrored by the same rules as node poses, so an animated node and a resting one
        // share the same axes. The rotation is packed as x, y, z, w, unlike the constructor's
        // order.
        if (ch.property == ClipProperty::rotation) {
          const Quat q = mirror(Quat(p[3], p[0], p[1], p[2]));
          ch.values.push_back(Vec4(q.x, q.y, q.z, q.w));
        } else if (ch.property == ClipProperty::translation) {
          ch.values.push_back(Vec4(mirror(Vec3(p[0], p[1], p[2])), 0.f));
        } else {
          ch.values.push_back(Vec4(p[0], p[1], p[2], 0.f));
        }
      }
      // Times ascend, so the last is the channel's largest. Channels ending at 0.8 and 1.2 give a
      // clip of 1.2.
      clip->duration = std::max(clip->duration, ch.times.back());
      clip->channels.push_back(std::move(ch));
    }
    model.clips.push_back(std::move(clip));
  }
}

}  // namespace

// Loads one file in a fixed order, since each step indexes the results of earlier ones: pictures,
// materials, meshes, skins, nodes, clips. The parsed file is local and gone on return, so the
// model keeps no pointers into it.
std::unique_ptr<Model> load_model_file(const std::string& path, const std::string& name, bool pictures_unseen) {
  std::error_code ec;
  // The error-code form makes an unreachable path report as a missing file instead of throwing a
  // filesystem exception.
  if (!std::filesystem::is_regular_file(path, ec)) throw AssetError("model '" + name + "': no file " + path);
  tinygltf::TinyGLTF loader;
  // Must be set before loading, because tinygltf calls the hook while it parses.
  if (pictures_unseen) loader.SetImageLoader(read_picture_size, nullptr);
  tinygltf::Model g;
  std::string err, warn;
  if (!loader.LoadBinaryFromFile(&g, &err, &warn, path)) {
    while (!err.empty() && err.back() == '\n') err.pop_back();
    throw AssetError("model " + path + ": " + (err.empty() ? "not a glTF binary file" : err));
  }
  auto model = std::make_unique<Model>();
  model->name = name;
  model->file = path;
  // Readers know only the faulty part; the file's path is added here. On a fault the half-built
  // model is freed with its pointer.
  try {
    const Reader r(g);
    for (size_t i = 0; i < g.images.size(); ++i) model->textures.push_back(read_texture(g, i, pictures_unseen));
    for (size_t i = 0; i < g.materials.size(); ++i) model->materials.push_back(read_material(g, i, *model));
    for (size_t i = 0; i < g.meshes.size(); ++i) read_mesh(g, i, *model, r);
    read_skins(g, *model, r);
    std::vector<int> order;
    read_nodes(g, *model, order);
    read_clips(g, *model, order, r);
  } catch (const ModelFault& f) {
    throw AssetError("model " + path + ": " + f.what());
  }
  return model;
}

}  // namespace engine
