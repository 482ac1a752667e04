#include "TableCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TableCaseTest, ATextBecomesANameOfLettersDigitsAndSingleUnderscores) {
    EXPECT_EQ(CaseName("sphere radius"), "sphere_radius");
    EXPECT_EQ(CaseName("its layer masked out: the trigger next"), "its_layer_masked_out_the_trigger_next");
    EXPECT_EQ(CaseName("read-only folder"), "read_only_folder");
    EXPECT_EQ(CaseName("  a, b.  "), "a_b");
    EXPECT_EQ(CaseName("x2"), "x2");
}

// The test list is what `ctest -N` shows. A table without case names lists as /0, /1, ... and a
// case struct gtest cannot print lists as its bytes, pointers included, which differ from build
// to build: every table goes through TableCase.h.
TEST(TableCaseTest, EveryParameterisedCaseHasAStableReadableName) {
    const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
    std::vector<std::string> unreadable;
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *all.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(j);
            if (test.value_param() == nullptr) {
                continue;
            }
            const std::string name = test.name();
            const std::string last = name.substr(name.rfind('/') + 1);
            const bool numbered = last.find_first_not_of("0123456789") == std::string::npos;
            const bool bytes = std::string(test.value_param()).find("-byte object") != std::string::npos;
            if (numbered || bytes) {
                unreadable.push_back(std::string(suite.name()) + "." + name);
            }
        }
    }
    EXPECT_TRUE(unreadable.empty()) << unreadable.size() << " unreadable, the first " << unreadable.front();
}
