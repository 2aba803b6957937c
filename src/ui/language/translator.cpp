// Translating windows: the path walk from the application's windows and the text properties a
// language file can set on Qt's controls.
#include "ui/language/translator.h"

#include "ui/language/plain_text.h"
#include "ui/language/text_fit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <deque>
#include <optional>
#include <unordered_map>

namespace tavuri {
namespace {

bool SameName(const QObject* object, const QString& name) {
    return object->objectName().compare(name, Qt::CaseInsensitive) == 0;
}

// A page of a tab widget: the widget and its place among the tabs.
QTabWidget* TabOf(QWidget* page, int& index) {
    QWidget* stack = page->parentWidget();
    auto* tabs = stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    index = tabs != nullptr ? tabs->indexOf(page) : -1;
    return index >= 0 ? tabs : nullptr;
}

bool IsCaption(const QString& property) {
    return property.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0;
}

bool IsHint(const QString& property) {
    return property.compare(QLatin1String("Hint"), Qt::CaseInsensitive) == 0;
}

// Whether the search for controls stops at this child: a dialog parented to the window is a
// window of its own, with its own names.
bool OwnWindow(const QObject* o) {
    const auto* widget = qobject_cast<const QWidget*>(o);
    return widget != nullptr && widget->isWindow() && qobject_cast<const QMenu*>(o) == nullptr;
}

} // namespace

// The shallowest control of each name in a window, as FindControl would find it, in one walk:
// a pass over a window's hundreds of paths then looks each up instead of searching.
class ControlIndex {
public:
    explicit ControlIndex(QObject* window) {
        std::deque<QObject*> queue(window->children().begin(), window->children().end());
        while (!queue.empty()) {
            QObject* o = queue.front();
            queue.pop_front();
            if (OwnWindow(o)) continue;
            if (!o->objectName().isEmpty()) first_.try_emplace(o->objectName().toLower(), o);
            for (QObject* child : o->children())
                queue.push_back(child);
        }
    }
    QObject* Find(const QString& name) const {
        const auto it = first_.find(name.toLower());
        return it != first_.end() ? it->second : nullptr;
    }

private:
    std::unordered_map<QString, QObject*> first_;
};

QObject* FindControl(QObject* window, const QStringList& names) {
    QObject* current = window;
    for (const QString& name : names) {
        if (current == nullptr) return nullptr;
        // The shallowest control of that name: a window's own controls before those nested in
        // its panels and menus.
        QObject* found = nullptr;
        std::deque<QObject*> queue(current->children().begin(), current->children().end());
        while (!queue.empty() && found == nullptr) {
            QObject* o = queue.front();
            queue.pop_front();
            if (OwnWindow(o)) continue;
            if (SameName(o, name)) {
                found = o;
            } else {
                for (QObject* child : o->children())
                    queue.push_back(child);
            }
        }
        current = found;
    }
    return current;
}

QString ControlText(QObject* control, const QString& property) {
    if (control == nullptr) return {};
    if (IsHint(property)) return ToolTipText(control);
    if (!IsCaption(property)) return {};
    if (auto* action = qobject_cast<QAction*>(control)) return action->text();
    if (auto* menu = qobject_cast<QMenu*>(control)) return menu->title();
    auto* widget = qobject_cast<QWidget*>(control);
    if (widget == nullptr) return {};
    if (widget->isWindow()) return widget->windowTitle();
    int index = -1;
    if (QTabWidget* tabs = TabOf(widget, index)) return tabs->tabText(index);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    return {};
}

bool SetControlText(QObject* control, const QString& property, const QString& value) {
    if (control == nullptr) return false;
    // Language values are shown as text, whatever they hold.
    if (IsHint(property)) {
        if (qobject_cast<QAction*>(control) == nullptr &&
            qobject_cast<QWidget*>(control) == nullptr)
            return false;
        SetPlainToolTip(control, value);
        return true;
    }
    if (!IsCaption(property)) return false;
    if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(value);
        return true;
    }
    if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->setTitle(value);
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(control);
    if (widget == nullptr) return false;
    int index = -1;
    if (widget->isWindow()) {
        widget->setWindowTitle(value);
    } else if (QTabWidget* tabs = TabOf(widget, index)) {
        tabs->setTabText(index, value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(value);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setTextFormat(Qt::PlainText);
        label->setText(value);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(value);
    } else {
        return false;
    }
    return true;
}

TLanguage::TLanguage(QWidget* window, QStringList properties, bool autoTranslate)
    : QObject(window), window_(window), properties_(std::move(properties)),
      autoTranslate_(autoTranslate) {
    setObjectName(QStringLiteral("Lang"));
}

void TLanguage::SetLanguageFile(const QString& path) {
    if (path == languageFile_) return;
    languageFile_ = path;
    lookup_.SetFile(path.toStdString());
    if (autoTranslate_) Translate();
}

void TLanguage::Translate() {
    // One reading of the file for the whole pass.
    const auto text = lookup_.Current();
    std::optional<ControlIndex> index;
    if (window_ != nullptr) index.emplace(window_);
    for (const QString& entry : properties_) {
        if (entry.trimmed().isEmpty()) continue;
        const std::string value = text->Translation(entry.toStdString());
        Apply(entry, QString::fromStdString(value), index ? &*index : nullptr);
    }
    ++passes_;
    emit Translated();
}

QObject* TLanguage::FindWindow(const QString& name) const {
    // This translator's own window first: tests and a closing dialog can leave another window
    // of the same name alive for a moment.
    if (window_ != nullptr && SameName(window_, name)) return window_;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (SameName(w, name)) return w;
    return nullptr;
}

bool TLanguage::TranslateProperty(const QString& path, const QString& value) const {
    return Apply(path, value, nullptr);
}

bool TLanguage::Apply(const QString& path, const QString& value, const ControlIndex* index) const {
    QStringList segments = path.trimmed().split(QLatin1Char('.'));
    if (segments.size() < 2) return false;
    for (QString& s : segments)
        s = s.trimmed();
    const QString property = segments.takeLast();
    QObject* control = FindWindow(segments.takeFirst());
    if (control != nullptr && control == window_ && index != nullptr && !segments.isEmpty())
        control = index->Find(segments.takeFirst());
    if (control != nullptr && !segments.isEmpty()) control = FindControl(control, segments);
    if (control == nullptr || value.isEmpty()) return false;
    return SetControlText(control, property, value);
}

QString TLanguage::GetMessage(std::string_view text) const {
    return QString::fromStdString(lookup_.GetMessage(text));
}

TLanguage* TranslateWindow(QWidget* window, const QStringList& properties, const std::string& file,
                           std::function<void()> after) {
    auto* lang = new TLanguage(window, properties);
    QObject::connect(lang, &TLanguage::Translated, window, [window, after] {
        if (after) after();
        if (window->layout() == nullptr) {
            // Controls placed by hand keep their places: a text too long takes a smaller font.
            FitChildTexts(window);
        } else if (window->minimumSize() == window->maximumSize()) {
            // A window of fixed size grows to hold its translated texts whole.
            window->layout()->activate();
            window->setFixedSize(window->size().expandedTo(window->sizeHint()));
            FitTabBars(window);
        }
    });
    lang->SetLanguageFile(QString::fromStdString(file));
    lang->Translate();
    return lang;
}

void FitChildTexts(QWidget* window) {
    // A push button or check box draws its text between a few pixels of margin and its mark.
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        const int mark = qobject_cast<QCheckBox*>(button) != nullptr ? 24 : 8;
        FitTextToWidth(button, button->text(), button->width() - mark);
    }
    for (auto* label : window->findChildren<QLabel*>())
        if (!label->wordWrap() && label->pixmap().isNull() && !label->text().isEmpty())
            FitTextToWidth(label, label->text(), label->width());
}

void FitTabBars(QWidget* window) {
    // Every tab shows whole, without scroll arrows: the tab bar's font shrinks until they fit.
    for (auto* tabs : window->findChildren<QTabWidget*>()) {
        QTabBar* bar = tabs->tabBar();
        QFont font = bar->font();
        while (bar->sizeHint().width() > tabs->width() &&
               font.pointSizeF() - 0.5 >= LeastFittedPointSize) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
            bar->setFont(font);
        }
    }
}

std::string WindowLanguageFile(const QObject* window) {
    const auto* lang =
        window->findChild<const TLanguage*>(QStringLiteral("Lang"), Qt::FindDirectChildrenOnly);
    return lang != nullptr ? lang->LanguageFile().toStdString() : std::string();
}

QString WindowMessage(const QObject* window, const char* text) {
    const auto* lang =
        window->findChild<const TLanguage*>(QStringLiteral("Lang"), Qt::FindDirectChildrenOnly);
    return lang != nullptr ? lang->GetMessage(text) : QString::fromUtf8(text);
}

} // namespace tavuri
