#include "Assets/Scripts/AR_Camera.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Renderer.h"

namespace game {

const wp::ClassInfo& AR_Camera::StaticClass() {
  static const wp::ClassInfo info =
      wp::ClassBuilder<AR_Camera>("AR_Camera").Field("img", &AR_Camera::img).Build();
  return info;
}

void AR_Camera::Start() {
  webCam = &runtime().OpenCamera();
  // The own copy, so that other renderers of the same material keep their look.
  wp::Material& material = img->GetComponent<wp::Renderer>()->material();
  material.mainTexture = webCam->texture();
}

void AR_Camera::Update() {
  runtime().RunCamera(*webCam, img->activeInHierarchy());
}

}  // namespace game
