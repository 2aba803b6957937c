// The translator `TLanguage` that each window carries (named "Lang"): it knows the window's
// translatable property paths and copies their values from the language file's "Translations"
// into the controls, which it finds by name from the application's windows.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <string_view>

#include "language/language.h"

class QWidget;

namespace tavuri {

class ControlIndex;

class TLanguage : public QObject {
    Q_OBJECT
public:
    // A translator owned by window. properties: the window's design list of property paths.
    TLanguage(QWidget* window, QStringList properties, bool autoTranslate = false);

    const QString& LanguageFile() const { return languageFile_; }
    // Stores a path that differs from the current one and, with AutoTranslate, translates.
    void SetLanguageFile(const QString& path);
    const QStringList& Properties() const { return properties_; }
    bool AutoTranslate() const { return autoTranslate_; }
    // The text at which a list property's value would be cut; no window has such a property.
    QString Separator;

    // Applies the file's "Translations" to every entry of Properties, in order.
    void Translate();
    // Sets the property a path names to value: false when the path names no control or no
    // text property, or the value is empty (a design text is never made empty).
    bool TranslateProperty(const QString& path, const QString& value) const;

    // The translation of a run-time message in this translator's file.
    QString GetMessage(std::string_view text) const;
    const Language& Lookup() const { return lookup_; }
    // How many passes of Translate ran (tests).
    int Passes() const { return passes_; }

signals:
    // After every pass, so a window can lay out again the texts whose size changed.
    void Translated();

private:
    QObject* FindWindow(const QString& name) const;
    // TranslateProperty, with the controls of this translator's window looked up in index.
    bool Apply(const QString& path, const QString& value, const ControlIndex* index) const;

    QWidget* window_;
    QString languageFile_;
    QStringList properties_;
    bool autoTranslate_;
    Language lookup_;
    int passes_ = 0;
};

// The control a property path's segments before the last name, or nullptr: the first segment
// names a window, each further one a control inside the previous, all without regard to case.
QObject* FindControl(QObject* window, const QStringList& names);
// The caption or hint of a control as the language file addresses it: the text of a button,
// label, menu item or menu, the title of a group box or tab page, the window title of a window,
// and the tool tip for "Hint". Empty when the control has no such text.
QString ControlText(QObject* control, const QString& property);
bool SetControlText(QObject* control, const QString& property, const QString& value);

// Makes a window's translator (named "Lang"), points it at file and translates the window; a
// window of fixed size grows to hold its new texts. after runs after every pass (a switch of
// language while the window is open runs one more).
TLanguage* TranslateWindow(QWidget* window, const QStringList& properties, const std::string& file,
                           std::function<void()> after = {});
// Gives the buttons and one-line labels of a window whose controls are placed by hand the font
// in which their texts fit their widths.
void FitChildTexts(QWidget* window);
// The tab bars of a laid-out window show every tab whole, in a smaller font if need be.
void FitTabBars(QWidget* window);
// The language file of the window's translator; empty without one.
std::string WindowLanguageFile(const QObject* window);
// A run-time text in the language of the window's translator; English without one.
QString WindowMessage(const QObject* window, const char* text);

} // namespace tavuri
