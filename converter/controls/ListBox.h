#pragma once
// A single-selection list box filled as text; Click reports a row the user highlighted.
// Its rows are plain texts in a list model of its own, so that filling it with many rows
// is one step rather than one widget item per row.
#include <QAbstractListModel>
#include <QList>
#include <QListView>
#include <QString>
#include <QStringList>

// The rows of a list box: their texts and, where the box shows checks, their checks.
class TListRows : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TListRows(bool checkable, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void Replace(QStringList texts);                            // every check cleared
    void Append(const QStringList &texts, bool checked = false);
    const QString &Text(int row) const { return FTexts[row]; }
    bool Checked(int row) const { return FChecks[row]; }

private:
    bool FCheckable;
    QStringList FTexts;
    QList<bool> FChecks;   // one per row
};

class TListBox : public QListView {
    Q_OBJECT
public:
    explicit TListBox(QWidget *parent = nullptr);

    int ItemHeight = 0;                // every row's height; 0: as the style sizes it

    // Replaces all rows by the lines of text; fires no Click and leaves no row highlighted.
    void SetText(const QString &text);
    void Clear();                      // no rows, no highlight, no Click
    void Add(const QString &line);     // appends a row, highlight unchanged
    void AddLines(const QStringList &lines);   // appends the rows in one step, highlight unchanged
    int count() const;
    int ItemIndex() const;             // the highlighted row, -1 when none
    void SetItemIndex(int row);        // highlights a row from code, no Click
    QString RowText(int row) const;    // empty for a row that is not there
    QRect RowRect(int row) const;      // where the row stands in the viewport

signals:
    // The user highlighted a row by mouse or keys (also clicking the highlighted row again).
    void Click();

protected:
    explicit TListBox(bool checkable, QWidget *parent);
    TListRows *Rows() const { return FRows; }

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    TListRows *FRows;
};

// A list box whose rows carry a check box each; the user toggles a check by mouse or the space key.
class TCheckListBox : public TListBox {
    Q_OBJECT
public:
    explicit TCheckListBox(QWidget *parent = nullptr);

    void Add(const QString &line, bool checked);   // appends a row, highlight unchanged
    bool Checked(int row) const;
    void SetChecked(int row, bool checked);
};
