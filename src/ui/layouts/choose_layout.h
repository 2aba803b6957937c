// The layout chooser `TChooseLayout`: every layout in a sorted list with a miniature preview
// and its counts, the favourites kept by drag and drop, and the enlarged view of all previews.
#pragma once

#include <QDialog>
#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include "core/data_paths.h"
#include "layouts/layout_preview.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tavuri {

class LayoutListBox;

struct ChooserSetup {
    std::vector<std::string> LayoutNames; // layout n is LayoutNames[n - 1]
    DataPaths Paths;                      // where the layout files are read from
    std::vector<std::string> Favourites;
    QImage Background; // BackgroundBitmap
    bool PreviewBack = false;
    QImage Minus;                         // the miniature tile
    const QWidget* GamePicture = nullptr; // the enlarged view opens centred over it
};

class TChooseLayout : public QDialog {
    Q_OBJECT
public:
    enum class Outcome { Cancel, Play, Edit, NewLayout };

    explicit TChooseLayout(ChooserSetup setup, QWidget* parent = nullptr);

    Outcome Result() const { return outcome_; }
    // The layout number of the chosen name (Play and Edit), 0 when none.
    int ChosenLayout() const { return chosen_; }
    const std::vector<std::string>& Favourites() const { return favourites_; }
    bool PreviewBack() const;

    // The handlers, public so that tests can drive them as the controls do.
    void LayoutListClick();
    void LayoutListDblClick();
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void CheckBox1Click();
    void FaveLayoutsClick();
    void FaveLayoutsDblClick();
    void FaveLayoutsDragDrop(int row); // the name selected in LayoutList dropped at a row
    void LayoutListDragDrop();         // the selected favourite dropped on LayoutList

    LayoutListBox* LayoutList() const { return layoutList_; }
    LayoutListBox* FaveLayouts() const { return faveLayouts_; }
    QCheckBox* CheckBox1() const { return checkBox1_; }
    QLabel* LayoutN() const { return layoutN_; }
    QLabel* TilesLabel() const { return tilesLabel_; }
    QLabel* MovesLabel() const { return movesLabel_; }
    const QImage& PreviewPicture() const { return minusBuffer_; }
    // The enlarged view's previews: drawn at the first use in this opening, then kept (the
    // background switch draws them again).
    const std::vector<QImage>& ExtendedPreviews();
    // Runs the enlarged view modally; tests replace it to answer for the player.
    std::function<void(class TExtendedChoose&)> RunExtended;

private:
    void SelectName(const std::string& name);
    std::string SelectedName() const;
    int NumberOf(const std::string& name) const;
    std::string PathOf(const std::string& name) const;
    void MinusRedraw();
    void ShowFavourites();
    void Finish(Outcome outcome);

    ChooserSetup setup_;
    std::vector<std::string> favourites_;
    PreviewGrid grid_;
    QImage image1_;      // the preview's background
    QImage minusBuffer_; // the preview being composed
    std::vector<QImage> extended_;
    Outcome outcome_ = Outcome::Cancel;
    int chosen_ = 0;

    LayoutListBox* layoutList_ = nullptr;
    LayoutListBox* faveLayouts_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* layoutN_ = nullptr;
    QLabel* tilesLabel_ = nullptr;
    QLabel* movesLabel_ = nullptr;
    QCheckBox* checkBox1_ = nullptr;
};

} // namespace tavuri
