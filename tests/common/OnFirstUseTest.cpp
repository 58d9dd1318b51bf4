/*
 * Checks that the holder puts off calling its maker until the object is reached, then keeps
 * handing out that same object.
 */
#include "common/OnFirstUse.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Made {
    explicit Made(int v) : value(v) {}
    int value;
};

TEST(OnFirstUse, MakesItsObjectOnceWhenFirstReachedAndKeepsIt)
{
    int makes = 0;
    // The value tells the runs apart: the first gives 10, a second would give 20.
    const common::OnFirstUse held([&makes] { return std::make_unique<Made>(++makes * 10); });
    EXPECT_FALSE(held.made());
    EXPECT_EQ(makes, 0);

    EXPECT_EQ(held->value, 10);
    EXPECT_TRUE(held.made());
    Made* first = held.get();
    (*held).value = 7;
    EXPECT_EQ(held.get(), first);
    EXPECT_EQ(held->value, 7);
    EXPECT_EQ(makes, 1);
}

TEST(OnFirstUse, AnAssignedHolderMakesWithItsNewMaker)
{
    common::OnFirstUse<Made> held;
    EXPECT_FALSE(held.made());
    held = common::OnFirstUse([] { return std::make_unique<Made>(3); });
    // Asked again because the assignment itself must not run the new maker.
    EXPECT_FALSE(held.made());
    EXPECT_EQ(held->value, 3);
}

} // namespace
