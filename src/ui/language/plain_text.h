// Texts from files shown as text: names, titles, messages and language values can hold
// anything, and Qt would lay out what looks like markup as rich text (nested tables take it
// minutes). Labels and message boxes show plain text; tool tips are escaped.
#pragma once

#include <QMessageBox>
#include <QString>

class QLabel;
class QObject;
class QWidget;

namespace tavuri {

// A label that shows its text as it is.
QLabel* PlainLabel(const QString& text, QWidget* parent);
// Gives a widget or action a tool tip that shows text as it is (one that looks like markup is
// escaped); ToolTipText gives text back.
void SetPlainToolTip(QObject* control, const QString& text);
QString ToolTipText(const QObject* control);

// Qt's message boxes with the text shown as it is; the questions return the button chosen, as
// QMessageBox's own functions do.
void ShowPlainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                      const QString& text);
QMessageBox::StandardButton
AskPlain(QWidget* parent, const QString& title, const QString& text,
         QMessageBox::StandardButtons buttons,
         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

} // namespace tavuri
