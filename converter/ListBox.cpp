/*
 * Fills a single-selection list with lines of text and turns mouse and key input into one Click
 * signal. The input handlers let QListWidget update the selection first and check it afterwards,
 * so a listener that calls ItemIndex from Click already sees the new row. Methods that change rows
 * or the highlight from code emit no Click. The checkable variant adds rows that also carry a
 * check state.
 */
#include "ListBox.h"
#include "TextLines.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

class TRowDelegate : public QStyledItemDelegate {
public:
    explicit TRowDelegate(TListBox *list) : QStyledItemDelegate(list), FList(list) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (FList->ItemHeight > 0)
            size.setHeight(FList->ItemHeight);
        return size;
    }

private:
    TListBox *FList;
};

} // namespace

TListBox::TListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    // The view does not own its delegate; as a child of the list it is deleted with it.
    setItemDelegate(new TRowDelegate(this));
}

void TListBox::SetText(const QString &text)
{
    const QSignalBlocker blocker(this);
    clear();
    addItems(LinesOfText(text));
    SetItemIndex(-1);
}

void TListBox::Clear()
{
    const QSignalBlocker blocker(this);
    clear();
}

void TListBox::Add(const QString &line)
{
    const QSignalBlocker blocker(this);
    addItem(line);
}

int TListBox::ItemIndex() const
{
    // The selection is read, not the current row, since the view can have a current row that is
    // not highlighted, as after taking focus.
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void TListBox::SetItemIndex(int row)
{
    const QSignalBlocker blocker(this);
    if (row < 0 || row >= count()) {
        clearSelection();
        setCurrentRow(-1);
    } else {
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
}

QString TListBox::RowText(int row) const
{
    const QListWidgetItem *it = item(row);
    return it ? it->text() : QString();
}

void TListBox::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    // A press below the last row hits no item and stays silent; a press on the already highlighted
    // row still counts.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit Click();
}

void TListBox::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging within one row fires nothing; a move that highlights another row fires once.
    const int before = ItemIndex();
    QListWidget::mouseMoveEvent(event);
    if (ItemIndex() != before && ItemIndex() >= 0)
        emit Click();
}

void TListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = ItemIndex();
    QListWidget::keyPressEvent(event);
    if (ItemIndex() != before && ItemIndex() >= 0)
        emit Click();
}

void TListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // The view puts its cursor on the first row when focused; with no row highlighted
    // the first arrow key must highlight the first row, not the second.
    if (ItemIndex() < 0) {
        const QSignalBlocker blocker(this);
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

TCheckListBox::TCheckListBox(QWidget *parent) : TListBox(parent) {}

void TCheckListBox::Add(const QString &line, bool checked)
{
    const QSignalBlocker blocker(this);
    // Constructing the item with the list as parent already appends it and gives the list
    // ownership.
    auto *row = new QListWidgetItem(line, this);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool TCheckListBox::Checked(int row) const
{
    const QListWidgetItem *it = item(row);
    return it && it->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int row, bool checked)
{
    if (QListWidgetItem *it = item(row))
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}
