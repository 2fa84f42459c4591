// Transform hierarchy: world values through parents, reparenting, sibling order and paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;

// The tests build small object trees and compare local and world values with results worked out by
// hand, to within 1e-4 per axis here because rotation brings rounding. They cover composing values
// through a parent, changing parents with and without keeping the world position, child order and
// path lookup, and replacing a transform by a UI rect. World values are often read before an
// ancestor changes and again afterwards, so a stale cached value would show up as a mismatch.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public skytest::EngineFixture {};

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
  auto* parent = GetScene().CreateObject("P");
  auto* child = GetScene().CreateObject("C", &parent->GetTransform());
  parent->GetTransform().SetLocalPosition({100, 50, 0});
  parent->GetTransform().SetLocalScale({2, 2, 1});
  parent->GetTransform().SetLocalRotation(90);
  child->GetTransform().SetLocalPosition({10, 0, 0});
  // Scale comes first, then rotation, then the parent's position: (10, 0) becomes (20, 0), a
  // quarter turn makes it (0, 20), and adding (100, 50) gives (100, 70).
  ExpectNear(child->GetTransform().Position(), {100, 70, 0});
  EXPECT_NEAR(child->GetTransform().Rotation(), 90.0f, 1e-5f);
  ExpectNear(child->GetTransform().LossyScale(), {2, 2, 1});
  // A quarter turn counter-clockwise takes up, (0, 1), to (-1, 0).
  ExpectNear(child->GetTransform().Up(), {-1, 0, 0});

  // SetPosition takes a world position, so the child's local position becomes whatever lands on
  // the origin under this parent, here (-25, 50).
  child->GetTransform().SetPosition({0, 0, 0});
  ExpectNear(child->GetTransform().Position(), {0, 0, 0});
  // The same steps undone in reverse: (100, 70) less (100, 50) is (0, 20), turned back it is (20,
  // 0), and halved it is (10, 0).
  ExpectNear(parent->GetTransform().InverseTransformPoint({100, 70, 0}), {10, 0, 0});
  // Moving the parent moves the child (cached world values are refreshed).
  parent->GetTransform().SetLocalPosition({0, 0, 0});
  // The child sat at the world origin, so it shifts by the parent's own move of (-100, -50).
  ExpectNear(child->GetTransform().Position(), {-100, -50, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPosition) {
  auto* a = GetScene().CreateObject("A");
  auto* b = GetScene().CreateObject("B");
  auto* item = GetScene().CreateObject("Item", &a->GetTransform());
  a->GetTransform().SetLocalPosition({5, 5, 0});
  b->GetTransform().SetLocalPosition({-5, 0, 0});
  item->GetTransform().SetLocalPosition({1, 1, 0});

  item->GetTransform().SetParent(&b->GetTransform());
  // The world position stays at (5, 5) + (1, 1) = (6, 6), so the local one is recomputed against
  // B: 6 - (-5) = 11 and 6 - 0 = 6.
  ExpectNear(item->GetTransform().Position(), {6, 6, 0});
  ExpectNear(item->GetTransform().LocalPosition(), {11, 6, 0});
  // With false the local position is kept instead and the world position jumps to (5, 5) + (11, 6)
  // = (16, 11), which the move to the root below then preserves.
  item->GetTransform().SetParent(&a->GetTransform(), false);
  ExpectNear(item->GetTransform().LocalPosition(), {11, 6, 0});
  item->GetTransform().SetParent(nullptr);
  EXPECT_EQ(item->GetTransform().Parent(), nullptr);
  ExpectNear(item->GetTransform().Position(), {16, 11, 0});
  // A cycle is refused.
  a->GetTransform().SetParent(&item->GetTransform());
  // Item is a root at this point, so putting A under it was still legal. That is undone and Item
  // goes under A first, which makes the next request a real cycle.
  a->GetTransform().SetParent(nullptr);
  item->GetTransform().SetParent(&a->GetTransform());
  a->GetTransform().SetParent(&item->GetTransform());
  // A refused call leaves the old parent in place, here none, and logs an error.
  EXPECT_EQ(a->GetTransform().Parent(), nullptr);
  EXPECT_GE(log_.Count(engine::LogLevel::Error, "cannot become a child of itself"), 1);
}

TEST_F(TransformTest, SiblingOrderAndPaths) {
  auto* root = GetScene().CreateObject("Root");
  for (const char* n : {"a", "b", "c"}) GetScene().CreateObject(n, &root->GetTransform());
  auto& t = root->GetTransform();
  // The order goes from a, b, c to c, a, b, which puts b at index 2.
  t.GetChild(2)->SetAsFirstSibling();
  EXPECT_EQ(t.GetChild(0)->GetObject().Name(), "c");
  EXPECT_EQ(t.Find("b")->GetSiblingIndex(), 2);
  GetScene().CreateObject("deep", t.Find("a"));
  EXPECT_NE(t.Find("a/deep"), nullptr);
  EXPECT_EQ(t.Find("a/none"), nullptr);
  EXPECT_EQ(GetScene().Find("Root/a/deep"), t.Find("a/deep") ? &t.Find("a/deep")->GetObject() : nullptr);
  t.Find("a")->GetObject().SetActive(false);
  // The search includes the root itself and skips inactive branches: Root, c and b remain, while a
  // takes its child "deep" out with it. Passing true brings both back, for 5.
  EXPECT_EQ(root->GetComponentsInChildren<engine::Transform>().size(), 3u);
  EXPECT_EQ(root->GetComponentsInChildren<engine::Transform>(true).size(), 5u);
}

// Children leave and join a long list in every pattern the pools use (front, middle, end, back in
// again); the order, the indices, the paths and the world values stay those of a plain list.
TEST_F(TransformTest, ALongChildListKeepsItsOrderThroughRemovals) {
  auto* root = GetScene().CreateObject("Root");
  auto* other = GetScene().CreateObject("Other");
  auto& t = root->GetTransform();
  std::vector<std::string> expected;
  for (int i = 0; i < 200; ++i) {
    expected.push_back("n" + std::to_string(i));
    GetScene().CreateObject(expected.back(), &t);
  }
  const auto moveOut = [&](const std::string& name) {
    t.Find(name)->SetParent(&other->GetTransform());
    // Names are unique in this list, so erasing by value removes exactly one entry and keeps the
    // order of the others.
    std::erase(expected, name);
  };
  // This takes out n0, n3 up to n117, 40 children in all. With n199 gone as well, 159 stay.
  for (int i = 0; i < 120; i += 3) moveOut("n" + std::to_string(i));  // front and middle, most of them
  moveOut("n199");                                                    // the end
  // Moving the root after the removals checks that the remaining children, all at local x 0, still
  // follow it.
  t.SetLocalPosition({7, 0, 0});
  EXPECT_EQ(t.Find("n0"), nullptr);
  ASSERT_EQ(t.ChildCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < t.ChildCount(); ++i) {
    engine::Transform* child = t.GetChild(i);
    EXPECT_EQ(child->GetObject().Name(), expected[static_cast<size_t>(i)]);
    EXPECT_EQ(child->GetSiblingIndex(), i);
    EXPECT_NEAR(child->Position().x, 7.0f, 1e-5f);
  }
  // Back in at the end, at an index, and a child's transform replaced by a UI rect in place.
  other->GetTransform().Find("n3")->SetParent(&t);
  expected.push_back("n3");
  other->GetTransform().Find("n6")->SetParent(&t);
  // A new child joins at the end, and SetSiblingIndex then moves it to slot 1, pushing the later
  // ones back by one.
  t.Find("n6")->SetSiblingIndex(1);
  expected.insert(expected.begin() + 1, "n6");
  moveOut("n100");
  // The rect takes over the slot of the old transform, so the order must not change and n50 must
  // still be found by name.
  t.Find("n50")->GetObject().AddComponent<engine::UiRect>();
  std::vector<std::string> names;
  for (const engine::Transform* child : t.Children()) names.push_back(child->GetObject().Name());
  EXPECT_EQ(names, expected);
  EXPECT_EQ(t.Find("n50")->GetSiblingIndex(),
            static_cast<int>(std::find(expected.begin(), expected.end(), "n50") - expected.begin()));
  // No child is lost or counted twice: 41 left, two came back and n100 left, so 40 are here and
  // 160 under Root.
  EXPECT_EQ(other->GetTransform().ChildCount(), 200 - static_cast<int>(expected.size()));
}

// Any component other than a transform.
class Probe : public engine::Component {
  SKY_COMPONENT(Probe)
};

TEST_F(TransformTest, ComponentsReachTheRectThatReplacedTheirObjectsTransform) {
  auto* object = GetScene().CreateObject("O");
  // One probe is added before the rect replaces the transform and one after it, since the earlier
  // one must not keep pointing at the replaced transform.
  auto* before = object->AddComponent<Probe>();
  auto* rect = object->AddComponent<engine::UiRect>();
  auto* after = object->AddComponent<Probe>();
  EXPECT_EQ(&object->GetTransform(), rect);
  EXPECT_EQ(&before->GetTransform(), rect);
  EXPECT_EQ(&after->GetTransform(), rect);
  EXPECT_EQ(&rect->GetTransform(), rect);
}

TEST_F(TransformTest, PositionAndRotationTogetherMatchSettingThemApart) {
  struct Case {
    const char* name;
    Vector3 parentPosition;
    float parentRotation;
    Vector3 parentScale;
  };
  const Case cases[] = {
      {"scene root", {0, 0, 0}, 0, {1, 1, 1}},
      {"moved", {40, -30, 0}, 0, {1, 1, 1}},
      {"turned and scaled", {10, 20, 0}, 35, {2, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* parent = GetScene().CreateObject("P");
    parent->GetTransform().SetLocalPosition(c.parentPosition);
    parent->GetTransform().SetLocalRotation(c.parentRotation);
    parent->GetTransform().SetLocalScale(c.parentScale);
    // A and T start out identical under the same parent, so any difference at the end comes from
    // the way they were set.
    auto* apart = GetScene().CreateObject("A", &parent->GetTransform());
    auto* together = GetScene().CreateObject("T", &parent->GetTransform());
    auto* child = GetScene().CreateObject("C", &together->GetTransform());
    child->GetTransform().SetLocalPosition({3, 0, 0});
    // World values cached before the change must be refreshed after it.
    ExpectNear(child->GetTransform().Position(),
               together->GetTransform().Position() + together->GetTransform().TransformVector({3, 0, 0}));

    // These are world values, so the parent's position, rotation and uneven scale must all be
    // undone to get the local ones; the third case exercises all three.
    apart->GetTransform().SetPosition({7, 9, 0});
    apart->GetTransform().SetRotation(120);
    together->GetTransform().SetPositionAndRotation({7, 9, 0}, 120);
    ExpectNear(together->GetTransform().Position(), apart->GetTransform().Position());
    ExpectNear(together->GetTransform().LocalPosition(), apart->GetTransform().LocalPosition());
    EXPECT_NEAR(together->GetTransform().Rotation(), apart->GetTransform().Rotation(), 1e-4f);
    // The subtree follows.
    ExpectNear(child->GetTransform().Position(),
               together->GetTransform().Position() + together->GetTransform().TransformVector({3, 0, 0}));
  }
}

}  // namespace
