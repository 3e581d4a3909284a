/*
 * Places a QTabBar along the top edge and paints the style's page frame beneath it. A selection
 * travels from the bar's currentChanged to Change, while the methods that alter tabs from code
 * block the bar's signals first. The bar's size hint sets both its own height and the top of the
 * frame.
 */
#include "converter/controls/TabControl.h"
#include "converter/controls/TextLines.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

TTabControl::TTabControl(QWidget *parent) : QWidget(parent), FBar(new QTabBar(this))
{
    FBar->setDrawBase(false);
    FBar->setExpanding(false);
    FBar->setUsesScrollButtons(true);
    FBar->setFocusPolicy(Qt::TabFocus);
    connect(FBar, &QTabBar::currentChanged, this, [this](int) { emit Change(); });
}

void TTabControl::SetTabsText(const QString &text)
{
    // Removing and adding tabs moves the current index, which would otherwise emit Change during
    // the refill.
    const QSignalBlocker blocker(FBar);
    while (FBar->count() > 0)
        FBar->removeTab(FBar->count() - 1);
    for (const QString &caption : LinesOfText(text))
        FBar->addTab(caption);
    if (FBar->count() > 0)
        FBar->setCurrentIndex(0);
    // New captions can alter the bar's height without this widget being resized, so the layout is
    // run by hand; the event is unused, hence null.
    resizeEvent(nullptr);
    update();
}

int TTabControl::TabCount() const { return FBar->count(); }

int TTabControl::TabIndex() const { return FBar->currentIndex(); }

void TTabControl::SetTabIndex(int index)
{
    const QSignalBlocker blocker(FBar);
    FBar->setCurrentIndex(index);
}

QString TTabControl::TabCaption(int index) const { return FBar->tabText(index); }

void TTabControl::resizeEvent(QResizeEvent *)
{
    FBar->setGeometry(2, 0, width() - 4, FBar->sizeHint().height());
}

void TTabControl::paintEvent(QPaintEvent *)
{
    // The page's frame below the tabs, as the style draws a tab widget's.
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = FBar->sizeHint();
    // The frame starts 2 pixels above the bar's lower edge so that they overlap: a hint of 24 puts
    // its top at 22.
    option.rect = rect().adjusted(0, FBar->sizeHint().height() - 2, 0, 0);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}
