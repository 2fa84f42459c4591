#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips `isOn`, shows `graphic` (the check mark) while on and tells
// `onValueChanged`. In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
  SKY_COMPONENT(Toggle)

 public:
  Signal<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* Group() const;
  void SetGroup(ToggleGroup* group);
  Graphic* CheckGraphic() const;
  void SetGraphic(Graphic* graphic);

  void OnPointerClick(PointerEventData& data) override;
  void Bind(Fields& f) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
  ToggleGroup* registered_ = nullptr;
};

}  // namespace engine
