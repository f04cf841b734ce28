// Stand-in until the scene reader lands.
#include "engine/scene/FieldCodec.h"

#include "engine/core/NumberText.h"

namespace wp {

void ReadField(const FieldInfo&, Reflected&, const nlohmann::json&, const ReferenceContext&) {
  throw FieldError("not available yet");
}
nlohmann::json WriteField(const FieldInfo&, Reflected&) {
  return nullptr;
}
nlohmann::json FloatJson(float value) {
  return std::stod(FormatFloat(value));
}
bool IsReferenceField(FieldType) {
  return false;
}

}  // namespace wp
