/*
 * Checks the table that maps layer names to numbers 0 to 31, and the bit masks built from it. The
 * first test reads the names present from the start; the second registers new ones and tries the
 * refusals. The calls are static, with no reset between tests, so the names added by the second
 * test take numbers the first one does not look at.
 */
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

TEST(LayerMaskTest, BuiltInAndGameLayersByName) {
    const std::pair<const char*, int> table[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2},
                                                 {"Water", 4},   {"UI", 5},            {"Ground", 8},
                                                 {"Wool", 9},    {"Vegetable", 12}};
    for (const auto& [name, layer] : table) {
        EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
        EXPECT_EQ(LayerMask::LayerToName(layer), name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Wool"}), (1 << 8) | (1 << 9));
    // An unknown name adds no bit: its -1 must not turn on other layers, so the mask stays 256.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Nowhere"}), 1 << 8);
    EXPECT_EQ(LayerMask::GetMask({}), 0);
}

TEST(LayerMaskTest, RegisterNamesOnlyFreeGameLayers) {
    EXPECT_TRUE(LayerMask::Register("Catcher", 20));
    EXPECT_TRUE(LayerMask::Register("Catcher", 20));  // again, the same: fine
    EXPECT_EQ(LayerMask::NameToLayer("Catcher"), 20);
    EXPECT_EQ(LayerMask::GetMask({"Catcher"}), 1 << 20);
    EXPECT_FALSE(LayerMask::Register("Catcher", 21));  // a name has one layer
    EXPECT_FALSE(LayerMask::Register("Other", 20));    // and a layer one name
    EXPECT_FALSE(LayerMask::Register("Other", 8));     // "Ground" stays
    EXPECT_FALSE(LayerMask::Register("Other", 3));     // built-in range
    EXPECT_FALSE(LayerMask::Register("Other", 32));
    EXPECT_FALSE(LayerMask::Register("", 22));
    EXPECT_EQ(LayerMask::LayerToName(8), "Ground");
    EXPECT_EQ(LayerMask::NameToLayer("Other"), -1);
    EXPECT_TRUE(LayerMask::Register("Top", 31));
    // Layer 31 is the sign bit of an int, so this mask is negative: compare masks with 0 by !=,
    // not by >.
    EXPECT_EQ(LayerMask::GetMask({"Top"}), static_cast<int>(0x80000000u));
}
