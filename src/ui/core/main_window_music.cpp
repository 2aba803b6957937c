// The window's side of sound and music: the Music menu with the tunes found, the sound options,
// the toolbar's "Music" button, and the marks kept in step with the music's state.
#include <QMenu>
#include <QToolButton>

#include "audio/audio_output.h"
#include "audio/music.h"
#include "core/tavuri.h"
#include "ui/core/file_items_menu.h"
#include "ui/core/main_window.h"

namespace tavuri {

// Keeps the output for wave sounds and the MOD check, and gives the same output to the game's
// music as its player. Only a pointer is kept, so the output must outlive the window.
void MainWindow::UseAudio(AudioOutput& audio) {
    audio_ = &audio;
    game_->TheMusic().SetPlayer(audio);
}

QMenu* MainWindow::MusicMenu() const {
    return tunes_->Menu();
}

// False until UseAudio has given an output, whatever the EnableMOD option says; after that it
// needs both the option and the output's MOD support.
bool MainWindow::ModPlayerWanted() const {
    return game_->Settings().EnableMOD && audio_ != nullptr && audio_->ModSupported();
}

void MainWindow::BuildMusicMenu() {
    QMenu* menu = AddMenu(nullptr, "Music", QStringLiteral("&Music"));
    AddCommand(menu, "RandomMusic", QStringLiteral("Random Music"), {}, true);
    menu->addSeparator();
    // Tune n sits at menu position n + 1, after "Random Music" and the separator.
    tunes_ = std::make_unique<FileItemsMenu>(menu);
}

void MainWindow::AddSoundOptions(QMenu* menu) {
    menu->addSeparator();
    AddCommand(menu, "StartMusic", QStringLiteral("Run music automatically at startup"), {}, true);
    AddCommand(menu, "EnableMOD", QStringLiteral("Enable MOD digital music player"), {}, true);
    AddCommand(menu, "PlaySounds", QStringLiteral("Play sound effects"), {}, true);
    AddCommand(menu, "PlayMusic", QStringLiteral("Play music"), {}, true);
}

void MainWindow::ConnectMusic() {
    // Wraps a Music click handler in a slot that runs it on the game's music and then calls
    // SyncMusic, so the menu marks and the toolbar button follow whatever state the handler left.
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
    // The tune menu's check follows the music's current tune number, so a pick made inside Music,
    // such as a random one, shows as well.
    tunes_->Check(music.MidiNumber());
    const Options& o = game_->Settings();
    for (const auto& [name, on] :
         {std::pair{"RandomMusic", o.RandomMusic}, std::pair{"PlayMusic", o.PlayMusic},
          std::pair{"StartMusic", o.StartMusic}, std::pair{"PlaySounds", o.PlaySounds},
          std::pair{"EnableMOD", o.EnableMOD}})
        Command(QString::fromLatin1(name))->setChecked(on);
    // The toolbar's "SetMusic" button, when one exists, is usable only while the PlayMusic option
    // is on.
    if (QToolButton* button = ToolButton(QStringLiteral("SetMusic")))
        button->setEnabled(o.PlayMusic);
}

void MainWindow::PlayWave(std::string_view name) {
    // Sound effects are dropped without a word until UseAudio has given an output.
    if (audio_ != nullptr) audio_->PlayWave(name);
}

} // namespace tavuri
