// Plain labels, escaped tool tips and message boxes in plain text.
#include "ui/language/plain_text.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

namespace tavuri {
namespace {

// The text of a tool tip that had to be escaped.
constexpr const char* PlainToolTipProperty = "tavuriPlainToolTip";

QMessageBox::StandardButton Exec(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                 const QString& text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // The buttons in their standard order; the default is the one asked for, else the first
    // that accepts, as with QMessageBox's own functions.
    const auto* row = box.findChild<QDialogButtonBox*>();
    // Each StandardButton is one bit, so walking the bits from FirstButton up adds the asked-for
    // buttons in bit order and skips the rest.
    for (unsigned mask = QMessageBox::FirstButton; mask <= QMessageBox::LastButton; mask <<= 1) {
        const auto standard = QMessageBox::StandardButton(buttons.toInt() & mask);
        if (standard == QMessageBox::NoButton) continue;
        QPushButton* button = box.addButton(standard);
        // Once a default is chosen, later buttons are only added.
        if (box.defaultButton() != nullptr) continue;
        if (defaultButton == QMessageBox::NoButton
                ? row != nullptr && row->buttonRole(button) == QDialogButtonBox::AcceptRole
                : standard == defaultButton)
            box.setDefaultButton(button);
    }
    // An exec result of -1 is reported as Cancel; otherwise the clicked button's standard value is
    // returned.
    if (box.exec() == -1) return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

} // namespace

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void SetPlainToolTip(QObject* control, const QString& text) {
    // Only text that Qt would guess to be rich is escaped; other text is set as it is.
    const bool escaped = Qt::mightBeRichText(text);
    const QString tip = escaped ? Qt::convertFromPlainText(text) : text;
    if (auto* action = qobject_cast<QAction*>(control))
        action->setToolTip(tip);
    else if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setToolTip(tip);
    else
        return;
    // The original is stored only when escaped and cleared otherwise, so an old escaped text never
    // outlives a newer plain tip; a control that is neither action nor widget returned above and
    // gets neither.
    control->setProperty(PlainToolTipProperty, escaped ? QVariant(text) : QVariant());
}

QString ToolTipText(const QObject* control) {
    // The stored original comes first, so callers get the text as given rather than its escaped
    // form.
    if (const QVariant plain = control->property(PlainToolTipProperty); plain.isValid())
        return plain.toString();
    if (const auto* action = qobject_cast<const QAction*>(control)) return action->toolTip();
    if (const auto* widget = qobject_cast<const QWidget*>(control)) return widget->toolTip();
    return {};
}

void ShowPlainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                      const QString& text) {
    // With Ok as the only button and no default asked for, Ok becomes the default as the first
    // accepting button.
    Exec(icon, parent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

QMessageBox::StandardButton AskPlain(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton) {
    return Exec(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

} // namespace tavuri
