#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

// A one-line text box. Pressing it focuses it: the window turns the platform's text input on (which
// also delivers Chinese from the input method), typed text goes in at the caret, Backspace, Delete,
// the arrows, Home and End edit, Return ends the edit. `characterLimit` counts characters (not bytes);
// 0 means none. The text shows in `textComponent`; `placeholder` shows while it is empty.
class InputField : public Selectable, public ITextInputHandler {
  SKY_COMPONENT(InputField)

 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // The caret, in characters from the start.
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int position);
  Text* TextComponent() const;
  Graphic* Placeholder() const;

  void OnSelect(PointerEventData* data) override;
  void OnDeselect(PointerEventData* data) override;
  void OnTextInput(const std::string& utf8) override;
  void OnEditKey(EditKey key) override;
  void Bind(Fields& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Keeps the characters the content type allows, up to the limit.
  std::string Filter(const std::string& text, size_t room) const;
  void Apply(std::string text, bool notify);
  void Refresh();

  std::string text_;
  int caret_ = 0;
  bool focused_ = false;
  double blinkStart_ = 0;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
};

NLOHMANN_JSON_SERIALIZE_ENUM(InputField::ContentType, {{InputField::ContentType::Standard, "Standard"},
                                                       {InputField::ContentType::IntegerNumber, "IntegerNumber"},
                                                       {InputField::ContentType::DecimalNumber, "DecimalNumber"},
                                                       {InputField::ContentType::Alphanumeric, "Alphanumeric"}})

}  // namespace engine
