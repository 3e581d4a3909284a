/*
 * Lays out a row of sunken labels from left to right and recomputes their places on each resize.
 */
#include "converter/controls/StatusBar.h"

#include <QLabel>

TStatusBar::TStatusBar(std::vector<int> widths, QWidget *parent)
    : QWidget(parent), FWidths(std::move(widths))
{
    // The <= makes one panel more than there are widths; an empty list still gives one.
    for (std::size_t i = 0; i <= FWidths.size(); ++i) {
        auto *panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
        panel->setContentsMargins(2, 0, 2, 0);
        FPanels.push_back(panel);
    }
}

QString TStatusBar::PanelText(int index) const { return FPanels.at(index)->text(); }

void TStatusBar::SetPanelText(int index, const QString &text) { FPanels.at(index)->setText(text); }

void TStatusBar::resizeEvent(QResizeEvent *)
{
    int x = 0;
    for (std::size_t i = 0; i < FPanels.size(); ++i) {
        // With widths 100 and 80 in a bar 300 wide, the panels start at 0, 100 and 180 and are 98,
        // 78 and 120 wide.
        const int w = i < FWidths.size() ? FWidths[i] : std::max(0, width() - x);
        FPanels[i]->setGeometry(x, 2, w - (i < FWidths.size() ? 2 : 0), height() - 2);
        x += w;
    }
}
