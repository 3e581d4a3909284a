/*
 * Looks up, adds and lists groups and their units through the named lists that own them, so
 * callers only borrow the returned pointers.
 */
#include "converter/core/Unitmanager.h"

TUnit *TUnitType::FindUnit(QString name) const
{
    return Units.firstNamed(name);
}

bool TUnitType::AppendUnit(std::unique_ptr<TUnit> &unit)
{
    return Units.appendUnique(unit);
}

void TUnitType::GetUnitNames(QStringList &list) const
{
    list.clear();
    list.reserve(qsizetype(Units.size()));
    for (const auto &unit : Units)
        list.append(unit->Name());
}

TUnitType *TManager::FindUnitType(QString name) const
{
    return UnitTypes.firstNamed(name);
}

TUnitType *TManager::AppendUnitType(std::unique_ptr<TUnitType> &unitType)
{
    // Read before the append, because a successful one takes the group out of unitType.
    TUnitType *added = unitType.get();
    return UnitTypes.appendUnique(unitType) ? added : nullptr;
}

void TManager::GetVisibleTypeNames(QStringList &list) const
{
    list.clear();
    // Hidden groups are skipped, so positions in list can differ from those in UnitTypes: with the
    // second of three hidden, the third lands at index 1.
    for (const auto &unitType : UnitTypes)
        if (unitType->Visible)
            list.append(unitType->Name());
}
