#pragma once
// The converter's catalogue: groups of units with factors, and its file "Unit.XML".
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "converter/core/NamedList.h"

class TUnit : public TNamedEntry<TUnit> {
public:
    TUnit() : TNamedEntry(QStringLiteral("未知单位")) {}
    double Dynameter = 1.0;
    QString Remark;
};

class TUnitType : public TNamedEntry<TUnitType> {
public:
    TUnitType() : TNamedEntry(QStringLiteral("未知类型")) {}
    TNamedList<TUnit> Units;   // owned, in order
    QString InternationalUnit;
    QString Remark;
    bool Visible = true;

    TUnit *FindUnit(QString name) const;
    // Takes the unit when FindUnit finds no unit of its name; otherwise returns false
    // and the unit stays with the caller (unit is left non-null).
    bool AppendUnit(std::unique_ptr<TUnit> &unit);
    void GetUnitNames(QStringList &list) const;
};

class TManager {
public:
    QString CopyRight = QStringLiteral("Velmora");
    QString Version = QStringLiteral("1.0");
    QString Remark;
    TNamedList<TUnitType> UnitTypes;   // owned, tab order
    bool IsAtTop = false;

    TUnitType *FindUnitType(QString name) const;
    // Takes the group and returns it when FindUnitType finds no group of its name;
    // otherwise returns null and leaves it with the caller.
    TUnitType *AppendUnitType(std::unique_ptr<TUnitType> &unitType);
    void GetVisibleTypeNames(QStringList &list) const;

    void SaveToFile(const QString &path) const;
    void LoadFromFile(const QString &path);
    // The same, between the catalogue and the file's bytes; path only names the file in errors.
    QByteArray SaveToBytes(const QString &path) const;
    void LoadFromBytes(const QByteArray &content);
};

// Whether a catalogue file stands at path: a regular file, after following symbolic links.
bool CatalogueFileExists(const QString &path);
