#include "Support.h"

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
    EXPECT_EQ(group.Name, QStringLiteral("未知类型"));
    EXPECT_TRUE(group.Visible);
    EXPECT_TRUE(group.Units.empty());
    EXPECT_TRUE(group.InternationalUnit.isEmpty());
    const TUnit unit;
    EXPECT_EQ(unit.Name, QStringLiteral("未知单位"));
    EXPECT_EQ(unit.Dynameter, 1.0);
    EXPECT_TRUE(unit.Remark.isEmpty());
}

TEST(Catalogue, FindsCompareExactly)
{
    TManager manager;
    TUnitType *mass = AddGroup(manager, QStringLiteral("Mass"));
    TUnitType *unnamed = AddGroup(manager, QString());
    TUnit *gram = AddUnit(*mass, QStringLiteral("gram"), 1000);
    TUnit *empty = AddUnit(*mass, QString(), 1);

    EXPECT_EQ(manager.FindUnitType(QStringLiteral("Mass")), mass);
    EXPECT_EQ(manager.FindUnitType(QString()), unnamed);
    EXPECT_EQ(mass->FindUnit(QStringLiteral("gram")), gram);
    EXPECT_EQ(mass->FindUnit(QString()), empty);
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
    again->Name = QStringLiteral("长度");
    TUnitType *const offered = again.get();
    EXPECT_EQ(manager.AppendUnitType(again), nullptr);
    EXPECT_EQ(again.get(), offered);   // still the caller's
    ASSERT_EQ(manager.UnitTypes.size(), 1u);
    EXPECT_EQ(manager.UnitTypes[0].get(), hidden);
    EXPECT_EQ(manager.FindUnitType(QStringLiteral("长度")), hidden);   // hidden groups are found

    auto other = std::make_unique<TUnitType>();
    other->Name = QStringLiteral("面积");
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
    twice->Name = QStringLiteral("m");
    TUnit *const offered = twice.get();
    EXPECT_FALSE(a->AppendUnit(twice));
    EXPECT_EQ(twice.get(), offered);
    EXPECT_EQ(a->Units.size(), 1u);
}

TEST(Catalogue, AfterARenameTheEarlierOfTwoNamesWins)
{
    TManager manager;
    TUnitType *first = AddGroup(manager, QStringLiteral("A"));
    TUnitType *second = AddGroup(manager, QStringLiteral("B"));
    second->Name = QStringLiteral("A");
    EXPECT_EQ(manager.FindUnitType(QStringLiteral("A")), first);

    TUnit *earlier = AddUnit(*first, QStringLiteral("x"), 1);
    TUnit *later = AddUnit(*first, QStringLiteral("y"), 2);
    later->Name = QStringLiteral("x");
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
    AddUnit(*a, QStringLiteral("u3"), 3)->Name = QStringLiteral("u1");

    QStringList list{QStringLiteral("stale")};
    manager.GetVisibleTypeNames(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    a->GetUnitNames(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("u1"), QString(), QStringLiteral("u1")}));

    for (auto &group : manager.UnitTypes)
        group->Visible = false;
    manager.GetVisibleTypeNames(list);
    EXPECT_TRUE(list.isEmpty());
    list = QStringList{QStringLiteral("stale")};
    manager.UnitTypes[1]->GetUnitNames(list);
    EXPECT_TRUE(list.isEmpty());
}

} // namespace
