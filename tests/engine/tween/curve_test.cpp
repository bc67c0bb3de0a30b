/*
 * Tests Curve, which is either a named ease or a list of keys, both read from YAML. Most cases go
 * through Read, so parsing is exercised along with evaluation. They check the end points, the
 * values between, the way back to YAML, and the messages for broken input.
 */
#include "engine/tween/curve.h"

#include "engine/assets/fields.h"
#include "support/matchers.h"

namespace toyshelf {
namespace {

// The text is put under a key of its own because error messages name both the key and the line.
Curve Read(const std::string& yaml) {
  return ReadValue<Curve>(Data::FromYaml("curve: " + yaml, "curve.yaml").items.at(0));
}

TEST(Curve, EveryEaseRunsFromZeroToOne) {
  // Stops at the first empty name, so the array of names may have unused slots at its end.
  for (size_t i = 0; i < kEnumNames<Ease>.size() && !kEnumNames<Ease>[i].empty(); ++i) {
    const Curve curve = Read(std::string(kEnumNames<Ease>[i]));
    SCOPED_TRACE(kEnumNames<Ease>[i]);
    EXPECT_EQ(curve.Evaluate(0), 0);
    EXPECT_EQ(curve.Evaluate(1), 1);
    // Continuous at both ends.
    EXPECT_NEAR(curve.Evaluate(0.001f), 0, 0.02f);
    EXPECT_NEAR(curve.Evaluate(0.999f), 1, 0.02f);
    // Outside 0 to 1 the curve holds its end values.
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 1);
  }
  EXPECT_NEAR(Curve(Ease::InQuad).Evaluate(0.5f), 0.25f, 1e-6f);
  EXPECT_NEAR(Curve(Ease::OutQuad).Evaluate(0.5f), 0.75f, 1e-6f);
  // By the usual formulas InQuad gives 0.5 squared = 0.25, OutQuad 1 - 0.25 = 0.75, and InOutCubic
  // 4 times 0.25 cubed = 0.0625. OutBack is meant to go past 1 on its way.
  EXPECT_NEAR(Curve(Ease::InOutCubic).Evaluate(0.25f), 0.0625f, 1e-6f);
  EXPECT_GT(Curve(Ease::OutBack).Evaluate(0.7f), 1);
}

TEST(Curve, GoesThroughItsKeysWithoutOvershooting) {
  const Curve curve = Read("[[0, 1], [0.5, 1.2], [1, 0]]");
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.2f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(3), 0);
  // A smooth curve can easily bulge above the middle key; this one must stay between the lowest
  // and highest key, give or take rounding.
  for (float t = 0; t <= 1; t += 0.01f) {
    EXPECT_LE(curve.Evaluate(t), 1.2f + 1e-5f);
    EXPECT_GE(curve.Evaluate(t), -1e-5f);
  }
  // A single key makes a constant, whatever its time.
  EXPECT_FLOAT_EQ(Read("[[0.3, 4]]").Evaluate(0.9f), 4);
}

TEST(Curve, WritesWhatItReads) {
  for (const char* yaml : {"OutBounce", "[[0, 1], [0.5, 1.2], [1, 0]]"}) {
    const Data written = Read(yaml).ToData();
    const Data reread = Data::FromYaml(written.ToYaml(), "written.yaml");
    // Compared in written form after a full round: curve to data, to YAML text, back to a curve
    // and to data again.
    EXPECT_EQ(written.ToJson(), ReadValue<Curve>(reread).ToData().ToJson());
  }
}

TEST(Curve, ABrokenOneNamesItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"Wobbly", "curve.yaml:1: curve: expected one of Linear"},
      {"\n  - [0, 1]\n  - [0, 2]", "curve.yaml:3: curve: the keys' times must rise"},
      {"[[0, 1], [1]]", "curve.yaml:1: curve: expected 2 numbers"},
      {"[]", "curve.yaml:1: curve: expected at least one key"},
  };
  for (const auto& [yaml, message] : cases) {
    try {
      Read(yaml);
      ADD_FAILURE() << yaml << " was read";
    } catch (const AssetError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith(message));
    }
  }
}

}  // namespace
}  // namespace toyshelf
