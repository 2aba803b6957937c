// The window's side of sound and music: the Music menu with the tunes found, the sound options,
// the toolbar's "Music" button, and the marks kept in step with the music's state.
#include <QMenu>
#include <QToolButton>

#include "audio/audio_output.h"
#include "audio/music.h"
#include "core/tavuri.h"
#include "ui/core/main_window.h"

namespace tavuri {

void MainWindow::UseAudio(AudioOutput& audio) {
    audio_ = &audio;
    game_->TheMusic().SetPlayer(audio);
}

bool MainWindow::ModPlayerWanted() const {
    return game_->Settings().EnableMOD && audio_ != nullptr && audio_->ModSupported();
}

void MainWindow::BuildMusicMenu() {
    musicMenu_ = AddMenu(nullptr, "Music", QStringLiteral("&Music"));
    AddCommand(musicMenu_, "RandomMusic", QStringLiteral("Random Music"), {}, true);
    musicMenu_->addSeparator();
}

void MainWindow::AddSoundOptions(QMenu* menu) {
    menu->addSeparator();
    AddCommand(menu, "StartMusic", QStringLiteral("Run music automatically at startup"), {}, true);
    AddCommand(menu, "EnableMOD", QStringLiteral("Enable MOD digital music player"), {}, true);
    AddCommand(menu, "PlaySounds", QStringLiteral("Play sound effects"), {}, true);
    AddCommand(menu, "PlayMusic", QStringLiteral("Play music"), {}, true);
}

// Tune n sits at menu position n + 1, after "Random Music" and the separator.
void MainWindow::BuildTuneItems() {
    const std::vector<FoundFile>& tunes = game_->TheMusic().Tunes();
    for (std::size_t i = 0; i < tunes.size(); ++i) {
        QAction* item = musicMenu_->addAction(QString::fromStdString(tunes[i].Name));
        item->setObjectName(QStringLiteral("Tune%1").arg(i + 1));
        item->setCheckable(true);
        const int number = static_cast<int>(i) + 1;
        connect(item, &QAction::triggered, this, [this, number] {
            game_->TheMusic().LoadMidiClick(number);
            SyncMusic();
        });
        tuneItems_.push_back(item);
    }
}

void MainWindow::ConnectMusic() {
    const auto music = [this](void (Music::*handler)()) {
        return [this, handler] {
            (game_->TheMusic().*handler)();
            SyncMusic();
        };
    };
    Connect("RandomMusic", music(&Music::RandomMusicClick));
    Connect("PlayMusic", music(&Music::PlayMusicClick));
    Connect("SetMusic", music(&Music::SetMusicClick));
    Connect("EnableMOD", music(&Music::EnableMODClick));
    ConnectOption("StartMusic", &Options::StartMusic);
    ConnectOption("PlaySounds", &Options::PlaySounds);
}

void MainWindow::SyncMusic() {
    const Music& music = game_->TheMusic();
    for (std::size_t i = 0; i < tuneItems_.size(); ++i)
        tuneItems_[i]->setChecked(static_cast<int>(i) + 1 == music.MidiNumber());
    const Options& o = game_->Settings();
    for (const auto& [name, on] :
         {std::pair{"RandomMusic", o.RandomMusic}, std::pair{"PlayMusic", o.PlayMusic},
          std::pair{"StartMusic", o.StartMusic}, std::pair{"PlaySounds", o.PlaySounds},
          std::pair{"EnableMOD", o.EnableMOD}})
        Command(QString::fromLatin1(name))->setChecked(on);
    if (QToolButton* button = ToolButton(QStringLiteral("SetMusic")))
        button->setEnabled(o.PlayMusic);
}

void MainWindow::PlayWave(std::string_view name) {
    if (audio_ != nullptr) audio_->PlayWave(name);
}

} // namespace tavuri
