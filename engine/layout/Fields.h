#pragma once
// Field binding: how a component type declares, once, the fields a scene file may set.
//
//   static void describe(Fields<ManagerStart>& f) {
//     f.ref("myName", &ManagerStart::myName);            // InputField* on the object at a path
//     f.strings("ranName", &ManagerStart::ranName);
//     f.record("RegPanel", &ManagerStart::RegPanel, RgPanel::describe);
//   }
//
// In a scene file a component is a JSON object {"type": "...", <field>: <value>, ...}.
// Values: numbers, booleans, strings; colours as "#rrggbb[aa]", a name or [r,g,b,a];
// references as object paths from a top-level object ("Canvas/Form/OkBtn"); pictures as
// resource paths ("Image/hero/hero_1"). References are bound after the whole tree exists.
// Every problem is reported through BindContext::error, naming the file, the object path and
// the field; loading goes on so that one run shows every problem.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Color.h"

namespace engine {

using Json = nlohmann::json;

class BindContext {
 public:
  BindContext(Scene& scene, Resources& resources, std::string file)
      : scene_(scene), resources_(resources), file_(std::move(file)) {}
  Scene& scene() { return scene_; }
  Resources& resources() { return resources_; }
  const std::string& file() const { return file_; }

  // Where the values being read come from (for messages).
  std::string where;  // object path
  std::string field;  // field name (with record prefix)

  void error(const std::string& message);
  const std::vector<std::string>& errors() const { return errors_; }

  // Runs `fn` after the whole tree is built (references).
  void later(std::function<void()> fn) { later_.push_back(std::move(fn)); }
  void runLater();

  // Resolves a path; reports an error and returns none when nothing is there.
  Object* resolve(const Json& value);

 private:
  Scene& scene_;
  Resources& resources_;
  std::string file_;
  std::vector<std::string> errors_;
  std::vector<std::function<void()>> later_;
};

bool readColor(const Json& v, Color& out);

template <class T>
class Fields {
 public:
  using Setter = std::function<void(T&, const Json&, BindContext&)>;
  struct Field {
    std::string name;
    Setter set;
  };

  // Plain values: int, float, double, bool, std::string, Color.
  template <class V>
  void value(const char* name, V T::*member) {
    add(name, [member](T& t, const Json& v, BindContext& ctx) { readValue(v, t.*member, ctx); });
  }
  void strings(const char* name, std::vector<std::string> T::*member) { value(name, member); }
  template <class V>
  void values(const char* name, std::vector<V> T::*member) { value(name, member); }

  void picture(const char* name, Picture T::*member) {
    add(name, [member](T& t, const Json& v, BindContext& ctx) {
      if (!v.is_string()) return ctx.error("expected a picture path (string)");
      t.*member = ctx.resources().picture(v.get<std::string>());
    });
  }
  void pictures(const char* name, std::vector<Picture> T::*member) {
    add(name, [member](T& t, const Json& v, BindContext& ctx) {
      if (!v.is_array()) return ctx.error("expected a list of picture paths");
      for (auto& p : v) (t.*member).push_back(p.is_string() ? ctx.resources().picture(p.get<std::string>()) : Picture{});
    });
  }

  // References: Object* or a component type C* (the first C on the object at the path).
  template <class C>
  void ref(const char* name, C* T::*member) {
    add(name, [member](T& t, const Json& v, BindContext& ctx) {
      T* self = &t;
      std::string where = ctx.where, field = ctx.field;
      ctx.later([self, member, v, where, field, &ctx] {
        ctx.where = where;
        ctx.field = field;
        self->*member = resolveAs<C>(v, ctx);
      });
    });
  }
  template <class C>
  void refs(const char* name, std::vector<C*> T::*member) {
    add(name, [member](T& t, const Json& v, BindContext& ctx) {
      if (!v.is_array()) return ctx.error("expected a list of object paths");
      T* self = &t;
      std::string where = ctx.where, field = ctx.field;
      ctx.later([self, member, v, where, field, &ctx] {
        ctx.where = where;
        ctx.field = field;
        for (auto& item : v) (self->*member).push_back(resolveAs<C>(item, ctx));
      });
    });
  }

  // A nested plain record (a struct of references and values) and lists of them.
  template <class R>
  void record(const char* name, R T::*member, void (*describe)(Fields<R>&)) {
    add(name, [member, describe](T& t, const Json& v, BindContext& ctx) {
      Fields<R> sub;
      describe(sub);
      sub.apply(t.*member, v, ctx);
    });
  }
  template <class R>
  void records(const char* name, std::vector<R> T::*member, void (*describe)(Fields<R>&)) {
    add(name, [member, describe](T& t, const Json& v, BindContext& ctx) {
      if (!v.is_array()) return ctx.error("expected a list of records");
      Fields<R> sub;
      describe(sub);
      // Reserve first: bound references keep pointers into the list.
      (t.*member).clear();
      (t.*member).resize(v.size());
      std::string base = ctx.field;
      for (std::size_t i = 0; i < v.size(); ++i) {
        ctx.field = base + "[" + std::to_string(i) + "]";
        sub.apply((t.*member)[i], v[i], ctx);
      }
    });
  }

  void custom(const char* name, Setter set) { add(name, std::move(set)); }

  // Applies the JSON object `obj` (unknown keys and "type" excepted) to `t`.
  void apply(T& t, const Json& obj, BindContext& ctx) const {
    if (!obj.is_object()) return ctx.error("expected an object of fields");
    std::string base = ctx.field;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      if (it.key() == "type") continue;
      ctx.field = base.empty() ? it.key() : base + "." + it.key();
      const Field* f = findField(it.key());
      if (!f) {
        ctx.error("unknown field (this component type has no field of that name)");
        continue;
      }
      f->set(t, it.value(), ctx);
    }
    ctx.field = base;
  }

 private:
  void add(const char* name, Setter set) { fields_.push_back({name, std::move(set)}); }
  const Field* findField(const std::string& name) const {
    for (auto& f : fields_)
      if (f.name == name) return &f;
    return nullptr;
  }

  template <class C>
  static C* resolveAs(const Json& v, BindContext& ctx) {
    if (v.is_null()) return nullptr;
    Object* o = ctx.resolve(v);
    if (!o) return nullptr;
    if constexpr (std::is_same_v<C, Object>) {
      return o;
    } else {
      C* c = o->get<C>();
      if (!c) ctx.error("the object at \"" + v.get<std::string>() + "\" has no component of the expected type");
      return c;
    }
  }

  template <class V>
  static void readValue(const Json& v, V& out, BindContext& ctx) {
    if constexpr (std::is_same_v<V, Color>) {
      if (!readColor(v, out)) ctx.error("expected a colour (\"#rrggbb\", a name or [r,g,b,a])");
    } else if constexpr (std::is_same_v<V, bool>) {
      if (!v.is_boolean()) return ctx.error("expected true or false");
      out = v.get<bool>();
    } else if constexpr (std::is_arithmetic_v<V>) {
      if (!v.is_number()) return ctx.error("expected a number");
      out = v.get<V>();
    } else if constexpr (std::is_same_v<V, std::string>) {
      if (!v.is_string()) return ctx.error("expected a string");
      out = v.get<std::string>();
    } else {
      // Lists of plain values.
      if (!v.is_array()) return ctx.error("expected a list");
      out.clear();
      for (auto& item : v) {
        typename V::value_type x{};
        readValue(item, x, ctx);
        out.push_back(x);
      }
    }
  }

  std::vector<Field> fields_;
};

}  // namespace engine
