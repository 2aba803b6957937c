// The layout editor: builds or changes a layout on the board itself (mode 8), keeps the board
// and the layout map in step, counts the tiles, and saves the result as a .lay file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/board.h"
#include "core/game.h"
#include "layouts/editor_counts.h"

namespace tavuri {

class TTavuri;

enum class EditorSave : std::uint8_t { Save, SaveAs, TryIt };
enum class EditorMove : std::uint8_t { Left, Right, Top, Bottom };

class LayoutEditor : public Game {
public:
    explicit LayoutEditor(TTavuri& owner) : Tavuri(owner) {}

    // "Create Layout" (empty) and "Edit Layout" (the current layout).
    void Open(bool empty);
    // The chooser's "Edit": layout number n becomes current and the editor opens on it, with
    // no game started; false (reported) when its file cannot be read.
    bool OpenOn(int number);
    // Left button: add a tile where the pointer is; right button: take the tile there away.
    void Click(std::int32_t x, std::int32_t y, MouseButton button) override;
    // The ghost tile follows the pointer (board-relative point).
    void Hover(std::int32_t x, std::int32_t y) override;
    // Moves the whole layout by one cell; false (nothing changes) when a place would leave
    // the usable area.
    bool Move(EditorMove direction);
    // "Save", "Save as..." and "Try it": true when the layout was saved and its game started.
    bool SaveAndExit(EditorSave kind);
    // "Exit": leaves without saving and plays the layout as its file holds it.
    void Exit();

    int FreeTiles() const;
    EditorCounts Counts() const;
    int TilesToPlace() const { return ToPlace; }
    // The place a left click would add a tile at (1-based), as the ghost tile shows it.
    std::optional<TilePosition> Ghost() const { return GhostPlace; }
    bool SaveEnabled() const { return CanSave; }

    // The panel's edit box.
    const std::string& TitleText() const { return Title; }
    void SetTitleText(std::string text) { Title = std::move(text); }

private:
    bool Add(std::int32_t x, std::int32_t y);
    bool Remove(std::int32_t x, std::int32_t y);
    // Writes the file and registers it; false when cancelled or the write failed.
    bool SaveLayout();
    void Register(const std::string& name);
    void ShowCounts();
    void Leave(); // the preview forgotten, the panel hidden

    TTavuri& Tavuri;
    int ToPlace = 144;
    bool CanSave = false;
    std::string Title;
    std::optional<TilePosition> GhostPlace;
};

} // namespace tavuri
