/*
 * Checks how a type's name is shortened, and that a component reports that same short name for
 * itself. The cut takes off the qualifiers before the outermost name, enclosing classes as well as
 * namespaces, and leaves what stands inside template arguments alone. A component that overrides
 * TypeName is shown by its own wording instead.
 */
#include "engine/log/TypeNames.h"
#include "engine/scene/Component.h"

#include <gtest/gtest.h>

#include <string>

// One rule for a short type name, whether the type is known when compiling (the service registry,
// the bus) or only at run time (a component's diagnostics).
namespace Orchard {
class Picker : public Component {};
struct Crate {
    class Lid : public Component {};
};
template <class T>
class Basket : public Component {};
class Renamed : public Component {
public:
    std::string TypeName() const override { return "ShownName"; }
};
}  // namespace Orchard

namespace {
class Local : public Component {};
}  // namespace

TEST(TypeNamesTest, ANameLosesItsNamespacesButTemplateArgumentsKeepTheirs) {
    EXPECT_EQ(StripNamespaces("EventAggregation::SimpleEvent"), "SimpleEvent");
    EXPECT_EQ(StripNamespaces("Plain"), "Plain");
    // The parentheses here belong to the qualifier, so a cut that stopped at the first bracket
    // would leave the name whole.
    EXPECT_EQ(StripNamespaces("(anonymous namespace)::Local"), "Local");
    EXPECT_EQ(StripNamespaces("Orchard::Basket<Orchard::Picker>"), "Basket<Orchard::Picker>");
    EXPECT_EQ(StripNamespaces("std::function<void (Orchard::Crate::Lid)>"), "function<void (Orchard::Crate::Lid)>");
}

TEST(TypeNamesTest, AComponentIsNamedByItsOwnClassUnlessItSaysOtherwise) {
    EXPECT_EQ(Orchard::Picker{}.TypeName(), "Picker");
    EXPECT_EQ(Orchard::Crate::Lid{}.TypeName(), "Lid");
    EXPECT_EQ(Local{}.TypeName(), "Local");
    EXPECT_EQ(Orchard::Basket<Orchard::Picker>{}.TypeName(), "Basket<Orchard::Picker>");
    EXPECT_EQ(Orchard::Renamed{}.TypeName(), "ShownName");
}

TEST(TypeNamesTest, ARunTimeNameIsTheCompileTimeOne) {
    const Orchard::Picker picker;
    const Component& asComponent = picker;
    // typeid on a reference to a polymorphic class gives the object's own type, so this sees
    // Picker, not Component.
    EXPECT_EQ(ShortTypeName(typeid(asComponent)), ShortTypeName<Orchard::Picker>());
    EXPECT_EQ(asComponent.TypeName(), ShortTypeName<Orchard::Picker>());
}
