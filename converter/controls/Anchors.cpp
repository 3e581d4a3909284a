/*
 * Lays out child widgets again whenever the parent's size changes. The constructor hooks the
 * parent's events, Place records a child, and both Place and a Resize event run Apply. Apply works
 * from the stored design rectangles, not current geometry, so a child squeezed to nothing regains
 * its size when the parent grows.
 */
#include "converter/controls/Anchors.h"

#include <QEvent>
#include <QWidget>

TAnchors::TAnchors(QWidget *parent, QSize designSize)
    : QObject(parent), FParent(parent), FDesign(designSize)
{
    parent->installEventFilter(this);
}

void TAnchors::Place(QWidget *child, QRect rect, Qt::Edges anchors)
{
    FEntries.push_back({child, rect, anchors});
    Apply();
}

namespace {

// One axis: start and length of a control for the parent's new length.
void Fit(bool nearAnchored, bool farAnchored, int start, int length, int designParent, int parent,
         int &newStart, int &newLength)
{
    // Designed gap to the far edge. Start 10 and length 80 in a 100 design leave 10; at parent
    // length 150, both anchors give length 130, the far anchor alone gives start 60.
    const int farDistance = designParent - start - length;
    newStart = start;
    newLength = length;
    if (nearAnchored && farAnchored)
        newLength = parent - start - farDistance;
    else if (farAnchored)
        newStart = parent - farDistance - length;
    if (newLength < 0)
        newLength = 0;
}

} // namespace

void TAnchors::Apply()
{
    const QSize size = FParent->size();
    for (const Entry &e : FEntries) {
        int x, w, y, h;
        Fit(e.Edges & Qt::LeftEdge, e.Edges & Qt::RightEdge, e.Design.x(), e.Design.width(),
            FDesign.width(), size.width(), x, w);
        Fit(e.Edges & Qt::TopEdge, e.Edges & Qt::BottomEdge, e.Design.y(), e.Design.height(),
            FDesign.height(), size.height(), y, h);
        e.Child->setGeometry(x, y, w, h);
    }
}

bool TAnchors::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FParent && event->type() == QEvent::Resize)
        Apply();
    return QObject::eventFilter(watched, event);
}
