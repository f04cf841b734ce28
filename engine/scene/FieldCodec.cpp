/*
 * Resolves the names and paths met while a field's JSON is read, passing each to the asset library
 * or the scene. The faults thrown here give only the reason, so whoever catches them has to add
 * the location. With no scene in the context, objects and templates are refused and no class is
 * found.
 */
#include "engine/scene/FieldCodec.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Quoted.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/SceneDiagnostics.h"

namespace wp {

ObjectRef ReferenceContext::Object(const std::string& path) const {
  return FindObjectPath(path, *this);
}

SpriteRef ReferenceContext::Sprite(const std::string& path) const {
  return assets->Sprite(path);
}

ClipRef ReferenceContext::Clip(const std::string& path) const {
  return assets->Clip(path);
}

std::shared_ptr<SettingsObject> ReferenceContext::Settings(const std::string& path,
                                                           const ClassInfo& expected) const {
  return assets->Settings(path, expected);
}

MaterialRef ReferenceContext::Material(const std::string& name) const {
  MaterialRef material = assets->FindMaterial(name);
  if (material == nullptr) throw FieldError("no material " + Quoted(name));
  return material;
}

TemplateRef ReferenceContext::Template(const std::string& name) const {
  if (scene == nullptr) throw FieldError("a settings file cannot refer to templates");
  const TemplateRef* found = assets->FindTemplate(name);
  // The library answers with a pointer, so a template that is missing can be told from one that is
  // there.
  if (found == nullptr) throw FieldError("no template " + Quoted(name));
  return *found;
}

const ClassInfo* ReferenceContext::Class(std::string_view name) const {
  if (scene == nullptr) return nullptr;
  return scene->runtime().classes().Find(name);
}

void ReferenceContext::ReportPart(const std::string& at, const std::string& fault) const {
  if (report_ == nullptr) {
    FieldReadContext::ReportPart(at, fault);
    return;
  }
  // The two locations are joined with nothing between them: the field's own place first, then the
  // part's place inside it.
  report_->Error(at_ + at, fault);
}

}  // namespace wp
