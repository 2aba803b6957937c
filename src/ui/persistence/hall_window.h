// The hall-of-fame window `THallWindow`: the ten best of a category, the player's name with
// live rename of a new entry, Reset Scores and Launch.
#pragma once

#include <QDialog>
#include <QImage>

#include <string>
#include <vector>

#include "persistence/hall_of_fame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace tavuri {

// What the window reads and changes; the main window implements it over the controller.
class HallWindowData {
public:
    virtual ~HallWindowData() = default;
    virtual HallRecords Records(int category) const = 0;
    virtual std::string PlayerName() const = 0;
    // The name field changed: apply the player-name rules (and repaint the side panel).
    virtual void PlayerNameEdited(const std::string& text) = 0;
    virtual void ResetScores(int category) = 0;
};

struct HallCategoryItem {
    int Category = 0;
    QString Caption;
};

class HallWindow : public QDialog {
    Q_OBJECT
public:
    // openedFromGame: the window shows the end of a game whose category is currentCategory
    // and whose entry is at hallRank.
    HallWindow(HallWindowData& data, std::vector<HallCategoryItem> categories, int currentCategory,
               bool openedFromGame, int hallRank, const QImage& background,
               QWidget* parent = nullptr);

    void GenerateList(int category);
    // The category of the selected list item, 0 when none is selected.
    int SelectedCategory() const;
    bool Launched() const { return launched_; }
    // Asks before clearing; returns whether it cleared. confirm=false skips the question.
    bool DeleteHighscores(bool confirm = true);

    QTableWidget* Table() const { return table_; }
    QComboBox* CategoryList() const { return combo_; }
    QLineEdit* NameField() const { return name_; }

private:
    HallWindowData& data_;
    std::vector<HallCategoryItem> categories_;
    std::vector<QLabel*> headings_; // the five column headings
    int gameCategory_;
    bool openedFromGame_;
    int hallRank_;
    bool launched_ = false;
    QTableWidget* table_;
    QComboBox* combo_;
    QLineEdit* name_;
};

} // namespace tavuri
