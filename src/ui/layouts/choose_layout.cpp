// The layout chooser's controls and handlers.
#include "ui/layouts/choose_layout.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "layouts/favourites.h"
#include "layouts/layout_file.h"
#include "layouts/layout_paths.h"
#include "layouts/layout_texts.h"
#include "presentation/layout_preview_picture.h"
#include "ui/core/dialog_placement.h"
#include "ui/language/plain_text.h"
#include "ui/language/translator.h"
#include "ui/language/window_texts.h"
#include "ui/layouts/extended_choose.h"
#include "ui/layouts/layout_list_box.h"

namespace tavuri {

namespace {

// The dialog has no layout: every control below gets a hand-set geometry worked out from these two
// numbers.
constexpr int DialogWidth = 492, DialogHeight = 429;

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// With a null name the label stays unnamed, so no property path can reach it.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QRect at) {
    QLabel* label = PlainLabel(text, parent);
    if (name != nullptr) label->setObjectName(name);
    label->setGeometry(at);
    return label;
}

// With autoDefault off, a button that has focus does not take over Enter, so Enter keeps going to
// BitBtn1, the one button made default.
QPushButton* AddButton(QWidget* parent, const char* name, const char* text, QRect at) {
    auto* button = new QPushButton(Text(text), parent);
    button->setObjectName(name);
    button->setGeometry(at);
    button->setAutoDefault(false);
    return button;
}

} // namespace

TChooseLayout::TChooseLayout(ChooserSetup setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)) {
    setObjectName("ChooseLayout");
    setWindowTitle(Text(texts::ChooserCaption));
    setFixedSize(DialogWidth, DialogHeight);

    layoutList_ = new LayoutListBox("LayoutList", this);
    layoutList_->setGeometry(8, 8, 224, 200);
    faveLayouts_ = new LayoutListBox("FaveLayouts", this);
    faveLayouts_->setGeometry(8, 216, 224, 166);
    faveLayouts_->SelectWhileDragging = true;
    faveLayouts_->SetPartner(layoutList_);
    layoutList_->SetPartner(faveLayouts_);

    // The preview sits against the right margin: its x is 492 - 8 - PreviewWidth.
    preview_ = AddLabel(this, "Preview", {},
                        QRect(DialogWidth - 8 - PreviewWidth, 8, PreviewWidth, PreviewHeight));
    // The right-hand column starts at 244 and runs to the 8-pixel margin, so w = 492 - 8 - 244 =
    // 240. The count labels start 104 pixels further in, at 348, and are 136 wide.
    const int x = 244, w = DialogWidth - 8 - x;
    AddLabel(this, "Label1", Text(texts::FullNameLabel), QRect(x, 152, w, 18));
    layoutN_ = AddLabel(this, "LayoutN", {}, QRect(x, 170, w, 18));
    QFont bold = layoutN_->font();
    bold.setBold(true);
    layoutN_->setFont(bold);
    AddLabel(this, "Label2", Text(texts::TilesCountLabel), QRect(x, 192, 100, 18));
    tilesLabel_ = AddLabel(this, "TilesLabel", {}, QRect(x + 104, 192, w - 104, 18));
    AddLabel(this, "Label3", Text(texts::FreeCountLabel), QRect(x, 210, 100, 18));
    movesLabel_ = AddLabel(this, "MovesLabel", {}, QRect(x + 104, 210, w - 104, 18));
    checkBox1_ = new QCheckBox(Text(texts::PreviewWithBackground), this);
    checkBox1_->setObjectName("CheckBox1");
    checkBox1_->setGeometry(x, 232, w, 20);
    QLabel* heading =
        AddLabel(this, "Label4", Text(texts::FavouritesHeading), QRect(x, 262, w, 18));
    heading->setFont(bold);
    QLabel* help = AddLabel(this, "Label5", Text(texts::FavouritesHelp), QRect(x, 282, w, 100));
    help->setWordWrap(true);
    help->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The five buttons fill one row at y = 392 with 6-pixel gaps: 8+118, 132+66, 204+92, 302+88
    // and 396+88, which ends at 484 = 492 - 8.
    QPushButton* play = AddButton(this, "BitBtn1", texts::PlayThisLayout, QRect(8, 392, 118, 29));
    play->setDefault(true);
    QPushButton* edit = AddButton(this, "BitBtn3", texts::EditButton, QRect(132, 392, 66, 29));
    QPushButton* create =
        AddButton(this, "BitBtn4", texts::NewLayoutButton, QRect(204, 392, 92, 29));
    QPushButton* expand = AddButton(this, "BitBtn5", texts::ExpandButton, QRect(302, 392, 88, 29));
    QPushButton* cancel = AddButton(this, "BitBtn2", texts::Cancel, QRect(396, 392, 88, 29));
    // The object names BitBtn1 to BitBtn5 are the ones ChooseLayoutProperties addresses. Cancel
    // does not go through a handler of its own; it finishes the dialog directly.
    connect(play, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(edit, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(create, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(expand, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { Finish(Outcome::Cancel); });

    // currentRowChanged also fires when the selection is moved with the keyboard. The favourites
    // list reacts only to clicks.
    connect(layoutList_, &QListWidget::currentRowChanged, this, [this] { LayoutListClick(); });
    connect(layoutList_, &QListWidget::itemDoubleClicked, this, [this] { LayoutListDblClick(); });
    connect(faveLayouts_, &QListWidget::itemClicked, this, [this] { FaveLayoutsClick(); });
    connect(faveLayouts_, &QListWidget::itemDoubleClicked, this, [this] { FaveLayoutsDblClick(); });
    // A drop on the favourites list adds the selected layout at the row where it was dropped. A
    // drop on the layout list removes the current favourite.
    faveLayouts_->OnDrop = [this](int row) { FaveLayoutsDragDrop(row); };
    layoutList_->OnDrop = [this](int) { LayoutListDragDrop(); };
    layoutList_->OnMouseMove = [this] { layoutList_->setFocus(); };
    faveLayouts_->OnMouseMove = [this] { faveLayouts_->setFocus(); };

    // The check box starts checked; a stored "off" runs its handler.
    checkBox1_->setChecked(true);
    // The first preview background is built with the background on. When the stored setting is
    // off, CheckBox1Click rebuilds it without.
    image1_ = PreviewBackground(setup_.Background, true);
    if (!setup_.PreviewBack) {
        checkBox1_->setChecked(false);
        CheckBox1Click();
    }
    // clicked is emitted only by the user, not by the setChecked calls above, so connecting here
    // cannot run the handler a second time at start-up.
    connect(checkBox1_, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });

    favourites_ = setup_.Favourites;
    SortLikeListBox(favourites_);
    ShowFavourites();

    std::vector<std::string> names = setup_.LayoutNames;
    SortLikeListBox(names);
    {
        // While signals are blocked, filling the list and selecting row 0 do not trigger
        // LayoutListClick. It runs once afterwards, and only when there is at least one name.
        const QSignalBlocker quiet(layoutList_);
        for (const auto& name : names)
            layoutList_->addItem(QString::fromStdString(name));
        if (layoutList_->count() > 0) layoutList_->setCurrentRow(0);
    }
    if (layoutList_->count() > 0) LayoutListClick();
    // Paints the preview even when the list is empty. After a successful LayoutListClick this
    // draws it a second time.
    MinusRedraw();
}

bool TChooseLayout::PreviewBack() const {
    return checkBox1_->isChecked();
}

std::string TChooseLayout::SelectedName() const {
    const QListWidgetItem* item = layoutList_->currentItem();
    return item != nullptr ? item->text().toStdString() : std::string();
}

// Numbers are 1-based positions in setup_.LayoutNames as given, not in the sorted list box: the
// third name gives 3, and an unknown or empty name gives 0.
int TChooseLayout::NumberOf(const std::string& name) const {
    for (std::size_t i = 0; i < setup_.LayoutNames.size(); ++i)
        if (setup_.LayoutNames[i] == name) return static_cast<int>(i) + 1;
    return 0;
}

std::string TChooseLayout::PathOf(const std::string& name) const {
    return LayoutFile(setup_.Paths, name);
}

// A name that is not in the list is ignored. Signals are blocked, so each caller runs
// LayoutListClick itself when it needs the preview updated.
void TChooseLayout::SelectName(const std::string& name) {
    const QList<QListWidgetItem*> found =
        layoutList_->findItems(QString::fromStdString(name), Qt::MatchExactly);
    if (found.isEmpty()) return;
    const QSignalBlocker quiet(layoutList_);
    layoutList_->setCurrentItem(found.first());
}

void TChooseLayout::LayoutListClick() {
    const std::string name = SelectedName();
    if (name.empty()) return;
    const PreviewFacts facts = ReadPreview(PathOf(name), grid_);
    // On a failed read the method returns before the counts, the preview and the title change.
    if (!facts.Read) {
        // The preview keeps what it showed; the dialog stays open.
        ShowPlainMessage(this, QMessageBox::Warning, QApplication::applicationDisplayName(),
                         QString::fromStdString(facts.Message));
        return;
    }
    tilesLabel_->setNum(facts.Tiles);
    movesLabel_->setNum(facts.FreeTiles);
    // Redraws from grid_, in the state ReadPreview left it for this layout.
    MinusRedraw();
    layoutN_->setText(QString::fromStdString(facts.Title));
}

void TChooseLayout::MinusRedraw() {
    minusBuffer_ = ComposePreview(image1_, grid_, setup_.Minus);
    preview_->setPixmap(QPixmap::fromImage(minusBuffer_));
}

// Reads the layout again before playing, so the number played is the one just shown.
void TChooseLayout::LayoutListDblClick() {
    LayoutListClick();
    BitBtn1Click();
}

// chosen_ becomes 0 when no row is selected.
void TChooseLayout::BitBtn1Click() {
    chosen_ = NumberOf(SelectedName());
    Finish(Outcome::Play);
}

void TChooseLayout::BitBtn3Click() {
    chosen_ = NumberOf(SelectedName());
    Finish(Outcome::Edit);
}

void TChooseLayout::BitBtn4Click() {
    Finish(Outcome::NewLayout);
}

// Only Play accepts. Edit, NewLayout and Cancel all reject, so a caller has to read outcome_ to
// tell them apart.
void TChooseLayout::Finish(Outcome outcome) {
    outcome_ = outcome;
    if (outcome == Outcome::Play)
        accept();
    else
        reject();
}

// The expanded previews are composed on image1_, so the cache is cleared and the next BitBtn5Click
// builds it again with the new background.
void TChooseLayout::CheckBox1Click() {
    image1_ = PreviewBackground(setup_.Background, checkBox1_->isChecked());
    extended_.clear();
    MinusRedraw();
}

// Builds the cache only when it is empty, one image per row in list-box order, so the view's
// ChosenIndex maps straight to a row.
const std::vector<QImage>& TChooseLayout::ExtendedPreviews() {
    if (extended_.empty() && layoutList_->count() > 0) {
        std::vector<std::string> paths;
        for (int d = 0; d < layoutList_->count(); ++d)
            paths.push_back(PathOf(layoutList_->item(d)->text().toStdString()));
        extended_ = ComposeLayoutPreviews(paths, grid_, image1_, setup_.Minus);
    }
    return extended_;
}

void TChooseLayout::BitBtn5Click() {
    // repaint draws the loading text at once, before ExtendedPreviews composes the pictures.
    layoutN_->setText(WindowMessage(this, texts::LoadingLayouts));
    repaint();
    TExtendedChoose view(ExtendedPreviews(), this);
    TranslateWindow(&view, ExtendedChooseProperties(), WindowLanguageFile(this));
    view.setWindowTitle(WindowMessage(this, texts::ChooserCaption));
    CentreOverGamePicture(view, setup_.GamePicture);
    layoutN_->clear();
    // When RunExtended is set, it runs the view in place of exec.
    if (RunExtended)
        RunExtended(view);
    else
        view.exec();
    // Reduce leaves the chooser open. Chosen plays the picked row, as a double-click would. Cancel
    // closes the chooser as well.
    switch (view.Result()) {
    case TExtendedChoose::Outcome::Reduce:
        break;
    case TExtendedChoose::Outcome::Chosen:
        // An index outside the list's rows is ignored, and the chooser stays open.
        if (view.ChosenIndex() >= 0 && view.ChosenIndex() < layoutList_->count()) {
            SelectName(layoutList_->item(view.ChosenIndex())->text().toStdString());
            LayoutListDblClick();
        }
        break;
    case TExtendedChoose::Outcome::Cancel:
        Finish(Outcome::Cancel);
        break;
    }
}

// A favourite that is no longer in the layout list does nothing when clicked.
void TChooseLayout::FaveLayoutsClick() {
    const QListWidgetItem* item = faveLayouts_->currentItem();
    if (item == nullptr) return;
    const std::string name = item->text().toStdString();
    if (layoutList_->findItems(item->text(), Qt::MatchExactly).isEmpty()) return;
    SelectName(name);
    LayoutListClick();
}

void TChooseLayout::FaveLayoutsDblClick() {
    const QListWidgetItem* item = faveLayouts_->currentItem();
    if (item == nullptr || layoutList_->findItems(item->text(), Qt::MatchExactly).isEmpty()) return;
    SelectName(item->text().toStdString());
    LayoutListDblClick();
}

// Inserts the selected layout at the drop row, where a negative row becomes 0, and then rebuilds
// the list from favourites_.
void TChooseLayout::FaveLayoutsDragDrop(int row) {
    const std::string name = SelectedName();
    if (name.empty()) return;
    DropFavourite(favourites_, static_cast<std::size_t>(std::max(row, 0)), name);
    ShowFavourites();
}

// Removes the favourite at the current row, provided that row is within favourites_.
void TChooseLayout::LayoutListDragDrop() {
    const int row = faveLayouts_->currentRow();
    if (row < 0 || row >= static_cast<int>(favourites_.size())) return;
    favourites_.erase(favourites_.begin() + row);
    ShowFavourites();
}

void TChooseLayout::ShowFavourites() {
    // Signals are blocked so that clearing and refilling the list trigger no handlers.
    const QSignalBlocker quiet(faveLayouts_);
    faveLayouts_->clear();
    for (const auto& name : favourites_)
        faveLayouts_->addItem(QString::fromStdString(name));
}

} // namespace tavuri
