// The layout editor's panel `EditorPanel` above the board: the counts of tiles, free tiles and
// tiles needed, and the edit box `Edit1` with the layout's title.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "layouts/editor_counts.h"

class QLabel;
class QLineEdit;

namespace tavuri {

class EditorPanel : public QWidget {
    Q_OBJECT
public:
    explicit EditorPanel(QWidget* parent = nullptr);

    void SetCounts(const EditorCounts& counts);
    void SetTitle(const std::string& title);
    std::string Title() const;
    QLineEdit* Edit() const { return edit_; }
    // The counters' value labels, by the caption's name ("Label30", "Label3", "Label4").
    QLabel* Value(const char* captionName) const;

    // Every change of the edit box's text.
    std::function<void(const std::string&)> OnTitleEdited;

private:
    QLabel* tiles_ = nullptr;
    QLabel* free_ = nullptr;
    QLabel* needed_ = nullptr;
    QLineEdit* edit_ = nullptr;
};

} // namespace tavuri
