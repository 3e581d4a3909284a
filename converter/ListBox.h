#pragma once
// A single-selection list box filled as text; Click reports a row the user highlighted.
#include <QListWidget>
#include <QString>

class TListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget *parent = nullptr);

    int ItemHeight = 0;                // every row's height; 0: as the style sizes it

    // Replaces all rows by the lines of text; fires no Click and leaves no row highlighted.
    void SetText(const QString &text);
    void Clear();                      // no rows, no highlight, no Click
    void Add(const QString &line);     // appends a row, highlight unchanged
    int ItemIndex() const;             // the highlighted row, -1 when none
    void SetItemIndex(int row);        // highlights a row from code, no Click
    QString RowText(int row) const;

signals:
    // The user highlighted a row by mouse or keys (also clicking the highlighted row again).
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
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
