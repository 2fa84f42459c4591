// Pointer input through the same queue the window fills: clicks, rays, drags, buttons and bindings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/UiFixture.h"

// Writes every pointer event it receives as "name.Event", with details where they matter.
class PointerProbe : public engine::Behavior,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IDropHandler {
  SKY_COMPONENT(PointerProbe)

 public:
  // One journal serves all probes, so a test can check the order of events between objects. It
  // outlives a single test and has to be emptied through Take.
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  static std::vector<std::string> Take() {
    auto out = Journal();
    Journal().clear();
    return out;
  }
  // Set to false, the probe turns down drags but still takes presses, which lets a test place a
  // child that only clicks inside a draggable parent.
  bool drags = true;

  // With detail the entry shows the pointer id, the right button if used, and the object under the
  // pointer, as in "Target.Down(-2,right,over Target)". That object need not be the probe itself.
  // Over empty space the last part is left out, giving "A.Drag(0)".
  void Note(const char* what, const engine::PointerEventData& d, bool detail = false) {
    std::string line = Name() + "." + what;
    if (detail) {
      line += fmt::format("({}", d.pointerId);
      if (d.button == engine::PointerButton::Right) line += ",right";
      if (auto* under = d.pointerCurrentRaycast.gameObject.Get()) line += ",over " + under->Name();
      line += ")";
    }
    Journal().push_back(line);
  }
  void OnPointerEnter(engine::PointerEventData& d) override { Note("Enter", d); }
  void OnPointerExit(engine::PointerEventData& d) override { Note("Exit", d); }
  void OnPointerDown(engine::PointerEventData& d) override { Note("Down", d, true); }
  void OnPointerUp(engine::PointerEventData& d) override { Note("Up", d); }
  void OnPointerClick(engine::PointerEventData& d) override { Note("Click", d, true); }
  void OnBeginDrag(engine::PointerEventData& d) override { Note("BeginDrag", d, true); }
  void OnDrag(engine::PointerEventData& d) override { Note("Drag", d, true); }
  void OnEndDrag(engine::PointerEventData& d) override { Note("EndDrag", d, true); }
  void OnDrop(engine::PointerEventData& d) override { Note("Drop", d); }
  // Refusing the three drag kinds lets the event system look further up the hierarchy for a drag
  // handler. Drop is not among them, so a probe with drags off can still be dropped on.
  bool WantsEvent(engine::PointerEventKind kind) const override {
    using K = engine::PointerEventKind;
    return drags || (kind != K::BeginDrag && kind != K::Drag && kind != K::EndDrag);
  }
  // Bound from view files.
  void OnTriggered(const engine::PointerEventData& d) {
    // Coordinates are printed without decimals so that the expected strings do not depend on float
    // formatting.
    Journal().push_back(fmt::format("{}.Triggered({:.0f},{:.0f})", Name(), d.position.x, d.position.y));
  }
  // Makes the flag settable from a component's JSON and the method reachable by name, as the
  // onPointerClick binding in the event trigger test needs.
  void Bind(engine::Fields& f) override {
    f.Value("drags", drags);
    f.Method("OnTriggered", &PointerProbe::OnTriggered);
  }
};
SKY_REGISTER_COMPONENT(PointerProbe);

namespace {

using engine::PointerButton;
using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Anchors and pivot are all at the bottom left, so x and y place the lower left corner within the
// parent. Directly under the canvas these are screen pixels: Box("B", 200, 0, 100, 100) covers x
// 200 to 300 and y 0 to 100. The text in more goes in after the Image component and must begin
// with a comma; children is a list of objects without the brackets. An Image is always present, so
// a box stops rays unless told otherwise.
std::string Box(const char* name, float x, float y, float w, float h, const std::string& more = "",
                const std::string& children = "") {
  return fmt::format(
      R"({{"name": "{}", "components": [{{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
           "anchoredPosition": [{}, {}], "sizeDelta": [{}, {}]}}, {{"type": "Image"}}{}], "children": [{}]}})",
      name, x, y, w, h, more, children);
}

// The text in extra lands inside the Canvas component itself, so it has to begin with a comma and
// hold fields, not components. Plain concatenation is used here, so the braces are single, unlike
// in Box.
std::string Canvas(const std::string& children, const std::string& extra = "") {
  return R"({"name": "Canvas", "components": [{"type": "UiRect"}, {"type": "Canvas")" + extra + R"(}], "children": [)" +
         children + "]}";
}

// Begins with a comma because Box appends it to a component list that already has entries.
const std::string kProbe = R"(, {"type": "PointerProbe"})";

class PointerEventTest : public skytest::UiFixture {
 protected:
  void SetUp() override { PointerProbe::Take(); }
  // Reading also empties the journal, including the hover entries that are filtered out, so a
  // later Take will not find them.
  std::vector<std::string> Events() {
    std::vector<std::string> out;
    // Hover noise is checked on its own.
    for (auto& e : PointerProbe::Take()) {
      if (e.find(".Enter") == std::string::npos && e.find(".Exit") == std::string::npos) out.push_back(e);
    }
    return out;
  }
};

TEST_F(PointerEventTest, ClickNeedsDownAndUpOnTheSameObject) {
  View(Canvas(Box("A", 0, 0, 100, 100, kProbe) + "," + Box("B", 200, 0, 100, 100, kProbe)));
  events_->InjectPointerDown(0, {50, 50});
  // The release happens over B. The Up still goes to A, which owns the press, but neither object
  // gets a click.
  events_->InjectPointerUp(0, {250, 50});
  Step();
  EXPECT_THAT(Events(), ElementsAre("A.Down(0,over A)", "A.Up"));
  Tap({250, 50}, 0);
  EXPECT_THAT(Events(), ElementsAre("B.Down(0,over B)", "B.Up", "B.Click(0,over B)"));
}

TEST_F(PointerEventTest, RaysFindTheTopmostTargetAndPassThroughOthers) {
  // A null clicked means that no probe may receive anything, not even a press.
  struct Case {
    const char* what;
    std::string view;
    const char* clicked;
  };
  // Most views put a box of equal size over A, so the tap at (20, 20) hits both and the outcome
  // depends on the property under test alone. In the sorting case A's canvas comes first in the
  // scene but has order 30 against 15, so scene order by itself would pick B.
  const std::vector<Case> cases = {
      {"later sibling on top", Canvas(Box("A", 0, 0, 100, 100, kProbe) + "," + Box("B", 0, 0, 100, 100, kProbe)), "B"},
      {"ray target off passes through",
       Canvas(Box("A", 0, 0, 100, 100, kProbe) + "," +
              Box("Cover", 0, 0, 100, 100, R"(, {"type": "Text", "raycastTarget": false})")),
       "A"},
      {"an image without ray target off blocks",
       Canvas(Box("A", 0, 0, 100, 100, kProbe) + "," + Box("Cover", 0, 0, 100, 100)), nullptr},
      {"a group that does not block rays lets them through",
       Canvas(Box("A", 0, 0, 100, 100, kProbe) + "," +
              Box("Cover", 0, 0, 100, 100, R"(, {"type": "CanvasGroup", "blocksRaycasts": false})")),
       "A"},
      {"a higher sorting order wins over scene order",
       "[" + Canvas(Box("A", 0, 0, 100, 100, kProbe), R"(, "sortingOrder": 30)") + "," +
           Canvas(Box("B", 0, 0, 100, 100, kProbe), R"(, "sortingOrder": 15)") + "]",
       "A"},
      {"a child's click goes to the parent that handles it",
       Canvas(Box("A", 0, 0, 100, 100, kProbe, Box("Icon", 10, 10, 20, 20))), "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (engine::SceneObject* root : GetScene().RootObjects()) GetScene().Destroy(root);
    Step();
    std::string view = c.view;
    const engine::Json doc = engine::Json::parse(view);
    // The sorting case holds an array of two canvases. A single view is wrapped in an array, so
    // that both forms pass through the same loop.
    for (const engine::Json& node : doc.is_array() ? doc : engine::Json::array({doc})) {
      ASSERT_NE(GetScene().InstantiateJson(node, "Prefabs/Test"), nullptr) << log_.Text();
    }
    // The cover image of the pass-through case is made transparent to rays in code.
    if (std::string(c.what) == "ray target off passes through") {
      // Box gives Cover an Image as well as the Text from the view. Turning off the Text alone
      // would leave the Image catching the ray.
      GetScene().Find("Canvas/Cover")->GetComponent<engine::Image>()->raycastTarget = false;
    }
    PointerProbe::Take();
    Tap({20, 20}, 0);
    const auto events = Events();
    if (c.clicked) {
      // The text after "over" names what the ray hit, not who handled the click. In the child case
      // the entry is "A.Click(0,over Icon)".
      EXPECT_THAT(events, ::testing::Contains(
                              std::string(c.clicked) + ".Click(0,over " +
                              (std::string(c.what).find("child") != std::string::npos ? "Icon" : c.clicked) + ")"));
    } else {
      // The plain cover has no handler of its own, yet the press does not fall through to the
      // sibling beneath it.
      EXPECT_THAT(events, IsEmpty());
    }
  }
}

TEST_F(PointerEventTest, DragBeginsPastTheThresholdAndReportsWhatIsUnderThePointer) {
  View(Canvas(Box("Item", 0, 0, 100, 100, kProbe) + "," + Box("Bin", 300, 0, 100, 100, kProbe)));
  events_->InjectPointerDown(0, {50, 50});
  events_->InjectPointerMove(0, {55, 50});  // under the 10-pixel threshold
  Step();
  EXPECT_THAT(Events(), ElementsAre("Item.Down(0,over Item)"));
  // Distance is measured from the press at x 50, not from the last move: 62 - 50 = 12 passes the
  // threshold, though this step alone is just 7.
  events_->InjectPointerMove(0, {62, 50});
  events_->InjectPointerMove(0, {350, 50});
  events_->InjectPointerUp(0, {350, 50});
  Step();
  // The move that crosses the threshold yields both BeginDrag and the first Drag. On release the
  // order is Up, Drop on the target, then EndDrag, so a drop handler runs while the drag is still
  // open. No Click follows.
  EXPECT_THAT(Events(), ElementsAre("Item.BeginDrag(0,over Item)", "Item.Drag(0,over Item)", "Item.Drag(0,over Bin)",
                                    "Item.Up", "Bin.Drop", "Item.EndDrag(0,over Bin)"));
  // A small wobble stays a click.
  events_->InjectPointerDown(0, {50, 50});
  // The distance is the square root of 16 + 9, which is 5 pixels and so below the threshold.
  events_->InjectPointerMove(0, {54, 53});
  events_->InjectPointerUp(0, {54, 53});
  Step();
  EXPECT_THAT(Events(), ElementsAre("Item.Down(0,over Item)", "Item.Up", "Item.Click(0,over Item)"));
}

TEST_F(PointerEventTest, TwoPointersKeepTheirOwnDrags) {
  View(Canvas(Box("A", 0, 0, 100, 100, kProbe) + "," + Box("B", 300, 0, 100, 100, kProbe)));
  events_->InjectPointerDown(0, {50, 50});
  events_->InjectPointerDown(1, {350, 50});
  // Both pointers leave their boxes, which end at y 100, so the entries from here on carry no
  // "over" part.
  events_->InjectPointerMove(0, {50, 200});
  events_->InjectPointerMove(1, {350, 300});
  events_->InjectPointerUp(0, {50, 200});
  // Pointer 0 is already up at this point; the drag of pointer 1 has to continue regardless.
  events_->InjectPointerMove(1, {350, 400});
  events_->InjectPointerUp(1, {350, 400});
  Step();
  // All seven inputs are handled in a single frame, in the order they were queued. Moves are not
  // merged, since B gets a Drag for each of its two.
  EXPECT_THAT(Events(),
              ElementsAre("A.Down(0,over A)", "B.Down(1,over B)", "A.BeginDrag(0)", "A.Drag(0)", "B.BeginDrag(1)",
                          "B.Drag(1)", "A.Up", "A.EndDrag(0)", "B.Drag(1)", "B.Up", "B.EndDrag(1)"));
}

TEST_F(PointerEventTest, DragOfAnotherObjectCancelsThePress) {
  // The press lands on a child that only clicks; the drag belongs to the parent.
  View(Canvas(
      Box("List", 0, 0, 300, 300, kProbe, Box("Row", 0, 0, 300, 50, R"(, {"type": "PointerProbe", "drags": false})"))));
  // The point (20, 20) lies on Row, which covers y 0 to 50. The move to y 120 leaves Row but stays
  // within List.
  events_->InjectPointerDown(0, {20, 20});
  events_->InjectPointerMove(0, {20, 120});
  events_->InjectPointerUp(0, {20, 120});
  Step();
  // Row gets its Up as soon as List begins to drag, which closes the press without a click; the
  // real release sends it no second one. List also receives the Drop, because it is itself under
  // the pointer at the end.
  EXPECT_THAT(Events(), ElementsAre("Row.Down(0,over Row)", "List.BeginDrag(0,over List)", "Row.Up",
                                    "List.Drag(0,over List)", "List.Drop", "List.EndDrag(0,over List)"));
}

TEST_F(PointerEventTest, HoverEntersAndExitsAlongTheHierarchy) {
  View(Canvas(Box("Panel", 0, 0, 300, 300, kProbe, Box("Btn", 0, 0, 100, 100, kProbe))));
  // The three points lie on Btn, on Panel beside Btn, and outside both.
  events_->InjectPointerMove(-1, {50, 50});
  events_->InjectPointerMove(-1, {200, 200});
  events_->InjectPointerMove(-1, {600, 600});
  Step();
  // Entering goes from parent to child and leaving from child to parent. Moving from Btn to bare
  // Panel gives just Btn.Exit, because Panel was already entered as the ancestor of Btn and
  // remains so.
  EXPECT_THAT(PointerProbe::Take(), ElementsAre("Panel.Enter", "Btn.Enter", "Btn.Exit", "Panel.Exit"));
  // A finger enters on its press and leaves on its release.
  Tap({50, 50}, 3);
  EXPECT_THAT(PointerProbe::Take(), ElementsAre("Panel.Enter", "Btn.Enter", "Btn.Down(3,over Btn)", "Btn.Up",
                                                "Btn.Click(3,over Btn)", "Btn.Exit", "Panel.Exit"));
}

TEST_F(PointerEventTest, ButtonsClickOnlyWhenInteractableAndWithTheLeftButton) {
  struct Case {
    const char* what;
    std::string more;
    PointerButton button;
    int clicks;
  };
  const std::vector<Case> cases = {
      {"left click", "", PointerButton::Left, 1},
      {"right click", "", PointerButton::Right, 0},
      {"disabled button", R"(, "interactable": false)", PointerButton::Left, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The views reuse the same names, so the previous canvas has to go before the new button is
    // looked up.
    for (engine::SceneObject* root : GetScene().RootObjects()) GetScene().Destroy(root);
    // The extra field is spliced in before the closing brace of the Button component, hence the
    // leading comma in the case table.
    View(Canvas(Box("Btn", 0, 0, 100, 100, R"(, {"type": "Button")" + c.more + "}")));
    int clicks = 0;
    GetScene().Find("Canvas/Btn")->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    // The pointer id goes with the button: -1 for the left one and -2 for the right one.
    Tap({50, 50}, c.button == PointerButton::Left ? -1 : -2, c.button);
    EXPECT_EQ(clicks, c.clicks);
  }
  // A transparency group that is not interactable turns the buttons below it off.
  for (engine::SceneObject* root : GetScene().RootObjects()) GetScene().Destroy(root);
  View(Canvas(Box("Panel", 0, 0, 300, 300, R"(, {"type": "CanvasGroup", "interactable": false})",
                  Box("Btn", 0, 0, 100, 100, R"(, {"type": "Button"})"))));
  auto* button = GetScene().Find("Canvas/Panel/Btn")->GetComponent<engine::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
  // The button's own interactable flag was never touched. The Disabled state comes from the group
  // above it, so the state has to take ancestors into account.
  EXPECT_EQ(button->CurrentSelectionState(), engine::Selectable::SelectionState::Disabled);
}

TEST_F(PointerEventTest, ButtonStatesTintTheTargetGraphic) {
  // A fade duration of 0 makes the pressed colour apply in full at once; with a fade, the colour
  // after a single frame would depend on the frame time.
  View(Canvas(
      Box("Btn", 0, 0, 100, 100, R"(, {"type": "Button", "colors": {"pressedColor": "#808080", "fadeDuration": 0}})")));
  auto* button = GetScene().Find("Canvas/Btn")->GetComponent<engine::Button>();
  auto* image = GetScene().Find("Canvas/Btn")->GetComponent<engine::Image>();
  events_->InjectPointerDown(0, {50, 50});
  Step();
  EXPECT_TRUE(button->IsPressed());
  EXPECT_TRUE(skytest::Near(image->GetTint(), engine::Color::FromBytes(128, 128, 128)));
  // Checks the rendered pixel as well as the tint value, so that a tint which is set but never
  // drawn would be noticed.
  EXPECT_TRUE(skytest::Near(Pixel(50, 50), engine::Color::FromBytes(128, 128, 128)));
  events_->InjectPointerUp(0, {50, 50});
  Step();
  EXPECT_FALSE(button->IsPressed());
  // Selection outlasts the press: the pointer is up, and the button is still the selected object.
  EXPECT_EQ(events_->CurrentSelectedGameObject(), &button->GetObject());
}

TEST_F(PointerEventTest, EventTriggersTakeFileBindingsAndRunTimeListeners) {
  View(Canvas(Box("Target", 0, 0, 100, 100,
                  R"(, {"type": "PointerProbe", "drags": false},
                      {"type": "EventTrigger", "onPointerClick": [{"target": "Target", "method": "OnTriggered"}]})")));
  auto& trigger = engine::EventTrigger::Get(*GetScene().Find("Canvas/Target"));
  std::vector<std::string> seen;
  // Run-time listeners work beside the binding from the view, and a single click has to reach
  // both.
  trigger.AddListener(engine::EventTriggerType::PointerClick, [&](const engine::PointerEventData& d) {
    seen.push_back(d.button == PointerButton::Right ? "right" : "left");
  });
  trigger.AddListener(engine::EventTriggerType::PointerDown,
                      [&](const engine::PointerEventData&) { seen.push_back("down"); });
  Tap({30, 40}, -2, PointerButton::Right);
  EXPECT_THAT(seen, ElementsAre("down", "right"));
  // The probe's own Click comes before the method bound in the view. Both are on the same object,
  // and the bound method receives the tap position (30, 40).
  EXPECT_THAT(Events(), ElementsAre("Target.Down(-2,right,over Target)", "Target.Up",
                                    "Target.Click(-2,right,over Target)", "Target.Triggered(30,40)"));
}

TEST_F(PointerEventTest, CameraCanvasesReportThePressCameraForWorldPoints) {
  View(R"({"name": "Cam", "position": [500, 300], "components": [{"type": "Camera", "orthographicSize": 320}]})");
  engine::SceneObject* canvas = View(Canvas(Box("Board", 0, 0, 720, 1280, kProbe)));
  auto* camera = GetScene().Find("Cam")->GetComponent<engine::Camera>();
  // The camera is assigned in code after the view is built, and before the press that should
  // report it.
  canvas->GetComponent<engine::Canvas>()->SetCamera(camera);
  events_->InjectPointerDown(0, {360, 640});
  Step();
  // No release has been injected, so pointer 0 is still held and its event data can be looked up
  // by id.
  const engine::PointerEventData* data = events_->Pointer(0);
  ASSERT_NE(data, nullptr);
  // The data keeps the camera of the canvas that was pressed, which a handler needs to turn later
  // screen points into world points.
  EXPECT_EQ(data->pressEventCamera.Get(), camera);
  auto* board = dynamic_cast<engine::UiRect*>(&GetScene().Find("Canvas/Board")->GetTransform());
  // Starts from the screen centre (360, 640) and moves along x alone, so y must come out as the
  // camera's own 300.
  auto world = board->ScreenPointToWorldPoint({360 + 72, 640}, data->pressEventCamera.Get());
  ASSERT_TRUE(world.has_value());
  // 1280 pixels show 640 world units: 72 pixels right of the centre is 36 units right of the camera.
  EXPECT_NEAR(world->x, 536.0f, 0.01f);
  EXPECT_NEAR(world->y, 300.0f, 0.01f);
}

}  // namespace
