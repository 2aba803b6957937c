// A list box of layout names that starts a drag of its selected name and accepts drops only
// from its partner list; the chooser's two lists are a pair of them.
#pragma once

#include <QListWidget>

#include <functional>

namespace tavuri {

class LayoutListBox : public QListWidget {
    Q_OBJECT
public:
    // The drag's data names the list it came from.
    static constexpr const char* MimeType = "application/x-tavuri-layout-list";

    explicit LayoutListBox(const char* name, QWidget* parent = nullptr);

    // The list whose drags are accepted here.
    void SetPartner(const LayoutListBox* partner) { partner_ = partner; }
    // Selects the entry under the point while a drag moves over the list.
    bool SelectWhileDragging = false;
    // A name dropped from the partner, at the row under the drop point (count() below the
    // last entry).
    std::function<void(int row)> OnDrop;
    // A move of the pointer over the list (the keyboard focus follows it).
    std::function<void()> OnMouseMove;

    // Whether a drag with this data would be accepted.
    bool Accepts(const QMimeData* data) const;
    // The row a drop at this point inserts at.
    int DropRow(const QPoint& at) const;

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const LayoutListBox* partner_ = nullptr;
};

} // namespace tavuri
