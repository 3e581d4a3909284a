#pragma once
// A tab control: one row of tabs over a framed page; the page's controls are its own
// children, placed in its coordinates. Change reports a tab the user selected.
#include <QString>
#include <QWidget>

class QTabBar;

class TTabControl : public QWidget {
    Q_OBJECT
public:
    explicit TTabControl(QWidget *parent = nullptr);

    // Replaces all tabs by the lines of text; the first tab ends up selected, no Change.
    void SetTabsText(const QString &text);
    int TabCount() const;
    int TabIndex() const;              // -1 when there is no tab
    void SetTabIndex(int index);       // from code, no Change
    QString TabCaption(int index) const;
    QTabBar *TabBar() const { return FBar; }

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QTabBar *FBar;
};
