/*
 * Turns scene JSON into live objects in two stages. The Expander folds includes and templates into
 * one flat list of plain objects, stamping each with "$file" so that later messages can name where
 * it was written. The Builder then walks that list, creates the objects and components first, and
 * sets component fields afterwards, so a field may refer to an object that appears later in the
 * file. The Builder keeps pointers into the expanded document, which must stay alive and unchanged
 * while it works. Faults in the JSON and in field values leave here as SceneError.
 */
#include "platform/core/scene_file.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/core/math.h"
#include "platform/core/scene.h"
#include "platform/core/type_registry.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Binary mode keeps the bytes as they are on disk, so a parser offset into this text is also an
// offset into the file.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SceneError(path + ": cannot open scene file");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// "file:line:column: message" for a JSON syntax error at a byte offset.
std::string where(const std::string& path, const std::string& text, size_t offset) {
  // Both numbers start at 1, and the column counts bytes, not characters. For the text "{",
  // newline, two spaces, "x", offset 4 gives 2:3: the newline resets the column and the two spaces
  // move it on to 3.
  size_t line = 1, col = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return path + ":" + std::to_string(line) + ":" + std::to_string(col);
}

json parse_json(const std::string& text, const std::string& path) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    // The library's message opens with its own error id and position. That part is cut off at
    // "syntax error", since where() supplies the position. The library counts bytes from 1, hence
    // the minus one; the test for 0 keeps the unsigned value from wrapping round.
    std::string msg = e.what();
    if (auto p = msg.find("syntax error"); p != std::string::npos) msg = msg.substr(p);
    throw SceneError(where(path, text, e.byte == 0 ? 0 : e.byte - 1) + ": " + msg);
  } catch (const json::exception& e) {  // e.g. a number too large to hold
    // No byte offset here, so just the file is named. parse_error derives from json::exception, so
    // its handler has to stay above this one.
    throw SceneError(path + ": " + e.what());
  }
}

// How an error names an object: its path of names ("room/door"), or its place
// in its list ("room/#2") when its own name is missing or not a text.
std::string object_path(const json& o, const std::string& parent, size_t index) {
  const auto name = o.find("name");
  const std::string own = name != o.end() && name->is_string() ? name->get<std::string>() : "#" + std::to_string(index + 1);
  return parent.empty() ? own : parent + "/" + own;
}

// A key outside this set stops the load, so a misspelt key is reported instead of being ignored.
const std::set<std::string> kObjectKeys = {"name", "use", "tag", "layer", "active", "position",
                                           "rotation", "scale", "components", "children", "$file"};

// Expands includes and templates into one list of objects.
class Expander {
 public:
  // The file's objects are moved out of `root` as they are expanded, not copied.
  json file_objects(const std::string& path, json root, int depth) {
    // The main file has depth 0 and each include adds one. Files that include each other have no
    // other stop than this limit, because files already read are not remembered; one included from
    // two places adds its objects twice.
    if (depth > 16) throw SceneError(path + ": includes nested too deeply (a loop?)");
    if (!root.is_object()) throw SceneError(path + ": a scene file must be a JSON object");
    for (auto& [key, value] : root.items())
      if (key != "include" && key != "templates" && key != "objects")
        throw SceneError(path + ": unknown key '" + key + "' (expected include, templates, objects)");
    const fs::path folder = fs::path(path).parent_path();
    // Templates go into one table shared by the whole include tree. They are registered before the
    // includes are read, so an included file can use its includer's templates, and a template of
    // the same name in the included file replaces the earlier one from then on.
    if (root.contains("templates")) {
      if (!root["templates"].is_object()) throw SceneError(path + ": 'templates' must be an object");
      for (auto& [name, t] : root["templates"].items()) {
        if (!t.is_object()) throw SceneError(path + ": template '" + name + "' must be an object");
        json copy = t;
        // The stamp lets a fault inside the template name the file that holds it, not the file
        // that uses it.
        copy["$file"] = path;
        templates_[name] = copy;
      }
    }
    json out = json::array();
    if (root.contains("include")) {
      if (!root["include"].is_array()) throw SceneError(path + ": 'include' must be a list of file names");
      for (const auto& inc : root["include"]) {
        if (!inc.is_string()) throw SceneError(path + ": 'include' entries must be file names");
        // Includes are relative to the file that names them: from folder "scenes", "../level.json"
        // becomes "level.json".
        const std::string inc_path = (folder / inc.get<std::string>()).lexically_normal().string();
        std::string text;
        // The try covers the opening alone, so a missing file is reported against its includer,
        // while faults inside the included file keep their own path and position.
        try {
          text = read_file(inc_path);
        } catch (const SceneError& e) {
          throw SceneError(path + ": include: " + e.what());
        }
        // Included objects come out ahead of this file's own, and so are created first.
        json sub = file_objects(inc_path, parse_json(text, inc_path), depth + 1);
        for (auto& o : sub) out.push_back(std::move(o));
      }
    }
    if (root.contains("objects")) {
      if (!root["objects"].is_array()) throw SceneError(path + ": 'objects' must be a list");
      size_t index = 0;
      // The index counts within this list, not within out, so "#2" in a message is the second
      // entry here however many objects the includes added.
      for (auto& o : root["objects"]) out.push_back(expand(std::move(o), path, folder, 0, "", index++));
    }
    return out;
  }

 private:
  // Returns the object with its template merged in, its children expanded and no "use" left. The
  // template is expanded first, so a template may itself use another, and the object's own keys
  // are then laid over the result.
  json expand(json o, const std::string& path, const fs::path& folder, int depth, const std::string& parent,
              size_t index) {
    if (!o.is_object()) throw SceneError(path + ": every object must be a JSON object, got " + o.dump());
    // Depth grows both with each level of children and with each template followed, so a template
    // that uses itself ends here.
    if (depth > 32) throw SceneError(path + ": objects or templates nested too deeply (a loop?)");
    const std::string here = object_path(o, parent, index);
    const std::string at = path + ": object '" + here + "': ";
    if (o.contains("name") && !o["name"].is_string())
      throw SceneError(at + "field 'name': expected a text, got " + o["name"].dump());
    if (!o.contains("use")) return expand_own(std::move(o), path, folder, depth, here, at);
    if (!o["use"].is_string()) throw SceneError(at + "field 'use': expected a template name, got " + o["use"].dump());
    json result = find_template(o["use"].get<std::string>(), path, folder, here);
    // Copied out before the next line moves from result. Messages then name the template's file,
    // while the folder stays that of the objects list being expanded, so a file named by "use"
    // inside a template is looked up from there.
    const std::string template_file = result["$file"].get<std::string>();
    result = expand(std::move(result), template_file, folder, depth + 1, parent, index);
    for (auto& [key, value] : o.items()) {
      if (key == "use" || key == "$file") continue;
      if (!kObjectKeys.count(key)) throw SceneError(at + "unknown key '" + key + "'");
      if (key == "components") {
        json base = result.contains("components") ? std::move(result["components"]) : json::array();
        result["components"] = merge_components(std::move(base), std::move(value), at);
      } else if (key == "children") {
        if (!value.is_array()) throw SceneError(at + "'children' must be a list");
        // The template's children are already expanded and keep their own "$file". They come
        // first, and the index for the object's own children starts again at 0.
        json kids = result.contains("children") ? std::move(result["children"]) : json::array();
        size_t child = 0;
        for (auto& c : value) kids.push_back(expand(std::move(c), path, folder, depth + 1, here, child++));
        result["children"] = std::move(kids);
      } else {
        // The value is replaced whole: a "position" here leaves nothing of the template's three
        // numbers.
        result[key] = std::move(value);
      }
    }
    // From here on, messages about the merged object name the file that used the template.
    result["$file"] = path;
    return result;
  }

  // An object with no template is its own result: its keys are checked and its
  // children expanded where they stand, the same as merging it onto nothing.
  json expand_own(json o, const std::string& path, const fs::path& folder, int depth, const std::string& here,
                  const std::string& at) {
    for (auto& [key, value] : o.items()) {
      // Present when this object is a template's body, which was stamped before it was expanded.
      if (key == "$file") continue;
      if (!kObjectKeys.count(key)) throw SceneError(at + "unknown key '" + key + "'");
      if (key == "components") {
        check_components(value, at);
      } else if (key == "children") {
        if (!value.is_array()) throw SceneError(at + "'children' must be a list");
        size_t child = 0;
        for (auto& c : value) c = expand(std::move(c), path, folder, depth + 1, here, child++);
      }
    }
    o["$file"] = path;
    return o;
  }

  // Returns a copy, because expand() moves the pieces out of what it gets and the same template
  // may be used again. A registered name wins over a file of that name; a template file is read
  // again at each use.
  json find_template(const std::string& name, const std::string& path, const fs::path& folder,
                     const std::string& object_name) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    if (name.size() > 5 && name.ends_with(".json")) {
      const std::string tpath = (folder / name).lexically_normal().string();
      json t = parse_json(read_file(tpath), tpath);
      if (!t.is_object()) throw SceneError(tpath + ": a template file must hold one object");
      t["$file"] = tpath;
      return t;
    }
    throw SceneError(path + ": object '" + object_name + "': unknown template '" + name + "'");
  }

  // `at` names the file and the object ("file: object 'a/b': ").
  static void check_components(const json& list, const std::string& at) {
    if (!list.is_array()) throw SceneError(at + "'components' must be a list");
    for (const auto& c : list)
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        throw SceneError(at + "every component needs a \"type\"");
  }

  static json merge_components(json base, json extra, const std::string& at) {
    check_components(extra, at);
    // An object's component of the same type as one of its template's
    // overrides that one's fields; anything else is added.
    const size_t from_template = base.size();
    // Each template entry can be overridden once, so repeated types pair up in order. With two
    // BoxColliders in the template and three in the object, the first two override one each and
    // the third is added. Entries added here are beyond from_template and are never matched.
    std::vector<bool> used(from_template, false);
    for (auto& c : extra) {
      bool merged = false;
      for (size_t i = 0; i < from_template && !merged; ++i)
        if (!used[i] && base[i]["type"] == c["type"]) {
          for (auto& [k, v] : c.items()) base[i][k] = std::move(v);
          used[i] = merged = true;
        }
      if (!merged) base.push_back(std::move(c));
    }
    return base;
  }

  std::map<std::string, json> templates_;
};

// Resolves object references once every object exists.
class Builder final : public FieldContext {
 public:
  Builder(Scene& scene, AssetLibrary& assets) : scene_(scene), assets_(assets) {}

  // Creates the object, then its components, then its children, so creation order follows the
  // document. The name is demanded here, after expansion, because a template may have supplied it.
  void make(const json& o, GameObject* parent, const std::string& parent_path) {
    const std::string file = o.value("$file", std::string("?"));
    if (!o.contains("name") || !o["name"].is_string())
      throw SceneError(file + ": an object under '" + parent_path + "' has no \"name\"");
    const std::string name = o["name"].get<std::string>();
    const std::string path = parent_path.empty() ? name : parent_path + "/" + name;
    auto fail = [&](const std::string& msg) { throw SceneError(file + ": object '" + path + "': " + msg); };
    GameObject& obj = scene_.create_object(name, parent);
    // Duplicate names are accepted; they become an error only when a reference cannot tell them
    // apart.
    by_name_.emplace(name, &obj);
    // Each object field read as its type; a wrong one names the field.
    auto read = [&]<class T>(const char* field, T& out) {
      // An absent field leaves out untouched and returns false, so the setter below is skipped and
      // the new object keeps its default.
      if (!o.contains(field)) return false;
      try {
        out = FieldValue<T>::read(o[field], *this);
      } catch (const FieldError& e) {
        fail(std::string("field '") + field + "': " + e.what());
      }
      return true;
    };
    std::string tag;
    int layer = 0;
    bool active = true;
    Vec3 vector;
    if (read("tag", tag)) obj.set_tag(tag);
    if (read("layer", layer)) {
      if (layer < 0 || layer > 31) fail("field 'layer': must be 0 to 31, got " + std::to_string(layer));
      obj.set_layer(layer);
    }
    if (read("active", active)) obj.set_active(active);
    if (read("position", vector)) obj.transform().set_local_position(vector);
    if (read("rotation", vector)) obj.transform().set_local_euler_angles(vector);
    if (read("scale", vector)) obj.transform().set_local_scale(vector);
    // Static, so that both choices below are existing values and the references bind without a
    // copy. The addresses of component entries are kept in pending_, and would dangle if they
    // pointed into a temporary.
    static const json kNone = json::array();
    const json& components = o.contains("components") ? o["components"] : kNone;
    const json& children = o.contains("children") ? o["children"] : kNone;
    for (const auto& c : components) {
      const std::string type = c["type"].get<std::string>();
      const ComponentType* t = component_registry().find(type);
      if (!t) fail("unknown component '" + type + "'");
      Component& comp = obj.add(t->create(), t);
      if (c.contains("enabled")) {
        if (!c["enabled"].is_boolean()) fail("component '" + type + "': field 'enabled': expected true or false");
        comp.set_enabled(c["enabled"].get<bool>());
      }
      // places_.size() is the index of the entry pushed just after this loop, so the components of
      // one object share one place. Pushing to places_ inside the loop would break that link.
      pending_.push_back({&comp, &c, places_.size()});
    }
    if (!components.empty()) places_.push_back({file, path});
    for (const auto& child : children) make(child, &obj, path);
  }

  void set_fields() {
    // Components that build children from their fields go first.
    for (const auto& p : pending_)
      if (p.component->type()->builds_children) {
        set_fields(p);
        // build_children() may add objects to the scene. Those at index before and beyond are the
        // new ones, and they are entered by name so that fields set later can refer to them. A
        // building component's own fields are set too early to find its own children this way.
        const size_t before = scene_.objects().size();
        p.component->build_children();
        for (size_t i = before; i < scene_.objects().size(); ++i) {
          GameObject* made = scene_.objects()[i].get();
          by_name_.emplace(made->name(), made);
        }
      }
    // By now the generated children are known by name as well, so these fields can refer to them.
    for (const auto& p : pending_)
      if (!p.component->type()->builds_children) set_fields(p);
  }

  GameObject* find_object(const std::string& ref) override {
    const size_t slash = ref.find('/');
    // With no slash, substr takes the whole text, so head is then the full name.
    const std::string head = ref.substr(0, slash);
    auto [lo, hi] = by_name_.equal_range(head);
    if (lo == hi) throw FieldError("no object named '" + head + "'");
    if (slash == std::string::npos) {
      if (std::next(lo) != hi)
        throw FieldError("more than one object is named '" + head + "'; use a path such as 'parent/" + head + "'");
      return lo->second;
    }
    // A path: the first named object whose children follow it.
    const std::string rest = ref.substr(slash + 1);
    // The head may be an object at any level, not just a root, and may be shared by several. With
    // two objects named "room", "room/door" resolves if one of them has a "door" and fails if both
    // do, so the search goes on after a match.
    GameObject* found = nullptr;
    for (auto it = lo; it != hi; ++it)
      if (GameObject* g = it->second->find_child(rest)) {
        if (found) throw FieldError("the path '" + ref + "' names more than one object");
        found = g;
      }
    if (!found) throw FieldError("no object at path '" + ref + "'");
    return found;
  }
  AssetLibrary& assets() override { return assets_; }

 private:
  // Neither pointer owns anything: the component belongs to its object, and spec points into the
  // document being built.
  struct Pending {
    Component* component;
    const json* spec;
    size_t place;  // in places_: the object's file and path, for messages
  };
  struct Place {
    std::string file;
    std::string path;
  };
  Scene& scene_;
  AssetLibrary& assets_;
  std::multimap<std::string, GameObject*> by_name_;
  std::vector<Pending> pending_;
  std::vector<Place> places_;

  void set_fields(const Pending& p) {
    const ComponentType& t = *p.component->type();
    // The message's prefix is put together only for a fault: a scene sets thousands of fields.
    auto at = [&](const std::string& key) {
      const Place& place = places_[p.place];
      return place.file + ": object '" + place.path + "': component '" + t.name + "': field '" + key + "': ";
    };
    // The JSON library keeps keys sorted, so fields are set in key order, not in the order
    // written; a setter cannot count on the file's order.
    for (auto& [key, value] : p.spec->items()) {
      // Both were dealt with in make(), and are not fields of the component type.
      if (key == "type" || key == "enabled") continue;
      const FieldInfo* f = t.field(key);
      if (!f) throw SceneError(at(key) + "unknown field");
      try {
        // The builder passes itself as the context, through which a setter can look up objects and
        // assets. Their FieldError knows nothing of the place, so the prefix is added here.
        f->set(*p.component, value, *this);
      } catch (const FieldError& e) {
        throw SceneError(at(key) + e.what());
      }
    }
  }
};

}  // namespace

std::shared_ptr<SceneDocument> parse_scene_text(const std::string& text, const std::string& path,
                                                const std::string& scene_name) {
  auto doc = std::make_shared<SceneDocument>();
  doc->name = scene_name;
  doc->path = path;
  // A new Expander for each document keeps templates of one scene from reaching another. A
  // SceneError passes through the handler below unchanged, as it is not a json::exception.
  Expander expander;
  try {
    doc->objects = expander.file_objects(path, parse_json(text, path), 0);
  } catch (const json::exception& e) {  // a JSON type the checks above did not foresee
    throw SceneError(path + ": " + e.what());
  }
  return doc;
}

std::shared_ptr<SceneDocument> read_scene_file(const std::string& path, const std::string& scene_name) {
  return parse_scene_text(read_file(path), path, scene_name);
}

void build_scene(const SceneDocument& document, Scene& scene, AssetLibrary& assets) {
  Builder builder(scene, assets);
  try {
    // The whole tree has to exist before set_fields() runs, or references to later objects would
    // fail. A throw at either step leaves the objects made so far in the scene.
    for (const auto& o : document.objects) builder.make(o, nullptr, "");
    builder.set_fields();
  } catch (const json::exception& e) {  // a JSON type the checks did not foresee
    throw SceneError(document.path + ": " + e.what());
  }
}

}  // namespace engine
