// Input fields: focus by tap, typing Chinese, the character limit and UTF-8 editing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiFixture.h"

namespace {

using engine::EditKey;

// Each test starts with a fresh field limited to four characters, and both listeners record what
// the field reports. Input goes through the event system and a frame, as a player's would, and not
// straight into the field.
class InputFieldTest : public skytest::UiFixture {
 protected:
  void SetUp() override {
    View(R"({"name": "Canvas", "components": [{"type": "UiRect"}, {"type": "Canvas"}], "children": [
      {"name": "Name", "components": [{"type": "UiRect", "sizeDelta": [300, 60]}, {"type": "Image"},
        {"type": "InputField", "characterLimit": 4, "textComponent": "Name/Text", "placeholder": "Name/Hint"}],
       "children": [{"name": "Text", "components": [{"type": "UiRect", "sizeDelta": [280, 50]},
                                                    {"type": "Text", "fontSize": 30, "color": "#000000"}]},
                    {"name": "Hint", "components": [{"type": "UiRect", "sizeDelta": [280, 50]},
                                                    {"type": "Text", "text": "请输入姓名", "fontSize": 30}]}]}]})");
    field_ = GetScene().Find("Canvas/Name")->GetComponent<engine::InputField>();
    field_->onValueChanged.AddListener([this](const std::string& s) { changes_.push_back(s); });
    field_->onEndEdit.AddListener([this](const std::string& s) { ended_.push_back(s); });
    Step();
  }
  // Injected text is handled during the frame, so the step must follow before a test looks at the
  // result. Key works the same way.
  void Type(const std::string& text) {
    events_->InjectText(text);
    Step();
  }
  void Key(EditKey key) {
    events_->InjectEditKey(key);
    Step();
  }

  // Points at a component that belongs to the scene.
  engine::InputField* field_ = nullptr;
  std::vector<std::string> changes_, ended_;
};

// The limit counts characters, not bytes: "张三丰a" is four characters but ten bytes in UTF-8. Each
// accepted input reports one change with the whole text, and the input typed before the field had
// focus reports none.
TEST_F(InputFieldTest, TypingNeedsFocusAndStopsAtTheCharacterLimit) {
  Type("张");
  EXPECT_EQ(field_->GetText(), "");
  Tap({360, 640});
  EXPECT_TRUE(field_->IsFocused());
  EXPECT_TRUE(events_->WantsTextInput());
  Type("张三");
  Type("丰abc");  // only two more characters fit
  EXPECT_EQ(field_->GetText(), "张三丰a");
  EXPECT_THAT(changes_, ::testing::ElementsAre("张三", "张三丰a"));
  EXPECT_EQ(GetScene().Find("Canvas/Name/Text")->GetComponent<engine::Text>()->GetText(), "张三丰a");
  EXPECT_FALSE(GetScene().Find("Canvas/Name/Hint")->GetComponent<engine::Text>()->Enabled());
  // Text set in code obeys the limit too.
  field_->SetText("一二三四五六");
  EXPECT_EQ(field_->GetText(), "一二三四");
}

// The caret counts characters. It stands at 2 after "张三", at 1 after Left, at 2 once 李 is in, and
// at 1 after Backspace; Home and Delete then remove 张.
TEST_F(InputFieldTest, EditingMovesByWholeCharacters) {
  Tap({360, 640});
  Type("张三");
  Key(EditKey::Left);
  EXPECT_EQ(field_->CaretPosition(), 1);
  Type("李");
  EXPECT_EQ(field_->GetText(), "张李三");
  Key(EditKey::Backspace);
  EXPECT_EQ(field_->GetText(), "张三");
  Key(EditKey::Home);
  Key(EditKey::Delete);
  EXPECT_EQ(field_->GetText(), "三");
  Key(EditKey::End);
  Key(EditKey::Backspace);
  Key(EditKey::Backspace);  // nothing left to delete
  EXPECT_EQ(field_->GetText(), "");
  EXPECT_EQ(field_->CaretPosition(), 0);
}

TEST_F(InputFieldTest, ReturnOrATapElsewhereEndsTheEdit) {
  Tap({360, 640});
  Type("王");
  Key(EditKey::Return);
  EXPECT_FALSE(field_->IsFocused());
  EXPECT_FALSE(events_->WantsTextInput());
  EXPECT_THAT(ended_, ::testing::ElementsAre("王"));
  // Focusing the field again keeps its text and puts new input after it, so the second edit ends
  // with "王五".
  Tap({360, 640});
  Type("五");
  Tap({50, 50});
  EXPECT_FALSE(field_->IsFocused());
  EXPECT_THAT(ended_, ::testing::ElementsAre("王", "王五"));
  // A field that is not interactable does not take focus.
  field_->SetInteractable(false);
  Tap({360, 640});
  Type("x");
  EXPECT_EQ(field_->GetText(), "王五");
}

TEST_F(InputFieldTest, ContentTypesFilterTypedText) {
  // Raised from 4 so that the limit plays no part and the filter alone decides. The letter and the
  // point are dropped one by one while the digits around them stay, which turns "12a3.4" into
  // "1234".
  field_->characterLimit = 18;
  field_->contentType = engine::InputField::ContentType::IntegerNumber;
  Tap({360, 640});
  Type("12a3.4");
  EXPECT_EQ(field_->GetText(), "1234");
}

}  // namespace
