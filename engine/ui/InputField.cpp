/*
 * Edits a UTF-8 string as a list of whole characters, with the caret as an index into that list.
 * Typed text passes through Filter and is spliced in at the caret; key edits change the list
 * directly, and both then go through SetText into Apply, which trims, clamps the caret, redraws
 * and signals. Focus comes in through OnSelect or ActivateInputField and normally leaves through
 * DeactivateInputField, which raises onEndEdit. Refresh is the one place that pushes this state to
 * the text and placeholder components.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/render/Font.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

SKY_REGISTER_COMPONENT(InputField);

namespace {

// Gives one string per code point, so entry k is the k-th character whatever its byte length: "aé"
// is three bytes but two entries. Caret positions and the character limit count these entries.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const size_t begin = i;
    NextCodepoint(text, i);
    out.emplace_back(text.substr(begin, i - begin));
  }
  return out;
}

std::string Join(const std::vector<std::string>& chars) {
  std::string out;
  for (const auto& c : chars) out += c;
  return out;
}

}  // namespace

Text* InputField::TextComponent() const { return textComponent_.Get(); }
Graphic* InputField::Placeholder() const { return placeholder_.Get(); }

// `room` counts characters, not bytes. The content rules look at the field's present text as well
// as at what was kept so far: "-1.5.2" typed into an empty decimal field gives "-1.52".
std::string InputField::Filter(const std::string& text, size_t room) const {
  std::string out;
  size_t kept = 0;
  // Starts from the text already in the field, so a second dot is refused even when it arrives in
  // a later call.
  bool sawDot = std::find(text_.begin(), text_.end(), '.') != text_.end();
  for (const std::string& ch : Characters(text)) {
    if (kept >= room) break;
    // The unsigned cast matters: the character tests below are undefined for negative values,
    // which bytes above 0x7F would give where char is signed.
    const auto c = static_cast<unsigned char>(ch[0]);
    if (ch.size() == 1 && (c < 0x20 || c == 0x7F)) continue;  // control characters, new lines
    bool ok = true;
    switch (contentType) {
      case ContentType::IntegerNumber:
        // A minus passes only as the very first character of an empty field.
        ok = std::isdigit(c) || (c == '-' && out.empty() && text_.empty());
        break;
      case ContentType::DecimalNumber:
        ok = std::isdigit(c) || (c == '.' && !sawDot) || (c == '-' && out.empty() && text_.empty());
        sawDot = sawDot || c == '.';
        break;
      case ContentType::Alphanumeric:
        // The length test comes first, so multi-byte letters are refused whatever isalnum says of
        // their first byte.
        ok = ch.size() == 1 && std::isalnum(c);
        break;
      case ContentType::Standard:
        break;
    }
    if (!ok) continue;
    out += ch;
    ++kept;
  }
  return out;
}

// Only the length limit is enforced here; the content type is checked for typed text alone, in
// OnTextInput.
void InputField::Apply(std::string text, bool notify) {
  // A limit applies to text set in code too.
  std::vector<std::string> chars = Characters(text);
  if (characterLimit > 0 && chars.size() > static_cast<size_t>(characterLimit))
    chars.resize(static_cast<size_t>(characterLimit));
  text = Join(chars);
  // Compared before the move below, so setting the same text again redraws but raises no signal.
  const bool changed = text != text_;
  text_ = std::move(text);
  // Callers that edit at the caret move it before coming here; shorter text pulls it back to the
  // new end. The signal comes last, so listeners see the final text and caret.
  caret_ = std::clamp(caret_, 0, static_cast<int>(chars.size()));
  Refresh();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) { Apply(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::SetCaretPosition(int position) {
  caret_ = std::clamp(position, 0, static_cast<int>(Characters(text_).size()));
  blinkStart_ = Engine::Current().GetTime().RealTimeSinceStart();
  Refresh();
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  // Selecting goes first when an event system exists and another object is selected. The direct
  // path below serves a field that is already selected, or a scene with no event system.
  if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() != &GetObject()) {
    es->SetSelectedGameObject(&GetObject());
    return;  // selection comes back through OnSelect
  }
  focused_ = true;
  caret_ = static_cast<int>(Characters(text_).size());
  blinkStart_ = Engine::Current().GetTime().RealTimeSinceStart();
  Refresh();
}

void InputField::DeactivateInputField() {
  // Lets onEndEdit fire once per edit, though both Return and a deselection can lead here.
  if (!focused_) return;
  focused_ = false;
  Refresh();
  onEndEdit.Invoke(text_);
}

void InputField::OnSelect(PointerEventData* data) {
  Selectable::OnSelect(data);
  if (!IsInteractable()) return;
  focused_ = true;
  caret_ = static_cast<int>(Characters(text_).size());
  blinkStart_ = Engine::Current().GetTime().RealTimeSinceStart();
  Refresh();
}

void InputField::OnDeselect(PointerEventData* data) {
  Selectable::OnDeselect(data);
  DeactivateInputField();
}

void InputField::OnTextInput(const std::string& utf8) {
  if (!focused_ || !IsInteractable()) return;
  std::vector<std::string> chars = Characters(text_);
  // With a limit of 5 and "abc" in the field, room is 2. The max guards against text already
  // longer than the limit, where a negative difference would turn into a huge size_t.
  const size_t room =
      characterLimit > 0 ? static_cast<size_t>(std::max(0, characterLimit - static_cast<int>(chars.size()))) : SIZE_MAX;
  const std::vector<std::string> added = Characters(Filter(utf8, room));
  if (added.empty()) return;
  chars.insert(chars.begin() + caret_, added.begin(), added.end());
  // Moved before SetText, so that Apply clamps it against the longer text and listeners find it
  // after the inserted characters.
  caret_ += static_cast<int>(added.size());
  SetText(Join(chars));
  blinkStart_ = Engine::Current().GetTime().RealTimeSinceStart();
}

void InputField::OnEditKey(EditKey key) {
  if (!focused_) return;
  std::vector<std::string> chars = Characters(text_);
  const int count = static_cast<int>(chars.size());
  switch (key) {
    case EditKey::Backspace:
      if (caret_ > 0 && IsInteractable()) {
        // The caret sits between characters, so Backspace removes the entry before it: "abc" with
        // the caret at 2 loses "b", leaving "ac" and the caret at 1.
        chars.erase(chars.begin() + caret_ - 1);
        --caret_;
        SetText(Join(chars));
      }
      break;
    case EditKey::Delete:
      if (caret_ < count && IsInteractable()) {
        chars.erase(chars.begin() + caret_);
        SetText(Join(chars));
      }
      break;
    case EditKey::Left:
      // May ask for -1 or, for Right, one past the end; SetCaretPosition clamps both.
      SetCaretPosition(caret_ - 1);
      break;
    case EditKey::Right:
      SetCaretPosition(caret_ + 1);
      break;
    case EditKey::Home:
      SetCaretPosition(0);
      break;
    case EditKey::End:
      SetCaretPosition(count);
      break;
    case EditKey::Return:
      if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == &GetObject()) {
        es->SetSelectedGameObject(nullptr);  // ends the edit through OnDeselect
      } else {
        DeactivateInputField();
      }
      break;
  }
  // Restarts the blink, so the caret stays visible while keys are being pressed.
  blinkStart_ = Engine::Current().GetTime().RealTimeSinceStart();
}

void InputField::Refresh() {
  if (Text* text = textComponent_.Get()) {
    text->SetRichText(false);
    text->SetText(text_);
    const double t = Engine::Current().GetTime().RealTimeSinceStart() - blinkStart_;
    // Half-second phases counted from the last edit or caret move: 0.3 s is phase 0 and shows the
    // caret, 0.7 s is phase 1 and passes -1 to hide it.
    const bool caretOn = focused_ && static_cast<int64_t>(t / 0.5) % 2 == 0;
    text->SetCaret(caretOn ? caret_ : -1);
  }
  // Focus alone hides the placeholder, even while the text is still empty.
  if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty() && !focused_);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::OnDisable() {
  // Clears the flag directly, so disabling a focused field raises no onEndEdit, and a later
  // deselection finds nothing to end.
  focused_ = false;
  Refresh();
  Selectable::OnDisable();
}

void InputField::Update() {
  Selectable::Update();
  // The caret depends on the clock, so a focused field has to be refreshed each update even
  // without input.
  if (focused_) Refresh();
}

void InputField::Bind(Fields& f) {
  Selectable::Bind(f);
  f.Value("text", text_);
  f.Value("characterLimit", characterLimit);
  f.Value("contentType", contentType);
  f.Ref("textComponent", textComponent_);
  f.Ref("placeholder", placeholder_);
  f.Event("onValueChanged", onValueChanged);
  f.Event("onEndEdit", onEndEdit);
}

}  // namespace engine
