#pragma once
// Keeps children at their designed distances from the anchored edges of their parent.
#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

class TAnchors : public QObject {
public:
    // designSize: the parent's size the children's rectangles were designed against.
    TAnchors(QWidget *parent, QSize designSize);

    // Places child at rect and keeps the distances to the edges in anchors.
    void Place(QWidget *child, QRect rect, Qt::Edges anchors);
    void Apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QWidget *Child;
        QRect Design;
        Qt::Edges Edges;
    };
    QWidget *FParent;
    QSize FDesign;
    std::vector<Entry> FEntries;
};
