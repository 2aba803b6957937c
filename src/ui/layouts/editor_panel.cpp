// The editor panel's labels, values and edit box.
#include "ui/layouts/editor_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include "layouts/layout_texts.h"
#include "ui/language/plain_text.h"

namespace tavuri {

namespace {

// Caps the title edit box at 50 characters through setMaxLength below, so neither typing nor
// pasting can make it longer.
constexpr int TitleLimit = 50;

// The name is one line of the layout file: a line break or another control character pasted
// into the box becomes a space there and then, so the box never holds a name the file would
// break.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place instead of rejecting it: each control character becomes a space
    // and the answer is always Acceptable, so a pasted "A\nB" lands in the box as "A B".
    State validate(QString& input, int&) const override {
        for (QChar& c : input)
            if (c.category() == QChar::Other_Control) c = u' ';
        return Acceptable;
    }
};

// A caption reads as the given text followed by " :", in bold dark-red Arial 10. Its object name
// is also the prefix of its value label's name, and it only gets a tooltip when a hint is given.
QLabel* Caption(QWidget* parent, const char* name, const char* text, const char* hint) {
    QLabel* label = PlainLabel(QString::fromUtf8(text) + QStringLiteral(" :"), parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(128, 0, 0));
    label->setPalette(pal);
    if (hint != nullptr) label->setToolTip(QString::fromUtf8(hint));
    return label;
}

// Each value label starts at "0". Its minimum width fits three digits plus 8 pixels, so counts up
// to three digits show without the row reflowing.
QLabel* Value(QWidget* parent, const QString& name) {
    QLabel* label = PlainLabel(QStringLiteral("0"), parent);
    label->setObjectName(name);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 8);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

EditorPanel::EditorPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("EditorPanel");
    // Its own light face: the window's client area behind it is black.
    setAutoFillBackground(true);
    // The panel paints its own background with this palette because autofill is on.
    QPalette face = palette();
    face.setColor(QPalette::Window, QColor(236, 233, 216));
    face.setColor(QPalette::WindowText, Qt::black);
    setPalette(face);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(6);
    // Adds each counter as a caption and a sunken value label. The value label is named after the
    // caption ("Label30" gives "Label30Value") and shares its tooltip. The lambda returns the
    // value label, which SetCounts later writes to.
    const auto add = [this, row](const char* name, const char* text, const char* hint) {
        QLabel* caption = Caption(this, name, text, hint);
        // Qualified with tavuri:: because the member EditorPanel::Value would otherwise hide the
        // free helper inside the class.
        QLabel* value = tavuri::Value(this, QString::fromLatin1(name) + QStringLiteral("Value"));
        value->setToolTip(caption->toolTip());
        row->addWidget(caption);
        row->addWidget(value);
        row->addSpacing(12);
        return value;
    };
    tiles_ = add("Label30", texts::EditorTilesLabel, texts::EditorTilesHint);
    free_ = add("Label3", texts::EditorFreeLabel, texts::EditorFreeHint);
    needed_ = add("Label4", texts::EditorNeededLabel, texts::EditorNeededHint);
    row->addWidget(Caption(this, "LabelLayout", texts::EditorNameLabel, nullptr));
    edit_ = new QLineEdit(this);
    edit_->setObjectName("Edit1");
    edit_->setMaxLength(TitleLimit);
    // The validator's parent is the edit box, so it is deleted with it.
    edit_->setValidator(new NameValidator(edit_));
    edit_->setMinimumWidth(220);
    // Stretch factor 1 gives the edit box all the spare width of the row.
    row->addWidget(edit_, 1);
    // textChanged also fires when SetTitle changes the text, not only on typing, so OnTitleEdited
    // sees both. Nothing is called while the callback is empty.
    connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (OnTitleEdited) OnTitleEdited(text.toStdString());
    });
}

void EditorPanel::SetCounts(const EditorCounts& counts) {
    tiles_->setNum(counts.Tiles);
    free_->setNum(counts.FreeTiles);
    needed_->setNum(counts.Needed);
}

void EditorPanel::SetTitle(const std::string& title) {
    edit_->setText(QString::fromStdString(title));
}

std::string EditorPanel::Title() const {
    return edit_->text().toStdString();
}

// Finds a value label by the name the add lambda gave it: Value("Label3") returns free_, and an
// unknown caption name gives nullptr.
QLabel* EditorPanel::Value(const char* captionName) const {
    return findChild<QLabel*>(QString::fromLatin1(captionName) + QStringLiteral("Value"));
}

} // namespace tavuri
