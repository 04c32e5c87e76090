/*
 * Turns the JSON text of a scene file into a live tree of objects and components. Each registered
 * scene's loader reads and parses its file, then buildScene walks the "objects" list, where
 * buildObject and buildChildren call each other down the tree and the registry makes the
 * components. References only queue work in the BindContext while the tree grows; that work runs
 * once every root exists, and the check of submit buttons follows it. The BindContext also carries
 * the current object path and field name, which the code here must keep up to date because every
 * message is built from them. Errors are collected instead of thrown, and a single one makes the
 * load report failure.
 */
#include "engine/layout/SceneFile.h"

#include <optional>

#include "engine/core/AssetFiles.h"
#include "engine/core/Engine.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Widgets.h"

namespace engine {

// ---- BindContext ----------------------------------------------------------------------------

void BindContext::error(const std::string& message) {
  // Gives, for example: start.json: object "Canvas/Form", field "pos": expected [x, y]. The field
  // part is left out when `field` is empty, so a caller that reports about the object as a whole
  // must clear it first.
  std::string m = file_ + ": object \"" + where + "\"";
  if (!field.empty()) m += ", field \"" + field + "\"";
  errors_.push_back(m + ": " + message);
}

void BindContext::runLater() {
  // References may add further work (records inside records): run until none is left.
  for (std::size_t i = 0; i < later_.size(); ++i) {
    // Copied, not referenced: the function may call later(), and the push_back can reallocate
    // later_ while the function is still running. The loop counts by index and rereads size() for
    // the same reason.
    auto fn = later_[i];
    fn();
  }
  later_.clear();
}

// Works only for objects that already exist, so references call it from work queued with later().
// A null JSON value is handled before this by Fields::resolveAs; here it would count as an error.
Object* BindContext::resolve(const Json& value) {
  if (!value.is_string()) {
    error("expected an object path (string)");
    return nullptr;
  }
  std::string path = value.get<std::string>();
  Object* o = scene_.find(path);
  if (!o) error("no object at \"" + path + "\" (paths start at a top-level object, e.g. \"Canvas/Panel/OkBtn\")");
  return o;
}

// Leaves `out` untouched on failure, so a bad colour keeps the component's default. Reporting is
// left to the caller, which knows the field.
bool readColor(const Json& v, Color& out) {
  if (v.is_string()) {
    auto c = parseColor(v.get<std::string>());
    if (!c) return false;
    out = *c;
    return true;
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    // Alpha starts at 1, so a list of three is opaque: [1, 0.5, 0] becomes {1, 0.5, 0, 1}. Numbers
    // are taken as they are, without scaling or clamping.
    float f[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) return false;
      f[i] = v[i].get<float>();
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
  }
  return false;
}

// ---- registry -----------------------------------------------------------------------------

std::unique_ptr<Component> ComponentRegistry::make(const std::string& name, const Json& settings, BindContext& ctx) const {
  auto it = makers_.find(name);
  if (it == makers_.end()) {
    // The null result makes buildObject skip this component and go on with the next, so one run
    // can report several unknown types.
    ctx.error("unknown component type \"" + name + "\" (is it registered with ComponentRegistry::add?)");
    return nullptr;
  }
  // `settings` is the whole component object, "type" included; Fields::apply skips that key.
  return it->second(settings, ctx);
}

// The names come out sorted, since makers_ is a std::map, and not in the order of registration.
std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [n, m] : makers_) out.push_back(n);
  return out;
}

namespace {

// `out` changes only when a known word is read, so after an error the text keeps the alignment it
// had.
bool readHAlign(const Json& v, HAlign& out) {
  if (!v.is_string()) return false;
  auto s = v.get<std::string>();
  if (s == "left") out = HAlign::Left;
  else if (s == "center") out = HAlign::Center;
  else if (s == "right") out = HAlign::Right;
  else return false;
  return true;
}

bool readVAlign(const Json& v, VAlign& out) {
  if (!v.is_string()) return false;
  auto s = v.get<std::string>();
  if (s == "top") out = VAlign::Top;
  else if (s == "middle") out = VAlign::Middle;
  else if (s == "bottom") out = VAlign::Bottom;
  else return false;
  return true;
}

void describeImage(Fields<Image>& f) {
  f.picture("picture", &Image::picture);
  f.value("color", &Image::color);
  f.value("raycastTarget", &Image::raycastTarget);
  f.value("cornerRadius", &Image::cornerRadius);
  f.value("preserveAspect", &Image::preserveAspect);
  f.value("modal", &Image::modal);
}

void describeText(Fields<Text>& f) {
  f.custom("text", [](Text& t, const Json& v, BindContext& ctx) {
    if (!v.is_string()) return ctx.error("expected a string");
    t.setText(v.get<std::string>());
  });
  f.value("color", &Text::color);
  f.value("fontSize", &Text::fontSize);
  f.value("bold", &Text::bold);
  f.value("wrap", &Text::wrap);
  f.value("minFontSize", &Text::minFontSize);
  f.value("raycastTarget", &Text::raycastTarget);
  f.custom("align", [](Text& t, const Json& v, BindContext& ctx) {
    if (!readHAlign(v, t.halign)) ctx.error("expected \"left\", \"center\" or \"right\"");
  });
  f.custom("valign", [](Text& t, const Json& v, BindContext& ctx) {
    if (!readVAlign(v, t.valign)) ctx.error("expected \"top\", \"middle\" or \"bottom\"");
  });
}

void describeButton(Fields<Button>& f) {
  f.value("interactable", &Button::interactable);
  f.value("cancel", &Button::cancel);
  // The scene-file key differs from the member because `default` is a reserved word in C++.
  f.value("default", &Button::isDefault);
  f.value("arrowKey", &Button::arrowKey);
  f.value("hitPadding", &Button::hitPadding);
  f.value("normalColor", &Button::normalColor);
  f.value("pressedColor", &Button::pressedColor);
  f.value("disabledColor", &Button::disabledColor);
}

void describeInputField(Fields<InputField>& f) {
  f.custom("text", [](InputField& t, const Json& v, BindContext& ctx) {
    if (!v.is_string()) return ctx.error("expected a string");
    t.setText(v.get<std::string>());
  });
  f.value("placeholder", &InputField::placeholder);
  f.value("password", &InputField::password);
  f.value("characterLimit", &InputField::characterLimit);
  f.value("textColor", &InputField::textColor);
  f.value("fontSize", &InputField::fontSize);
  f.value("interactable", &InputField::interactable);
  f.value("submitButton", &InputField::submitButton);
}

void describeSlider(Fields<Slider>& f) {
  // Json keeps object keys sorted and Fields::apply follows that order, so "maxValue" is set
  // before "value" however the file orders them. The order of the registrations here has no
  // influence; renaming either key could swap the two calls.
  f.custom("maxValue", [](Slider& s, const Json& v, BindContext& ctx) {
    if (!v.is_number()) return ctx.error("expected a number");
    s.setMaxValue(v.get<float>());
  });
  f.custom("value", [](Slider& s, const Json& v, BindContext& ctx) {
    if (!v.is_number()) return ctx.error("expected a number");
    s.setValue(v.get<float>());
  });
  f.value("fillColor", &Slider::fillColor);
  f.value("backColor", &Slider::backColor);
}

// Declared ahead because describeAnimator needs it for "knock" before its definition below.
Vec2 readVec2(const Json& v, Vec2 fallback, BindContext& ctx, const char* name);

void describeAnimator(Fields<Animator>& f) {
  f.custom("triggers", [](Animator& a, const Json& v, BindContext& ctx) {
    if (!v.is_object()) return ctx.error("expected an object of trigger name -> effect");
    for (auto it = v.begin(); it != v.end(); ++it) {
      Animator::Effect e;
      const Json& d = it.value();
      if (!d.is_object()) {
        ctx.error("trigger \"" + it.key() + "\": expected {\"kind\": ..., \"duration\": ...}");
        continue;
      }
      if (d.contains("kind") && d["kind"].is_string()) e.kind = d["kind"].get<std::string>();
      // The check also covers an entry without "kind", which is judged by Effect's default. An
      // effect with a wrong kind is still stored, but the recorded error makes buildScene return
      // false.
      if (e.kind != "flash" && e.kind != "shake" && e.kind != "pulse" && e.kind != "fade")
        ctx.error("trigger \"" + it.key() + "\": kind must be \"flash\", \"shake\", \"pulse\" or \"fade\"");
      if (d.contains("duration") && d["duration"].is_number()) e.duration = d["duration"].get<float>();
      if (d.contains("amount") && d["amount"].is_number()) e.amount = d["amount"].get<float>();
      if (d.contains("color") && !readColor(d["color"], e.color)) ctx.error("trigger \"" + it.key() + "\": bad colour");
      if (d.contains("knock")) e.knock = readVec2(d["knock"], {}, ctx, "knock");
      a.triggers[it.key()] = e;
    }
  });
}

void describeAudioSource(Fields<AudioSource>& f) {
  f.custom("clip", [](AudioSource& s, const Json& v, BindContext& ctx) {
    if (!v.is_string()) return ctx.error("expected an audio clip path");
    s.setClip(ctx.resources().audio(v.get<std::string>()));
  });
  f.value("loop", &AudioSource::loop);
  f.value("playOnEnable", &AudioSource::playOnEnable);
}

// Null means "not given" and yields `fallback` without an error; anything else must be exactly two
// numbers. On an error ctx.field is set to `name` for the message and then cleared, so the
// caller's own field name does not survive.
Vec2 readVec2(const Json& v, Vec2 fallback, BindContext& ctx, const char* name) {
  if (v.is_null()) return fallback;
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
    ctx.field = name;
    ctx.error("expected [x, y]");
    ctx.field.clear();
    return fallback;
  }
  return {v[0].get<float>(), v[1].get<float>()};
}

// Declared ahead because buildChildren and buildObject call each other.
void buildObject(Object& o, const Json& def, const ComponentRegistry& registry, BindContext& ctx);

void buildChildren(Object& parent, const Json& list, const ComponentRegistry& registry, BindContext& ctx) {
  for (auto& def : list) {
    std::string name = def.is_object() && def.contains("name") && def["name"].is_string() ? def["name"].get<std::string>() : "";
    // The child is created before its definition is checked, so that buildObject has an object
    // whose path it can name in messages. A missing name becomes "" here and is reported there.
    Object& child = parent.createChild(name);
    buildObject(child, def, registry, ctx);
  }
}

void buildObject(Object& o, const Json& def, const ComponentRegistry& registry, BindContext& ctx) {
  ctx.where = o.path();
  ctx.field.clear();
  if (!def.is_object()) return ctx.error("expected an object definition");
  if (o.name().empty()) ctx.error("an object needs a \"name\"");
  // Must match the keys read below: a key that is read but not listed would be reported as
  // unknown. The error text repeats the list by hand.
  static const char* known[] = {"name", "pos", "size", "anchor", "pivot", "visible", "components", "children", "depth"};
  for (auto it = def.begin(); it != def.end(); ++it) {
    bool ok = false;
    for (auto* k : known) ok = ok || it.key() == k;
    if (!ok) {
      ctx.field = it.key();
      ctx.error("unknown key of an object (known: name, pos, size, anchor, pivot, visible, depth, components, children)");
      ctx.field.clear();
    }
  }
  auto& r = o.rect();
  // An absent key reads as a null Json, for which readVec2 returns the rect's current value, so
  // each of these four calls then sets what was already there.
  r.setAnchoredPosition(readVec2(def.value("pos", Json()), r.anchoredPosition(), ctx, "pos"));
  r.setSize(readVec2(def.value("size", Json()), r.size(), ctx, "size"));
  r.setAnchor(readVec2(def.value("anchor", Json()), r.anchor(), ctx, "anchor"));
  r.setPivot(readVec2(def.value("pivot", Json()), r.pivot(), ctx, "pivot"));
  if (def.contains("depth") && def["depth"].is_number()) r.setDepth(def["depth"].get<float>());
  if (def.contains("visible")) {
    if (def["visible"].is_boolean()) o.setVisible(def["visible"].get<bool>());
    else ctx.error("\"visible\" must be true or false");
  }
  if (def.contains("components")) {
    const Json& comps = def["components"];
    if (!comps.is_array()) ctx.error("\"components\" must be a list");
    else
      for (auto& c : comps) {
        ctx.where = o.path();
        // Fields::apply takes a non-empty ctx.field as a prefix ("RegPanel.myName"), so a name
        // left over from earlier would show up in this component's messages.
        ctx.field.clear();
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
          ctx.error("a component needs a \"type\" (string)");
          continue;
        }
        // Setters run inside make, before the component is attached, so they cannot count on an
        // owning object. Queued references hold a raw pointer to the component; it stays valid
        // because attach receives the unique_ptr and the component itself does not move.
        auto made = registry.make(c["type"].get<std::string>(), c, ctx);
        if (made) o.attach(std::move(made));
      }
  }
  // Comes last because the recursion leaves ctx.where at a descendant; an error reported after it
  // would name the wrong object.
  if (def.contains("children")) {
    if (!def["children"].is_array()) ctx.error("\"children\" must be a list");
    else buildChildren(o, def["children"], registry, ctx);
  }
}

}  // namespace

void registerEngineComponents(ComponentRegistry& r) {
  r.add<Image>(describeImage);
  r.add<Text>(describeText);
  r.add<Button>(describeButton);
  r.add<InputField>(describeInputField);
  r.add<Slider>(describeSlider);
  r.add<Animator>(describeAnimator);
  r.add<AudioSource>(describeAudioSource);
  // Without a describe function it has no fields, so any key besides "type" is reported as
  // unknown.
  r.add<VideoPlayer>();
}

namespace {
// A field's submitButton is a path like a reference: it must name a button of the same file.
void checkSubmitButtons(Scene& scene, BindContext& ctx) {
  // An explicit stack replaces recursion. Roots and children are popped last first, so errors
  // appear in that order and not in file order.
  std::vector<Object*> stack;
  for (auto& r : scene.roots()) stack.push_back(r.get());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (auto* f = o->get<InputField>(); f && !f->submitButton.empty()) {
      Object* target = scene.find(f->submitButton);
      if (!target || !target->get<Button>()) {
        ctx.where = o->path();
        ctx.field = "submitButton";
        ctx.error(std::string(target ? "\"" + f->submitButton + "\" has no Button" : "no object at \"" + f->submitButton + "\"") +
                  " (Enter in the field presses the button at this path)");
      }
    }
    for (auto& c : o->children()) stack.push_back(c.get());
  }
  ctx.field.clear();
}
}  // namespace

// On failure the scene keeps whatever was built; nothing is removed here. New messages are
// appended to `errors`, and the result depends only on those of this call, not on entries already
// in the list.
bool buildScene(Scene& scene, const Json& doc, const std::string& fileName, const ComponentRegistry& registry,
                Resources& resources, std::vector<std::string>& errors) {
  BindContext ctx(scene, resources, fileName);
  ctx.where = "(file)";
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    ctx.error("the file must be an object with a list \"objects\"");
  } else {
    for (auto& def : doc["objects"]) {
      std::string name = def.is_object() && def.contains("name") && def["name"].is_string() ? def["name"].get<std::string>() : "";
      Object& root = scene.createRoot(name);
      buildObject(root, def, registry, ctx);
    }
    // Has to wait for the last root, since a reference may point to an object defined later in the
    // file. It must also run before ctx goes out of scope, because the queued functions hold a
    // reference to it.
    ctx.runLater();
    checkSubmitButtons(scene, ctx);
  }
  errors.insert(errors.end(), ctx.errors().begin(), ctx.errors().end());
  return ctx.errors().empty();
}

namespace {
// The line (1-based) where the JSON text first nests deeper than `limit`, or 0. Brackets
// inside strings do not count; one pass, no recursion.
int lineTooDeep(const std::string& text, int limit) {
  // With limit 2, the text "[[", a line break and "[" reaches depth 3 on the second line, so the
  // result is 2. The kinds of brackets are not matched against each other; that is left to the
  // parser.
  int depth = 0, line = 1;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\n') ++line;
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return line;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return 0;
}
}  // namespace

std::shared_ptr<const Json> parseSceneText(const std::string& text, const std::string& name, std::vector<std::string>& errors) {
  // Lines count from 1, so 0 can stand for "not too deep".
  if (int line = lineTooDeep(text, kMaxSceneDepth)) {
    errors.push_back(name + ": line " + std::to_string(line) + ": nested deeper than " + std::to_string(kMaxSceneDepth) +
                     " levels of [ and {; a scene file's objects nest only a few levels deep");
    return nullptr;
  }
  try {
    return std::make_shared<const Json>(Json::parse(text));
  } catch (const Json::parse_error& e) {
    errors.push_back(name + ": syntax error: " + e.what());
    return nullptr;
  } catch (const Json::exception& e) {
    // Well-formed but out of reach, such as a number too large for a double (1e400).
    errors.push_back(name + ": cannot be read: " + e.what());
    return nullptr;
  }
}

std::shared_ptr<const Json> readSceneFile(const std::filesystem::path& file, std::vector<std::string>& errors) {
  std::string why;
  std::optional<std::string> text = readAssetFile(file, why);
  if (!text) {
    errors.push_back(file.string() + ": cannot read the scene file (" + why + ")");
    return nullptr;
  }
  return parseSceneText(*text, file.string(), errors);
}

void registerSceneFiles(Engine& engine, const std::filesystem::path& dir, const std::vector<std::string>& names) {
  for (const auto& name : names) {
    auto file = dir / (name + ".json");
    // One slot per scene, held through a shared_ptr so that copies of the loader share it. Once
    // filled it stays, so later changes to the file are not seen by this engine.
    auto cache = std::make_shared<std::shared_ptr<const Json>>();
    // The engine is captured by reference and must outlive the loader. The registry is looked up
    // at load time, so component types may be registered after this call.
    engine.registerScene(name, [file, cache, &engine](Scene& scene) {
      std::vector<std::string> errors;
      if (!*cache) *cache = readSceneFile(file, errors);
      // When reading failed, the null document stops the expression before buildScene, and the
      // slot stays empty for the next try. A document that parsed but built with errors is kept
      // and would be built again.
      bool ok = *cache && buildScene(scene, **cache, file.filename().string(), engine.service<ComponentRegistry>(),
                                     engine.resources(), errors);
      for (auto& e : errors) engine.log().error(e);
      return ok;
    });
  }
}

}  // namespace engine
