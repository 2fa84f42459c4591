// Transform hierarchy: world values through parents, reparenting, sibling order and paths.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;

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
  ExpectNear(child->GetTransform().Position(), {100, 70, 0});
  EXPECT_NEAR(child->GetTransform().Rotation(), 90.0f, 1e-5f);
  ExpectNear(child->GetTransform().LossyScale(), {2, 2, 1});
  ExpectNear(child->GetTransform().Up(), {-1, 0, 0});

  child->GetTransform().SetPosition({0, 0, 0});
  ExpectNear(child->GetTransform().Position(), {0, 0, 0});
  ExpectNear(parent->GetTransform().InverseTransformPoint({100, 70, 0}), {10, 0, 0});
  // Moving the parent moves the child (cached world values are refreshed).
  parent->GetTransform().SetLocalPosition({0, 0, 0});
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
  ExpectNear(item->GetTransform().Position(), {6, 6, 0});
  ExpectNear(item->GetTransform().LocalPosition(), {11, 6, 0});
  item->GetTransform().SetParent(&a->GetTransform(), false);
  ExpectNear(item->GetTransform().LocalPosition(), {11, 6, 0});
  item->GetTransform().SetParent(nullptr);
  EXPECT_EQ(item->GetTransform().Parent(), nullptr);
  ExpectNear(item->GetTransform().Position(), {16, 11, 0});
  // A cycle is refused.
  a->GetTransform().SetParent(&item->GetTransform());
  a->GetTransform().SetParent(nullptr);
  item->GetTransform().SetParent(&a->GetTransform());
  a->GetTransform().SetParent(&item->GetTransform());
  EXPECT_EQ(a->GetTransform().Parent(), nullptr);
  EXPECT_GE(log_.Count(engine::LogLevel::Error, "cannot become a child of itself"), 1);
}

TEST_F(TransformTest, SiblingOrderAndPaths) {
  auto* root = GetScene().CreateObject("Root");
  for (const char* n : {"a", "b", "c"}) GetScene().CreateObject(n, &root->GetTransform());
  auto& t = root->GetTransform();
  t.GetChild(2)->SetAsFirstSibling();
  EXPECT_EQ(t.GetChild(0)->GetObject().Name(), "c");
  EXPECT_EQ(t.Find("b")->GetSiblingIndex(), 2);
  GetScene().CreateObject("deep", t.Find("a"));
  EXPECT_NE(t.Find("a/deep"), nullptr);
  EXPECT_EQ(t.Find("a/none"), nullptr);
  EXPECT_EQ(GetScene().Find("Root/a/deep"), t.Find("a/deep") ? &t.Find("a/deep")->GetObject() : nullptr);
  t.Find("a")->GetObject().SetActive(false);
  EXPECT_EQ(root->GetComponentsInChildren<engine::Transform>().size(), 3u);
  EXPECT_EQ(root->GetComponentsInChildren<engine::Transform>(true).size(), 5u);
}

}  // namespace
