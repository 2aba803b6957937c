// The hall-of-fame window.
#include "ui/persistence/hall_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "layouts/layout_texts.h"
#include "persistence/hall_text.h"
#include "ui/core/ui_texts.h"
#include "ui/language/plain_text.h"
#include "ui/language/translator.h"

namespace tavuri {

namespace {

QString FromUtf8(const std::string& text) {
    // Passes the length explicitly, so the whole std::string is converted, including any zero
    // bytes inside it.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

HallWindow::HallWindow(HallWindowData& data, std::vector<HallCategoryItem> categories,
                       int currentCategory, bool openedFromGame, int hallRank,
                       const QImage& background, QWidget* parent)
    : QDialog(parent), data_(data), categories_(std::move(categories)),
      gameCategory_(currentCategory), openedFromGame_(openedFromGame), hallRank_(hallRank) {
    setObjectName("HallWindow");
    setWindowTitle(QStringLiteral("Hall of Fame"));

    // One row per rank and five columns. The table is read-only, with no selection and no focus.
    table_ = new QTableWidget(HallRanks, 5, this);
    table_->setObjectName("HallTable");
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    QFont mono = table_->font();
    mono.setFamily(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    table_->setFont(mono);
    // The background image tiles the table's base; a null image keeps the default palette.
    if (!background.isNull()) {
        QPalette pal = table_->palette();
        pal.setBrush(QPalette::Base, QBrush(background));
        table_->setPalette(pal);
    }

    // The column headings are labels of their own that the table's header shows, so a language
    // file reaches them by name.
    static constexpr std::pair<const char*, const char*> Headings[] = {{"Label21", "Rank"},
                                                                       {"Label22", "Player Name"},
                                                                       {"Label23", "Time"},
                                                                       {"Label24", "Malus"},
                                                                       {"Label46", "Date"}};
    // The heading labels stay hidden. GenerateList reads their text each time it fills the header,
    // so a caption changed through a label's name shows on the next rebuild.
    for (const auto& [name, caption] : Headings) {
        QLabel* heading = PlainLabel(QString::fromLatin1(caption), this);
        heading->setObjectName(QString::fromLatin1(name));
        heading->hide();
        headings_.push_back(heading);
    }

    QLabel* text = PlainLabel(
        QStringLiteral("Choose a layout from the combo box below. You will get the 10 best scores "
                       "for this layout. Press \"Reset Scores\" to delete the High Scores for this "
                       "specific layout. When you win a game, you can still change the Player "
                       "Name in real time."),
        this);
    text->setObjectName("Label45");
    text->setWordWrap(true);

    auto* group = new QGroupBox(QStringLiteral("Player Name"), this);
    group->setObjectName("PlayerPanel");
    name_ = new QLineEdit(FromUtf8(data_.PlayerName()), group);
    name_->setObjectName("PlayerName");
    // The player's name field takes at most 8 characters.
    name_->setMaxLength(8);
    (new QVBoxLayout(group))->addWidget(name_);

    combo_ = new QComboBox(this);
    combo_->setObjectName("LayoutComboBox");
    // Each combo entry keeps its category number as item data; SelectedCategory reads it back.
    for (const auto& item : categories_)
        combo_->addItem(item.Caption, item.Category);

    auto* reset = new QPushButton(QStringLiteral("Reset Scores"), this);
    reset->setObjectName("ResetButton");
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("BitBtn1");
    ok->setDefault(true);
    auto* launch = new QPushButton(QStringLiteral("Launch"), this);
    launch->setObjectName("BitBtn2");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(launch);
    buttons->addWidget(ok);
    auto* layout = new QGridLayout(this);
    layout->addWidget(table_, 0, 0, 1, 2);
    layout->addWidget(text, 1, 0);
    layout->addWidget(group, 1, 1);
    layout->addWidget(combo_, 2, 0, 1, 2);
    layout->addLayout(buttons, 3, 0, 1, 2);
    table_->setMinimumSize(430, 330);

    // activated fires only on the user's choice, not on the setCurrentIndex inside GenerateList,
    // so rebuilding the list never retriggers itself.
    connect(combo_, &QComboBox::activated, this, [this] { GenerateList(SelectedCategory()); });
    // textEdited fires only on typing, not on setText. Each keystroke passes the name to the data,
    // then rebuilds the table so the highlighted entry shows the new name at once.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& value) {
        data_.PlayerNameEdited(value.toStdString());
        GenerateList(SelectedCategory());
    });
    connect(reset, &QPushButton::clicked, this, [this] { DeleteHighscores(); });
    connect(launch, &QPushButton::clicked, this, [this] {
        // Launch does nothing while no category is selected.
        if (SelectedCategory() == 0) return;
        launched_ = true;
        accept();
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The table is filled before setFixedSize, so the fixed size is measured with the table's
    // contents in place.
    GenerateList(currentCategory);
    setFixedSize(sizeHint());
}

int HallWindow::SelectedCategory() const {
    // An empty combo box gives 0, the value every caller treats as no category.
    return combo_->currentIndex() < 0 ? 0 : combo_->currentData().toInt();
}

void HallWindow::GenerateList(int category) {
    // The table on show is always the one the list selects, so "Reset Scores" erases it.
    if (const int index = combo_->findData(category); index >= 0)
        combo_->setCurrentIndex(index);
    else
        category = SelectedCategory();
    // Score categories head the third column with the score caption instead of "Time". Category
    // 1040 heads the fourth with the level caption instead of "Malus".
    const bool score = IsScoreCategory(category);
    table_->setHorizontalHeaderLabels(
        {headings_[0]->text(), headings_[1]->text(),
         score ? WindowMessage(this, texts::HallScore) : headings_[2]->text(),
         category == 1040 ? WindowMessage(this, texts::LevelCaption) : headings_[3]->text(),
         headings_[4]->text()});
    // The records are indexed by rank - 1 for ranks 1 to HallRanks, so Records must return at
    // least HallRanks entries.
    const auto records = data_.Records(category);
    for (int rank = 1; rank <= HallRanks; ++rank) {
        const HallRowText row =
            HallWindowRow(category, records[static_cast<std::size_t>(rank - 1)]);
        const QString cells[] = {QString::number(rank), FromUtf8(row.Name), FromUtf8(row.Value),
                                 FromUtf8(row.Fourth), FromUtf8(row.Date)};
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Only the name cell of the game's new entry is highlighted, white on teal. That needs
            // the window opened from a game, the shown category equal to the game's, and the row
            // equal to hallRank_.
            if (column == 1 && openedFromGame_ && category == gameCategory_ && rank == hallRank_) {
                item->setForeground(Qt::white);
                item->setBackground(QColor(0, 128, 128));
            }
            // setItem replaces the item from the previous rebuild; the table owns the new one.
            table_->setItem(rank - 1, column, item);
        }
    }
}

bool HallWindow::DeleteHighscores(bool confirm) {
    const int category = SelectedCategory();
    // Without a selected category it returns false without asking anything.
    if (category == 0) return false;
    // Cancel is the question's default button, and any answer other than Ok leaves the scores
    // untouched.
    if (confirm &&
        AskPlain(this, WindowMessage(this, texts::PleaseConfirm),
                 WindowMessage(this, texts::HallRemoveQuestion),
                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    data_.ResetScores(category);
    // Rebuilds the same category so the cleared table shows at once.
    GenerateList(category);
    return true;
}

} // namespace tavuri
