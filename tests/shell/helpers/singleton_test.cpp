/*
 * Checks how singletons come to exist and how a small cache of loaded templates forgets. A
 * component singleton is taken from the scenes if one is there and made on demand otherwise, while
 * a settings asset is only loaded, so a class without a file gives nothing. The cache tests load
 * more paths than the cache holds and read back which ones stay, oldest first.
 */
#include "shell/helpers/singleton.h"

#include "shell/helpers/loader_helper.h"
#include "shell/helpers/scriptable_object_singleton.h"
#include "support/app_test.h"

namespace toyshelf {

/// A singleton of the tests' own.
class Keeper final : public Singleton<Keeper> {};
// Registration lets the scene text below make the component by name, as in `Keeper: {}`.
REGISTER_COMPONENT(Keeper);

/// A settings asset of the tests' own, in fixtures/ShelfRules.yaml.
class ShelfRules final : public ScriptableObjectSingleton<ShelfRules> {
 public:
  void Describe(Fields& fields) override { fields("rows", rows); }
  int rows = 0;
};

/// One that no file holds.
class MissingRules final : public ScriptableObjectSingleton<MissingRules> {};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SingletonTest : public AppTest {};

TEST_F(SingletonTest, MakesOneWhenTheScenesHaveNone) {
  const Ref<Keeper> made = Keeper::Instance();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->object->name, "Keeper(create automatics)");
  EXPECT_EQ(Keeper::Instance(), made);
  EXPECT_EQ(Scenes::ObjectCount(), 1);

  Destroy(made->object);
  // The destroyed one is let go over a frame; after it, asking again must make a new object and
  // not return the old reference.
  Step();
  const Ref<Keeper> next = Keeper::Instance();
  ASSERT_TRUE(next);
  EXPECT_NE(next, made);
}

TEST_F(SingletonTest, KeepsTheFirstEnabled) {
  const Ref<SceneObject> first = Spawn("{name: First, Keeper: {}}");
  Spawn("{name: Second, Keeper: {}}");
  EXPECT_EQ(Keeper::Instance()->object, first);
  // The second object stays in the scene; it merely does not become the instance.
  EXPECT_EQ(Scenes::ObjectCount(), 2);
}

TEST_F(SingletonTest, FindsOneInTheScenes) {
  // A disabled component has to be found as well, or a second one would be made beside it.
  const Ref<SceneObject> holder = Spawn("{name: Holder, Keeper: {enabled: false}}");
  EXPECT_EQ(Keeper::Instance()->object, holder);
}

TEST_F(SingletonTest, LoadsSettingsNamedAfterTheirClass) {
  ASSERT_TRUE(ShelfRules::Instance());
  EXPECT_EQ(ShelfRules::Instance()->rows, 3);
  EXPECT_EQ(ShelfRules::Instance(), ShelfRules::Instance());
  EXPECT_FALSE(MissingRules::Instance());
}

class LoaderHelperTest : public AppTest {};

TEST_F(LoaderHelperTest, HoldsAtMostItsCount) {
  LoaderHelper<SceneObject> cache(2);
  const Template<> a = cache.GetPrefab("cache/a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name, "Cached A");
  EXPECT_EQ(cache.GetPrefab("cache/a"), a);
  cache.GetPrefab("cache/b");
  cache.GetPrefab("cache/c");
  // The count is 2, so loading c drops a, and loading d below drops b.
  EXPECT_THAT(cache.CachedPaths(), ElementsAre("cache/b", "cache/c"));
  EXPECT_TRUE(cache.GetPrefab("cache/d"));
  EXPECT_THAT(cache.CachedPaths(), ElementsAre("cache/c", "cache/d"));
}

TEST_F(LoaderHelperTest, CachesAMissingTemplateAsAbsent) {
  LoaderHelper<SceneObject> cache(2);
  EXPECT_FALSE(cache.GetPrefab("cache/none"));
  // The failed path takes a slot like a loaded one.
  EXPECT_THAT(cache.CachedPaths(), ElementsAre("cache/none"));
  cache.ClearLoadedPrefabs();
  EXPECT_THAT(cache.CachedPaths(), IsEmpty());
}

}  // namespace
}  // namespace toyshelf
