/*
 * Implements a list box over a flat model of texts with a parallel list of checks. Filling goes
 * through Replace, which resets the model, or Append, which inserts a block of rows. Changes made
 * from code run under a signal blocker, while the mouse and key handlers emit Click after the base
 * view has updated the selection. The highlighted row is read from the selection, not from the
 * view's cursor, and the two can differ.
 */
#include "converter/controls/ListBox.h"
#include "converter/controls/TextLines.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <utility>

namespace {

class TRowDelegate : public QStyledItemDelegate {
public:
    explicit TRowDelegate(TListBox *list) : QStyledItemDelegate(list), FList(list) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Read at each size request, so the height can be set after construction; zero or less
        // keeps the style's height. The width always comes from the style.
        if (FList->ItemHeight > 0)
            size.setHeight(FList->ItemHeight);
        return size;
    }

private:
    TListBox *FList;
};

} // namespace

TListRows::TListRows(bool checkable, QObject *parent) : QAbstractListModel(parent), FCheckable(checkable) {}

// A flat list has rows only under the invalid root index; a row itself reports no children.
int TListRows::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(FTexts.size()); }

QVariant TListRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= FTexts.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return FTexts[index.row()];
    // Without checks this role falls through to an empty value, and the view then draws no check
    // box.
    if (role == Qt::CheckStateRole && FCheckable)
        return FChecks[index.row()] ? Qt::Checked : Qt::Unchecked;
    return QVariant();
}

bool TListRows::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!FCheckable || role != Qt::CheckStateRole || !index.isValid() || index.row() >= FChecks.size())
        return false;
    // Anything but Checked, a partial state included, is stored as unchecked.
    FChecks[index.row()] = value.value<Qt::CheckState>() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags TListRows::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (FCheckable)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

void TListRows::Replace(QStringList texts)
{
    beginResetModel();
    FTexts = std::move(texts);
    // Rebuilt to the new row count inside the reset, because data and Checked index both lists by
    // the same row.
    FChecks = QList<bool>(FTexts.size(), false);
    endResetModel();
}

void TListRows::Append(const QStringList &texts, bool checked)
{
    // An empty insert would give a last row before the first, a range beginInsertRows does not
    // accept.
    if (texts.isEmpty())
        return;
    const int first = int(FTexts.size());
    // The last row is inclusive: adding 2 texts to 3 rows announces rows 3 to 4.
    beginInsertRows(QModelIndex(), first, first + int(texts.size()) - 1);
    FTexts.append(texts);
    FChecks.insert(FChecks.size(), texts.size(), checked);
    endInsertRows();
}

TListBox::TListBox(QWidget *parent) : TListBox(false, parent) {}

TListBox::TListBox(bool checkable, QWidget *parent) : QListView(parent), FRows(new TListRows(checkable, this))
{
    setModel(FRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setItemDelegate(new TRowDelegate(this));
}

void TListBox::SetText(const QString &text)
{
    // Silences only signals sent by the list box itself. The model is a separate object, so its
    // reset still reaches the view.
    const QSignalBlocker blocker(this);
    FRows->Replace(LinesOfText(text));
    SetItemIndex(-1);
}

void TListBox::Clear()
{
    const QSignalBlocker blocker(this);
    FRows->Replace({});
}

void TListBox::Add(const QString &line) { AddLines({line}); }

void TListBox::AddLines(const QStringList &lines)
{
    const QSignalBlocker blocker(this);
    // Replace resets the model, which would drop a highlight, so it is used only when there are no
    // rows to highlight.
    if (count() == 0)
        FRows->Replace(lines);   // the common case, and the cheapest: the texts are shared, not copied
    else
        FRows->Append(lines);
}

int TListBox::count() const { return FRows->rowCount(); }

int TListBox::ItemIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::SetItemIndex(int row)
{
    const QSignalBlocker blocker(this);
    // Any row out of range, not just -1, removes the highlight. The cursor is cleared as well, so
    // the arrow keys do not continue from the old row.
    if (row < 0 || row >= count()) {
        clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        selectionModel()->setCurrentIndex(FRows->index(row), QItemSelectionModel::ClearAndSelect);
    }
}

QString TListBox::RowText(int row) const { return row >= 0 && row < count() ? FRows->Text(row) : QString(); }

QRect TListBox::RowRect(int row) const { return visualRect(FRows->index(row)); }

void TListBox::mousePressEvent(QMouseEvent *event)
{
    // The base class selects the row first, so a Click receiver already reads the new ItemIndex.
    QListView::mousePressEvent(event);
    // A press below the last row or with another button sends no Click.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit Click();
}

void TListBox::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging sends Click once per change of row; moving within the highlighted row sends
    // nothing.
    const int before = ItemIndex();
    QListView::mouseMoveEvent(event);
    if (ItemIndex() != before && ItemIndex() >= 0)
        emit Click();
}

void TListBox::keyPressEvent(QKeyEvent *event)
{
    // A key that leaves the highlight where it was, such as Down on the last row, sends no Click.
    const int before = ItemIndex();
    QListView::keyPressEvent(event);
    if (ItemIndex() != before && ItemIndex() >= 0)
        emit Click();
}

void TListBox::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    // The view puts its cursor on the first row when focused; with no row highlighted
    // the first arrow key must highlight the first row, not the second.
    if (ItemIndex() < 0) {
        const QSignalBlocker blocker(this);
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

TCheckListBox::TCheckListBox(QWidget *parent) : TListBox(true, parent) {}

void TCheckListBox::Add(const QString &line, bool checked)
{
    const QSignalBlocker blocker(this);
    Rows()->Append({line}, checked);
}

// The range test guards the model's Checked, which indexes its list directly; a missing row reads
// as unchecked.
bool TCheckListBox::Checked(int row) const { return row >= 0 && row < count() && Rows()->Checked(row); }

void TCheckListBox::SetChecked(int row, bool checked)
{
    // Goes through setData so that dataChanged makes the view repaint the box. A row out of range
    // is ignored.
    if (row >= 0 && row < count())
        Rows()->setData(Rows()->index(row), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}
