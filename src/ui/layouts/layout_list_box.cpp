// Drag and drop between the chooser's two lists.
#include "ui/layouts/layout_list_box.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace tavuri {

// Single selection means a drag carries at most one name. Copy as the default action keeps Qt from
// removing the dragged entry from the source list.
LayoutListBox::LayoutListBox(const char* name, QWidget* parent) : QListWidget(parent) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setMouseTracking(true);
}

QStringList LayoutListBox::mimeTypes() const {
    return {QString::fromLatin1(MimeType)};
}

// The payload holds the source list's object name, which Accepts compares against. The text
// carries the first dragged entry's name.
QMimeData* LayoutListBox::mimeData(const QList<QListWidgetItem*>& items) const {
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(MimeType), objectName().toUtf8());
    if (!items.isEmpty()) data->setText(items.first()->text());
    return data;
}

// Only a drag whose payload names the partner list passes. A list without a partner accepts
// nothing, and a list whose partner is another list refuses its own drags.
bool LayoutListBox::Accepts(const QMimeData* data) const {
    return partner_ != nullptr && data != nullptr &&
           data->hasFormat(QString::fromLatin1(MimeType)) &&
           data->data(QString::fromLatin1(MimeType)) == partner_->objectName().toUtf8();
}

// Gives the row under the point, or count() when the point lies below the last entry: dropping
// under three entries gives 3.
int LayoutListBox::DropRow(const QPoint& at) const {
    const QListWidgetItem* under = itemAt(at);
    return under != nullptr ? row(under) : count();
}

void LayoutListBox::dragEnterEvent(QDragEnterEvent* event) {
    if (Accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LayoutListBox::dragMoveEvent(QDragMoveEvent* event) {
    if (!Accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    // Moves the current entry along under the pointer during the drag, so the drop target shows as
    // selected.
    if (SelectWhileDragging) {
        const QPoint at = event->position().toPoint();
        if (QListWidgetItem* under = itemAt(at)) setCurrentItem(under);
    }
    event->acceptProposedAction();
}

void LayoutListBox::dropEvent(QDropEvent* event) {
    if (!Accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    // The base dropEvent is not called, so the list inserts nothing itself. OnDrop decides what
    // the drop does with the row.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (OnDrop) OnDrop(DropRow(event->position().toPoint()));
}

// OnMouseMove runs first; the base handler still runs after it, which is what starts drags.
void LayoutListBox::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove();
    QListWidget::mouseMoveEvent(event);
}

} // namespace tavuri
