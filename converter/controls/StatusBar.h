#pragma once
// A status bar of fixed-width panels, the last one filling the rest.
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

class TStatusBar : public QWidget {
public:
    // widths: every panel's width but the last's, which takes what is left.
    TStatusBar(std::vector<int> widths, QWidget *parent = nullptr);

    int PanelCount() const { return static_cast<int>(FPanels.size()); }
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::vector<int> FWidths;
    std::vector<QLabel *> FPanels;
};
