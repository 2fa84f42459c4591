// Resource loading, safe paths from table text, clearing a container, and the coroutine host.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/framework/resource/CoroutineHelper.h"
#include "game/framework/resource/HierarchyExtensions.h"
#include "game/framework/resource/InstanceManage.h"
#include "game/framework/resource/ResourceManage.h"
#include "game/framework/resource/StaticResourceManager.h"
#include "tests/support/GameFixture.h"

namespace {

class ResourceHelpersTest : public skytest::GameFixture {};

TEST_F(ResourceHelpersTest, LoadsViewTemplatesAndTextAssets) {
  WriteResource("Prefabs/Dialogs/ShopDlg.json", R"({"name": "ShopDlg"})");
  // The three escaped bytes are the UTF-8 byte-order mark. A hex escape takes in every hex digit
  // that follows, and it ends here only because "n" is not one; a header starting with a to f
  // would need a split literal.
  WriteResource("CSV/abtest.csv", "\xEF\xBB\xBFname,key\n");
  // The name is given without its extension, although the file written above ends in .json.
  auto view = ResourceManage::Load<engine::Json>("Prefabs/Dialogs/ShopDlg");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ((*view)["name"], "ShopDlg");
  auto text = ResourceManage::Load<std::string>("CSV/abtest");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(*text, "name,key\n");  // without the byte-order mark
  EXPECT_EQ(ResourceManage::Load<std::string>("JSON/Missing"), nullptr);
  // A path that climbs out of the resource folder gives null, the same answer as a missing file.
  EXPECT_EQ(ResourceManage::Load<engine::Json>("../outside"), nullptr);
}

struct NameCase {
  const char* name;
  bool accepted;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class TablePathTest : public ResourceHelpersTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(TablePathTest, NamesFromTablesStayInTheirFolder) {
  // The result is empty when the name is refused; otherwise it is the folder followed by the
  // unchanged name.
  auto path = ResourceManage::TablePath("Altas/Ships/", GetParam().name);
  EXPECT_EQ(path.has_value(), GetParam().accepted) << GetParam().name;
  if (GetParam().accepted) {
    EXPECT_EQ(*path, std::string("Altas/Ships/") + GetParam().name);
  } else {
    EXPECT_TRUE(log_.Contains("refused the resource name")) << GetParam().name;
  }
}

// A subfolder is accepted. Refused are an empty name, a leading slash, a drive prefix, a backslash
// and any ".." part shown here, even in "a/../b", which would resolve to a place inside the
// folder.
INSTANTIATE_TEST_SUITE_P(Names, TablePathTest,
                         ::testing::Values(NameCase{"Ship10001", true}, NameCase{"big/Ship10050", true},
                                           NameCase{"", false}, NameCase{"../../secret", false},
                                           NameCase{"a/../b", false}, NameCase{"/etc/passwd", false},
                                           NameCase{"C:/x", false}, NameCase{"a\\b", false}));

TEST_F(ResourceHelpersTest, DestroyChildClearsEveryChild) {
  auto* list = GetScene().CreateObject("List");
  HierarchyExtensions::DestroyChild(list->GetTransform());  // nothing to do
  std::vector<engine::SceneObject*> rows;
  for (const char* name : {"Row0", "Row1", "Row2"})
    rows.push_back(GetScene().CreateObject(name, &list->GetTransform()));
  // One row gets a child of its own, so the container being cleared is more than one level deep.
  GetScene().CreateObject("Cell", &rows[1]->GetTransform());
  HierarchyExtensions::DestroyChild(list->GetTransform());
  for (auto* row : rows) EXPECT_FALSE(row->IsAlive());
  EXPECT_TRUE(list->IsAlive());
  // The count is already zero without a Step in between, so a list can be refilled straight after
  // clearing.
  EXPECT_EQ(list->GetTransform().ChildCount(), 0);
}

TEST_F(ResourceHelpersTest, TheCoroutineHostIsPublishedWhenInstanceManageStarts) {
  auto* host = GetScene().CreateObject("Coroutines")->AddComponent<CoroutineHelper>();
  auto* manage = GetScene().CreateObject("Instances")->AddComponent<InstanceManage>();
  // The field must be set before the Step below, because starting InstanceManage is what publishes
  // the host it refers to. Adding the components alone leaves Instance() null.
  manage->CoroutineHelper = host;
  EXPECT_EQ(CoroutineHelper::Instance(), nullptr);  // empty before the start
  Step();
  EXPECT_EQ(CoroutineHelper::Instance(), host);
}

TEST_F(ResourceHelpersTest, TheSharedGreyMaterialComesFromTheScene) {
  // The material is given by name in the scene text and resolved during the load; no Step is
  // needed before Instance() is available. The log is printed if loading fails.
  ASSERT_TRUE(GetScene().LoadSceneJson(engine::Json::parse(R"({"objects": [{"name": "StaticResourceManager",
      "components": [{"type": "StaticResourceManager", "uiGrayMaterial": "Grey"}]}]})"),
                                       "Scenes/Test"))
      << log_.Text();
  ASSERT_NE(StaticResourceManager::Instance(), nullptr);
  ASSERT_NE(StaticResourceManager::Instance()->uiGrayMaterial, nullptr);
  EXPECT_TRUE(StaticResourceManager::Instance()->uiGrayMaterial->grey);
}

}  // namespace
