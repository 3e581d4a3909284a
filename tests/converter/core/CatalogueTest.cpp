/*
 * Builds small catalogues of groups and units in memory and checks their defaults, exact-name
 * lookup, refusal of duplicate names, and name listings. The later tests change a group's unit
 * list by renaming, moving, taking out and appending, then confirm that lookup still gives the
 * earliest unit of a name in list order. FirstByScan supplies that expected answer independently
 * by walking the list. Raw pointers kept from AddGroup and AddUnit serve as identities, so two
 * entries with equal names can still be told apart.
 */
#include "tests/converter/core/Support.h"

#include <cstdint>

namespace {

TEST(Catalogue, NewObjectsCarryTheirDefaults)
{
    const TManager manager;
    EXPECT_EQ(manager.CopyRight, QStringLiteral("Velmora"));
    EXPECT_EQ(manager.Version, QStringLiteral("1.0"));
    EXPECT_TRUE(manager.Remark.isEmpty());
    EXPECT_TRUE(manager.UnitTypes.empty());
    EXPECT_FALSE(manager.IsAtTop);
    const TUnitType group;
    EXPECT_EQ(group.Name(), QStringLiteral("未知类型"));
    EXPECT_TRUE(group.Visible);
    EXPECT_TRUE(group.Units.empty());
    EXPECT_TRUE(group.InternationalUnit.isEmpty());
    const TUnit unit;
    EXPECT_EQ(unit.Name(), QStringLiteral("未知单位"));
    EXPECT_EQ(unit.Dynameter, 1.0);
    EXPECT_TRUE(unit.Remark.isEmpty());
}

TEST(Catalogue, FindsCompareExactly)
{
    TManager manager;
    TUnitType *mass = AddGroup(manager, QStringLiteral("Mass"));
    // A default QString compares equal to an empty one, so an unnamed group or unit is an ordinary
    // entry that a lookup with QString() must reach.
    TUnitType *unnamed = AddGroup(manager, QString());
    TUnit *gram = AddUnit(*mass, QStringLiteral("gram"), 1000);
    TUnit *empty = AddUnit(*mass, QString(), 1);

    EXPECT_EQ(manager.FindUnitType(QStringLiteral("Mass")), mass);
    EXPECT_EQ(manager.FindUnitType(QString()), unnamed);
    EXPECT_EQ(mass->FindUnit(QStringLiteral("gram")), gram);
    EXPECT_EQ(mass->FindUnit(QString()), empty);
    // Near misses in case, surrounding spaces and length must all fail, so lookup may neither fold
    // case, trim, nor match a prefix. The tried name is streamed into the failure message because
    // the loop shares one assertion.
    for (const char *other : {"mass", "MASS", "Mass ", " Mass", "Mas"})
        EXPECT_EQ(manager.FindUnitType(QString::fromLatin1(other)), nullptr) << other;
    for (const char *other : {"Gram", "gram ", "gra"})
        EXPECT_EQ(mass->FindUnit(QString::fromLatin1(other)), nullptr) << other;
    // full-width and composed forms are other texts
    EXPECT_EQ(mass->FindUnit(QStringLiteral("ｇram")), nullptr);
}

TEST(Catalogue, AppendUnitTypeRefusesAnyGroupOfTheSameName)
{
    TManager manager;
    TUnitType *hidden = AddGroup(manager, QStringLiteral("长度"), false);
    auto again = std::make_unique<TUnitType>();
    again->SetName(QStringLiteral("长度"));
    // The address is taken before the call so that the test can tell whether ownership moved: a
    // refusal leaves the pointer with the caller, while a successful append empties it.
    TUnitType *const offered = again.get();
    EXPECT_EQ(manager.AppendUnitType(again), nullptr);
    EXPECT_EQ(again.get(), offered);   // still the caller's
    // This has to be an ASSERT, since the next line indexes element 0 and must not run on an empty
    // list.
    ASSERT_EQ(manager.UnitTypes.size(), 1u);
    EXPECT_EQ(manager.UnitTypes[0].get(), hidden);
    EXPECT_EQ(manager.FindUnitType(QStringLiteral("长度")), hidden);   // hidden groups are found

    auto other = std::make_unique<TUnitType>();
    other->SetName(QStringLiteral("面积"));
    TUnitType *const added = other.get();
    EXPECT_EQ(manager.AppendUnitType(other), added);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(manager.UnitTypes.back().get(), added);
}

TEST(Catalogue, AppendUnitRefusesANameOfItsOwnGroupOnly)
{
    TManager manager;
    TUnitType *a = AddGroup(manager, QStringLiteral("A"));
    TUnitType *b = AddGroup(manager, QStringLiteral("B"));
    ASSERT_TRUE(AddUnit(*a, QStringLiteral("m"), 1));
    EXPECT_TRUE(AddUnit(*b, QStringLiteral("m"), 2));   // same name in another group

    auto twice = std::make_unique<TUnit>();
    twice->SetName(QStringLiteral("m"));
    TUnit *const offered = twice.get();
    EXPECT_FALSE(a->AppendUnit(twice));
    EXPECT_EQ(twice.get(), offered);
    EXPECT_EQ(a->Units.size(), 1u);
}

// Renaming does not check for duplicates, so two entries can end up sharing a name. Lookup then
// gives the one nearer the front, and appending that name is still refused.
TEST(Catalogue, AfterARenameTheEarlierOfTwoNamesWins)
{
    TManager manager;
    TUnitType *first = AddGroup(manager, QStringLiteral("A"));
    TUnitType *second = AddGroup(manager, QStringLiteral("B"));
    second->SetName(QStringLiteral("A"));
    EXPECT_EQ(manager.FindUnitType(QStringLiteral("A")), first);

    TUnit *earlier = AddUnit(*first, QStringLiteral("x"), 1);
    TUnit *later = AddUnit(*first, QStringLiteral("y"), 2);
    later->SetName(QStringLiteral("x"));
    EXPECT_EQ(first->FindUnit(QStringLiteral("x")), earlier);
    EXPECT_EQ(AddUnit(*first, QStringLiteral("x"), 3), nullptr);
    EXPECT_EQ(first->Units.size(), 2u);
}

TEST(Catalogue, NameListsReplaceWhatTheListHeld)
{
    TManager manager;
    TUnitType *a = AddGroup(manager, QStringLiteral("A"));
    AddGroup(manager, QStringLiteral("B"), false);
    AddGroup(manager, QStringLiteral("C"));
    AddUnit(*a, QStringLiteral("u1"), 1);
    AddUnit(*a, QString(), 2);
    // AddUnit would refuse a second "u1", so the unit goes in as "u3" and is renamed afterwards.
    // The listing must keep both the duplicate and the unnamed unit, in list order.
    AddUnit(*a, QStringLiteral("u3"), 3)->SetName(QStringLiteral("u1"));

    QStringList list{QStringLiteral("stale")};
    manager.GetVisibleTypeNames(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    a->GetUnitNames(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("u1"), QString(), QStringLiteral("u1")}));

    for (auto &group : manager.UnitTypes)
        group->Visible = false;
    // The list still holds three unit names from the previous call, so an empty result shows that
    // it is cleared even when there is nothing to add.
    manager.GetVisibleTypeNames(list);
    EXPECT_TRUE(list.isEmpty());
    list = QStringList{QStringLiteral("stale")};
    // Element 1 is group B, which was given no units.
    manager.UnitTypes[1]->GetUnitNames(list);
    EXPECT_TRUE(list.isEmpty());
}

// The first unit of that name by a plain scan, the way the lists are defined.
TUnit *FirstByScan(const TUnitType &group, const QString &name)
{
    for (const auto &unit : group.Units)
        if (unit->Name() == name)
            return unit.get();
    return nullptr;
}

QStringList NamesOf(const TUnitType &group)
{
    QStringList names;
    group.GetUnitNames(names);
    return names;
}

TEST(CatalogueIndex, RenamesRemovalsAndMovesKeepTheFirstMatch)
{
    TManager manager;
    // The reference is to the group object itself, which the list holds through a pointer. It
    // therefore stays valid when the whole list is moved to another manager below, and ends only
    // with the final clear.
    TUnitType &group = *AddGroup(manager, QStringLiteral("g"));
    TUnit *a = AddUnit(group, QStringLiteral("a"), 1);
    TUnit *b = AddUnit(group, QStringLiteral("b"), 2);
    TUnit *c = AddUnit(group, QStringLiteral("c"), 3);

    c->SetName(QStringLiteral("a"));   // a later unit takes an earlier one's name
    EXPECT_EQ(group.FindUnit(QStringLiteral("a")), a);
    EXPECT_EQ(group.FindUnit(QStringLiteral("c")), nullptr);
    a->SetName(QStringLiteral("x"));   // the earlier one leaves it: the later one is found
    EXPECT_EQ(group.FindUnit(QStringLiteral("a")), c);
    EXPECT_EQ(group.FindUnit(QStringLiteral("x")), a);
    b->SetName(QStringLiteral("a"));   // an earlier unit takes a later one's name
    EXPECT_EQ(group.FindUnit(QStringLiteral("a")), b);
    EXPECT_EQ(AddUnit(group, QStringLiteral("a"), 4), nullptr);   // still refused
    TUnit *d = AddUnit(group, QStringLiteral("b"), 4);   // free again
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(group.FindUnit(QStringLiteral("b")), d);

    // x a a b: the second "a" moves first, then the first "a" is removed
    group.Units.move(2, 0);
    EXPECT_EQ(NamesOf(group), (QStringList{QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(group.FindUnit(QStringLiteral("a")), c);
    // The second argument is the position after the move. From a(c) x a(b) b(d), moving 0 to 3
    // gives x a(b) b(d) a(c), so b becomes the first "a" and c sits at index 3.
    group.Units.move(0, 3);
    EXPECT_EQ(group.FindUnit(QStringLiteral("a")), b);
    EXPECT_EQ(group.Units.indexOf(c), 3);
    const std::unique_ptr<TUnit> removed = group.Units.takeAt(std::size_t(group.Units.indexOf(b)));
    EXPECT_EQ(group.FindUnit(QStringLiteral("a")), c);
    EXPECT_EQ(group.Units.indexOf(b), -1);
    // The removed unit once stood ahead of d, so if its rename still reached the index, it could
    // displace d as the match for "b".
    removed->SetName(QStringLiteral("b"));   // no longer the list's: its name is its own affair
    EXPECT_EQ(group.FindUnit(QStringLiteral("b")), d);
    group.Units.takeAt(std::size_t(group.Units.indexOf(c)));
    EXPECT_EQ(group.FindUnit(QStringLiteral("a")), nullptr);
    EXPECT_NE(AddUnit(group, QStringLiteral("a"), 5), nullptr);

    // a list handed to another owner takes its index along, and renames still reach it
    TManager other;
    other.UnitTypes = std::move(manager.UnitTypes);
    EXPECT_TRUE(manager.UnitTypes.empty());
    EXPECT_EQ(manager.FindUnitType(QStringLiteral("g")), nullptr);
    other.UnitTypes[0]->SetName(QStringLiteral("h"));
    EXPECT_EQ(other.FindUnitType(QStringLiteral("h")), &group);
    EXPECT_EQ(other.FindUnitType(QStringLiteral("g")), nullptr);
    other.UnitTypes.clear();
    EXPECT_EQ(other.FindUnitType(QStringLiteral("h")), nullptr);
}

// Long runs of every change on names that collide often, checked against a plain scan after each.
TEST(CatalogueIndex, AgreesWithAScanAfterEveryChange)
{
    // Five names shared by many units make collisions frequent. The set includes the empty name
    // and a pair differing only in case.
    const QStringList names = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString(),
                               QStringLiteral("A")};
    TManager manager;
    TUnitType &group = *AddGroup(manager, QStringLiteral("g"));
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t bound) {
        // Unsigned arithmetic wraps modulo 2^32, so the fixed seed replays the same number
        // sequence on each run. The shift drops the low eight bits, which repeat with short
        // periods in a generator of this kind.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (int step = 0; step < 4000; ++step) {
        const std::size_t count = group.Units.size();
        const QString name = names[qsizetype(next(std::uint32_t(names.size())))];
        // With no units, only cases 0 and 1 can be drawn, as the others need an existing index and
        // next(0) would divide by zero. Otherwise six values are drawn, and renaming takes two of
        // them.
        switch (next(count == 0 ? 2 : 6)) {
        case 0: {   // append, refused when the name is taken
            // The scan must come before the append, because a successful append would itself make
            // the name taken.
            const bool taken = FirstByScan(group, name) != nullptr;
            EXPECT_EQ(AddUnit(group, name, step) == nullptr, taken);
            break;
        }
        case 1: {   // a direct append, which does not check
            // Bypassing AppendUnit lets duplicates enter the list directly, a state the checked
            // path refuses to create.
            auto unit = std::make_unique<TUnit>();
            unit->SetName(name);
            group.Units.push_back(std::move(unit));
            break;
        }
        case 2:
        case 3:
            group.Units[next(std::uint32_t(count))]->SetName(name);
            break;
        case 4:
            // The returned owner is discarded, so the unit is destroyed here and the index must
            // not keep a pointer to it.
            group.Units.takeAt(next(std::uint32_t(count)));
            break;
        case 5:
            group.Units.move(next(std::uint32_t(count)), next(std::uint32_t(count)));
            break;
        }
        // All five names are compared, not just the one drawn, since a change can also affect the
        // name a unit had before. ASSERT ends the test at the first mismatch, so the reported step
        // is the one that broke the agreement.
        for (const QString &n : names)
            ASSERT_EQ(group.FindUnit(n), FirstByScan(group, n)) << "step " << step << " name " << n.toStdString();
    }
}

} // namespace
