/*
 * Ties the shipped catalogue file to the table in code and checks that its contents make sense.
 * One test compares the file's bytes with a fresh dump, one walks the loaded groups and units
 * beside a freshly filled table, and one compares factors with known figures. The tests share only
 * the file's path; each sets the full stop and builds its own managers.
 */
#include "converter/tools/DefaultCatalogue.h"
#include "tests/converter/core/Support.h"

#include <cmath>

namespace {

// The path comes from a macro set outside this source; it must expand to a string literal, or
// QStringLiteral won't compile.
const QString kShipped = QStringLiteral(MENSORAY_DEFAULT_CATALOGUE);

TEST(DefaultCatalogue, ShippedFileIsWhatTheTableGives)
{
    SeparatorGuard point(u'.');
    TManager manager;
    FillDefaultCatalogue(manager);
    // Whole byte arrays are compared, so even a change of order or spacing alone fails until the
    // file is made anew.
    EXPECT_EQ(ReadBytes(kShipped), Dump(manager))
        << "regenerate with: make_default_catalogue converter/Unit.XML";
}

TEST(DefaultCatalogue, EveryGroupHasItsReferenceUnitAndEveryUnitItsDefinition)
{
    SeparatorGuard point(u'.');
    TManager manager;
    manager.LoadFromFile(kShipped);
    // Twelve is the mass group checked next plus the eleven names in the loop. The check is fatal
    // because the following lines index the first group.
    ASSERT_GE(manager.UnitTypes.size(), 12u);
    EXPECT_EQ(manager.UnitTypes[0]->Name(), QStringLiteral("质量"));
    EXPECT_EQ(manager.UnitTypes[0]->InternationalUnit, QStringLiteral("千克"));
    for (const char *name : {"长度", "面积", "体积", "时间", "速度", "力", "压力", "能量", "功率", "角度", "数据量"})
        EXPECT_NE(manager.FindUnitType(QString::fromUtf8(name)), nullptr) << name;
    EXPECT_EQ(manager.FindUnitType(QStringLiteral("温度")), nullptr);   // no ratio conversion

    TManager table;
    FillDefaultCatalogue(table);
    // Groups are paired by index below, so unequal counts must end the test before
    // table.UnitTypes[g] could run past the end.
    ASSERT_EQ(table.UnitTypes.size(), manager.UnitTypes.size());
    for (std::size_t g = 0; g < manager.UnitTypes.size(); ++g) {
        const TUnitType &group = *manager.UnitTypes[g];
        EXPECT_TRUE(group.Visible);
        // no unit of the table was refused as a duplicate
        EXPECT_EQ(group.Units.size(), table.UnitTypes[g]->Units.size()) << group.Name().toStdString();
        // The group holds its reference unit by name only. A name that matches none of its units
        // gives null, and the test stops before using it.
        const TUnit *reference = group.FindUnit(group.InternationalUnit);
        ASSERT_NE(reference, nullptr) << group.Name().toStdString();
        EXPECT_EQ(reference->Dynameter, 1.0) << group.Name().toStdString();
        for (const auto &unit : group.Units) {
            EXPECT_FALSE(unit->Remark.isEmpty()) << unit->Name().toStdString();
            // Converting from a unit divides by its factor, so zero would make the unit unusable
            // as a source.
            EXPECT_GT(unit->Dynameter, 0.0) << unit->Name().toStdString();
        }
    }
}

TEST(DefaultCatalogue, FactorsMatchPublishedConversions)
{
    SeparatorGuard point(u'.');
    TManager manager;
    manager.LoadFromFile(kShipped);
    // how many of the unit make one reference unit, from conversion tables
    const struct {
        const char *group, *unit;
        // For example, one kilogram is 1000 grams, so the gram has 1000; one second is 1/3600 of
        // an hour, so the hour has 1/3600.
        double factor;
    } samples[] = {
        {"质量", "克", 1000}, {"质量", "磅", 2.2046226218487757}, {"质量", "盎司", 35.27396194958041},
        {"质量", "市斤", 2}, {"质量", "两", 20}, {"质量", "短吨", 0.0011023113109243879},
        {"长度", "英寸", 39.37007874015748}, {"长度", "英尺", 3.280839895013123}, {"长度", "英里", 0.000621371192237334},
        {"长度", "海里", 0.0005399568034557236}, {"长度", "市尺", 3}, {"长度", "市寸", 30}, {"长度", "丈", 0.3},
        {"长度", "里", 0.002},
        {"面积", "亩", 0.0015}, {"面积", "英亩", 0.000247105381467165}, {"面积", "平方英尺", 10.763910416709722},
        {"体积", "升", 1000}, {"体积", "美制加仑", 264.1720523581484}, {"体积", "英制加仑", 219.96924829908778},
        {"时间", "小时", 1.0 / 3600}, {"时间", "天", 1.0 / 86400},
        {"速度", "千米/小时", 3.6}, {"速度", "节", 1.9438444924406046}, {"速度", "英里/小时", 2.2369362920544025},
        {"力", "千克力", 0.10197162129779283}, {"力", "磅力", 0.22480894309971047},
        {"压力", "标准大气压", 9.869232667160128e-6}, {"压力", "巴", 1e-5}, {"压力", "托", 0.007500616827041697},
        {"压力", "磅力/平方英寸", 0.00014503773773020923}, {"压力", "毫米汞柱", 0.007500615758456563},
        {"能量", "千瓦时", 2.7777777777777776e-7}, {"能量", "卡", 0.2388458966274959},
        {"能量", "英热单位", 0.0009478171203133172}, {"能量", "电子伏特", 6.241509074460763e18},
        {"功率", "英制马力", 0.0013410220895950279}, {"功率", "米制马力", 0.0013596216173039043},
        {"角度", "度", 57.29577951308232}, {"角度", "圈", 0.15915494309189535},
        {"数据量", "比特", 8}, {"数据量", "KiB", 0.0009765625}, {"数据量", "兆字节(MB)", 1e-6},
    };
    for (const auto &s : samples) {
        const TUnitType *group = manager.FindUnitType(QString::fromUtf8(s.group));
        ASSERT_NE(group, nullptr) << s.group;
        const TUnit *unit = group->FindUnit(QString::fromUtf8(s.unit));
        ASSERT_NE(unit, nullptr) << s.unit;
        // The tolerance is relative because the factors run from about 2.8e-7 to 6.2e18, which no
        // fixed margin would suit. For the gram it is 1e-11. It leaves room for number text of
        // fifteen digits, whose rounding is at most 5e-15 of the value.
        EXPECT_NEAR(unit->Dynameter, s.factor, std::fabs(s.factor) * 1e-14) << s.group << " / " << s.unit;
    }
}

} // namespace
