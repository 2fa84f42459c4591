// Scene and view files: references, bound calls, nested view files, cloning and bad input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Json;
using engine::SceneObject;
using skytest::Recorder;
using ::testing::ElementsAre;

// Builds scenes and views from JSON and checks how their paths, bound calls, nested files and
// errors are handled. Recorder components stand in the views: their fields receive the resolved
// references, and their methods add a line such as btn.Add(7) to a record shared by all of them.
// Recorder::Take hands over that record and empties it, so a test calls it once to drop earlier
// lines, invokes a signal and calls it again to see what ran. The fixture also empties it before
// and after each test.
class SceneFileTest : public skytest::EngineFixture {
 protected:
  void SetUp() override { Recorder::Take(); }
  void TearDown() override { Recorder::Take(); }
};

TEST_F(SceneFileTest, ReferencesAndBoundCallsResolveWithinTheFile) {
  // Paths in a view count from its root object, whichever object holds the field. The fields cover
  // a component reference, a list of objects, and calls with and without a fixed argument.
  const Json view = Json::parse(R"({
    "name": "Root",
    "components": [{"type": "Recorder", "label": "root", "peer": "Panel/Btn",
                    "list": ["Panel", null, ""],
                    "onPing": [{"target": "Panel/Btn", "method": "Add", "arg": 7},
                               {"target": "", "component": "Recorder", "method": "Say", "arg": "hi"},
                               {"target": "Panel/Btn", "method": "Ping"}],
                    "onValue": [{"target": "Panel/Btn", "method": "Add"}]}],
    "children": [{"name": "Panel", "position": [10, 20], "scale": 2,
                  "children": [{"name": "Btn", "components": [{"type": "Recorder", "label": "btn", "other": ""}]}]}]
  })");
  SceneObject* root = GetScene().InstantiateJson(view, "Prefabs/Test");
  ASSERT_NE(root, nullptr) << log_.Text();
  auto* r = root->GetComponent<Recorder>();
  auto* btn = root->GetTransform().Find("Panel/Btn")->GetObject().GetComponent<Recorder>();
  // The path names an object, but the field holds a Recorder, so the reference ends at the
  // Recorder on that object.
  EXPECT_EQ(r->peer.Get(), btn);
  ASSERT_EQ(r->list.size(), 3u);
  EXPECT_EQ(r->list[0].Get(), &root->GetTransform().Find("Panel")->GetObject());
  // A null entry stays in the list as an empty reference, which keeps the later entries at their
  // positions.
  EXPECT_FALSE(r->list[1]);
  EXPECT_EQ(r->list[2].Get(), root);
  // "" names the file's own root... for the root's file; Btn's "other" is relative to the same root.
  EXPECT_EQ(btn->other.Get(), root);
  const auto* panel = root->GetTransform().Find("Panel");
  // Two numbers give x and y and leave z at 0, while the single scale number applies to all three
  // axes.
  EXPECT_EQ(panel->LocalPosition(), (engine::Vector3{10, 20, 0}));
  // Btn has no position of its own, so it sits at its parent's, and the parent's scale of 2 has
  // nothing to multiply.
  EXPECT_EQ(btn->GetTransform().Position(), (engine::Vector3{10, 20, 0}));
  EXPECT_EQ(panel->LocalScale(), (engine::Vector3{2, 2, 2}));

  Recorder::Take();
  // The three bound calls run in the order they are listed in the view. The first passes its fixed
  // 7, though the signal itself carries no value.
  r->onPing.Invoke();
  r->onValue.Invoke(42);  // no static argument: the signal's own value is passed
  EXPECT_THAT(Recorder::Take(), ElementsAre("btn.Add(7)", "root.Say(hi)", "btn.Ping", "btn.Add(42)"));

  // A bound call whose target died is skipped.
  GetScene().Destroy(&btn->GetObject());
  // Drops anything recorded while Btn was being destroyed. Of the three calls bound to onPing, two
  // pointed at Btn, so only root.Say remains.
  Recorder::Take();
  r->onPing.Invoke();
  EXPECT_THAT(Recorder::Take(), ElementsAre("root.Say(hi)"));
}

TEST_F(SceneFileTest, SceneReferencesStartAtARootName) {
  // A scene has several roots, so the first name in a path picks one. Game refers to an object
  // listed after it, which means references can only be resolved once the objects of the whole
  // scene exist.
  const Json scene = Json::parse(R"({"objects": [
    {"name": "Game", "components": [{"type": "Recorder", "label": "game", "other": "Canvas/Home"}]},
    {"name": "Canvas", "children": [{"name": "Home"}]}
  ]})");
  ASSERT_TRUE(GetScene().LoadSceneJson(scene, "Scenes/Test")) << log_.Text();
  auto* game = GetScene().Find("Game")->GetComponent<Recorder>();
  EXPECT_EQ(game->other.Get(), GetScene().Find("Canvas/Home"));
}

TEST_F(SceneFileTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
  SceneObject* outside = GetScene().CreateObject("Outside");
  const Json view = Json::parse(R"({
    "name": "Item", "active": false,
    "components": [{"type": "Recorder", "label": "item", "peer": "Icon", "number": 5,
                    "onPing": [{"target": "Icon", "method": "Ping"}]}],
    "children": [{"name": "Icon", "components": [{"type": "Recorder", "label": "icon"}]}]
  })");
  SceneObject* original = GetScene().InstantiateJson(view, "Prefabs/Item");
  ASSERT_NE(original, nullptr);
  // Points at an object that is not part of the copied tree, so the clone must keep this reference
  // as it is, even though it is placed under that same object.
  original->GetComponent<Recorder>()->other = outside;

  SceneObject* clone = GetScene().Instantiate(*original, &outside->GetTransform());
  ASSERT_NE(clone, nullptr) << log_.Text();
  // The inactive state is copied along with the fields.
  EXPECT_FALSE(clone->ActiveSelf());
  auto* c = clone->GetComponent<Recorder>();
  EXPECT_EQ(c->number, 5);
  EXPECT_EQ(c->other.Get(), outside);
  // Icon was copied too, so the clone's peer must be the new Icon. Keeping the old one would let a
  // clone act on its original.
  EXPECT_EQ(c->peer.Get(), clone->GetTransform().Find("Icon")->GetObject().GetComponent<Recorder>());
  EXPECT_NE(c->peer.Get(), original->GetComponent<Recorder>()->peer.Get());
  EXPECT_EQ(clone->GetTransform().Parent(), &outside->GetTransform());

  // Labels are copied as well, so both icons would record the same text. Renaming the clone's
  // shows which of them the bound call reached.
  clone->GetComponent<Recorder>()->label = "clone";
  clone->GetTransform().Find("Icon")->GetObject().GetComponent<Recorder>()->label = "cloneIcon";
  Recorder::Take();
  c->onPing.Invoke();
  EXPECT_THAT(Recorder::Take(), ElementsAre("cloneIcon.Ping"));
}

TEST_F(SceneFileTest, NestedViewFilesResolveFromTheirOwnRoot) {
  skytest::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "Prefabs");
  std::ofstream(dir.Path() / "Prefabs" / "Cell.json")
      << R"({"name": "Cell", "components": [{"type": "Recorder", "label": "cell", "other": "Mark"}],
            "children": [{"name": "Mark"}]})";
  std::ofstream(dir.Path() / "Prefabs" / "Board.json")
      << R"({"name": "Board", "components": [{"type": "Recorder", "label": "board", "other": "B/Mark"}],
            "children": [{"template": "Prefabs/Cell", "name": "A", "position": [1, 0]},
                         {"template": "Prefabs/Cell", "name": "B", "active": false},
                         {"template": "Prefabs/Cell", "name": "C",
                          "components": [{"type": "Recorder", "label": "third", "other": "A"}]}]})";
  // Swaps the resource root for the temporary folder, so that Prefabs/Board and the Prefabs/Cell
  // it names are read from the files just written.
  Eng().GetResources() = engine::Resources(dir.Path());
  SceneObject* board = GetScene().Instantiate("Prefabs/Board");
  ASSERT_NE(board, nullptr) << log_.Text();
  auto* a = &board->GetTransform().Find("A")->GetObject();
  auto* b = &board->GetTransform().Find("B")->GetObject();
  // Cell's own path "Mark" counts from the root of that Cell, although the object is now called A
  // and sits inside Board.
  EXPECT_EQ(a->GetComponent<Recorder>()->other.Get(), &a->GetTransform().Find("Mark")->GetObject());
  // Board's path "B/Mark" uses the name given where the Cell is placed and reaches into the nested
  // view.
  EXPECT_EQ(board->GetComponent<Recorder>()->other.Get(), &b->GetTransform().Find("Mark")->GetObject());
  EXPECT_EQ(a->GetTransform().LocalPosition().x, 1.0f);
  // B is inactive and was still found by its path, both here and by Board's reference.
  EXPECT_FALSE(b->ActiveSelf());
  // Settings given on the naming node change the file's root; their paths start in the naming file.
  auto* c = board->GetTransform().Find("C")->GetObject().GetComponent<Recorder>();
  EXPECT_EQ(c->label, "third");
  // The override was written in Board, so "A" is looked up from Board's root; a Cell has no child
  // of that name.
  EXPECT_EQ(c->other.Get(), a);
  // The new label went to C alone. A was built from the same file and keeps the label written
  // there.
  EXPECT_EQ(a->GetComponent<Recorder>()->label, "cell");
}

// One broken view. The name doubles as the test's name suffix, where GoogleTest accepts only
// letters, digits and underscores.
struct BadFile {
  const char* name;
  const char* json;
  const char* expected;  // part of the error line
};

// Prints the case's short name in test output in place of the raw bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// Combines the scene fixture with a parameter, so each case starts with an emptied record.
class BadViewFileTest : public SceneFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadViewFileTest, FailsCleanlyNamingTheFileAndObject) {
  const BadFile& c = GetParam();
  // Puts one unrelated object in the scene, so the count must return to its earlier value and not
  // simply to zero.
  GetScene().CreateObject("Existing");
  const size_t before = GetScene().ObjectCount();
  // The last argument turns exceptions off: text that cannot be parsed gives a discarded value,
  // which the next line turns into a null result.
  Json node = Json::parse(c.json, nullptr, false);
  SceneObject* built = node.is_discarded() ? nullptr : GetScene().InstantiateJson(node, "Prefabs/Bad");
  EXPECT_EQ(built, nullptr);
  // Compared before Step, so the objects of the failed view must be gone by the time
  // InstantiateJson returns and not at some later frame.
  EXPECT_EQ(GetScene().ObjectCount(), before);
  // Gives callbacks that wait for the next frame a chance to run, so that the empty record below
  // means something.
  Step();
  EXPECT_THAT(Recorder::Take(), ::testing::IsEmpty()) << "no callback ran on a half-built view";
  if (!node.is_discarded()) {
    // The view's name and the reason may stand in one line or in two; each has to appear at least
    // once.
    EXPECT_GE(log_.Count(engine::LogLevel::Error, "Prefabs/Bad"), 1) << log_.Text();
    EXPECT_GE(log_.Count(engine::LogLevel::Error, c.expected), 1) << log_.Text();
  }
}

// Each text is valid JSON that breaks one rule of the view format. The last case also relies on
// Prefabs/TopBar loading from the normal resource root and having no Recorder on its root;
// otherwise a different error, or none, would appear. The lambda makes the case name the test's
// suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadViewFileTest,
    ::testing::Values(
        BadFile{"UnknownType", R"({"name": "Root", "components": [{"type": "NoSuchThing"}]})",
                "object 'Root': unknown component type 'NoSuchThing'"},
        BadFile{
            "MissingChild",
            R"({"name": "Root", "children": [{"name": "Kid", "components": [{"type": "Recorder", "peer": "Nope"}]}]})",
            "no object at path \"Nope\""},
        BadFile{"WrongValueType", R"({"name": "Root", "components": [{"type": "Recorder", "number": "many"}]})",
                "field 'number' of Recorder"},
        BadFile{"RefWithoutComponent", R"({"name": "Root", "components": [{"type": "Recorder", "peer": "Plain"}],
                                         "children": [{"name": "Plain"}]})",
                "no component of the field's type"},
        BadFile{"ChildrenNotArray", R"({"name": "Root", "children": {"name": "x"}})", "\"children\" must be an array"},
        BadFile{
            "UnknownMethod",
            R"({"name": "Root", "components": [{"type": "Recorder", "onPing": [{"target": "", "method": "Fly"}]}]})",
            "offers method 'Fly'"},
        BadFile{"ComponentWithoutType", R"({"name": "Root", "components": [{"label": "x"}]})", "needs a \"type\""},
        BadFile{"MissingTemplate", R"({"name": "Root", "children": [{"template": "Prefabs/Nowhere"}]})",
                "\"Prefabs/Nowhere\" is missing or malformed"},
        BadFile{"OverrideOfAbsentComponent",
                R"({"name": "Root", "children": [{"template": "Prefabs/TopBar",
                                                  "components": [{"type": "Recorder", "label": "x"}]}]})",
                "has no Recorder to override"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFileTest, MalformedOrMissingFilesAnswerNullWithOneLine) {
  skytest::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "Prefabs");
  // Present but unreadable, as opposed to Absent below, which has no file at all. Both answer
  // null, but each has its own message, logged once.
  std::ofstream(dir.Path() / "Prefabs" / "Broken.json") << "{ not json";
  Eng().GetResources() = engine::Resources(dir.Path());
  EXPECT_EQ(GetScene().Instantiate("Prefabs/Broken"), nullptr);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "Prefabs/Broken: malformed JSON"), 1);
  EXPECT_EQ(GetScene().Instantiate("Prefabs/Absent"), nullptr);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "resource not found: \"Prefabs/Absent\""), 1);
  // A scene load reports failure by returning false, since it has no single root object to hand
  // back.
  EXPECT_FALSE(GetScene().LoadScene("Scenes/Absent"));
}

TEST_F(SceneFileTest, FindSeesActiveObjectsByNameAndAnyObjectByPath) {
  const Json scene = Json::parse(R"({"objects": [
    {"name": "Ui", "children": [{"name": "Hidden", "active": false, "tag": "Dialog"},
                                {"name": "Shown", "tag": "Dialog"}]}
  ]})");
  ASSERT_TRUE(GetScene().LoadSceneJson(scene, "Scenes/Find"));
  // A bare name skips inactive objects; the same object is found on the next line because a path
  // with a slash does not.
  EXPECT_EQ(GetScene().Find("Hidden"), nullptr);
  ASSERT_NE(GetScene().Find("Ui/Hidden"), nullptr);
  EXPECT_EQ(GetScene().Find("Shown")->Name(), "Shown");
  // Both children carry the tag, but only the active one counts.
  EXPECT_EQ(GetScene().FindAllWithTag("Dialog").size(), 1u);
  EXPECT_EQ(GetScene().FindWithTag("Dialog"), GetScene().Find("Shown"));
  // Sibling positions start at 0 and include inactive objects: Hidden is 0, so Shown is 1.
  EXPECT_EQ(GetScene().Find("Ui/Shown")->GetTransform().GetSiblingIndex(), 1);
}

}  // namespace
