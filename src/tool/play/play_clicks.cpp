// tavuri-tool play clicks: the board of 18 x 12 pieces, clicks on cells by column and row.

#include "games/clicks/clicks.h"
#include "games/clicks/clicks_geometry.h"
#include "tool/commands.h"
#include "tool/play/play_game.h"

namespace tavuri::tool {
namespace {

// "C,R" as two whole numbers.
std::optional<ClicksCell> ParseCell(const std::string& text) {
    // The text is split at its first comma, so "3,4,5" fails on "4,5". Negative numbers such as
    // "-1,0" parse and later count as a click outside the board.
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::optional<std::int32_t> c = ParseInt(text.substr(0, comma));
    const std::optional<std::int32_t> r = ParseInt(text.substr(comma + 1));
    if (!c || !r) return std::nullopt;
    return ClicksCell{*c, *r};
}

class ClicksPlay final : public PlayGame {
public:
    OptionStatus ParseOption(const std::vector<std::string>& args, size_t& i,
                             std::string& why) override {
        if (args[i] != "--level") return OptionStatus::NotMine;
        // `--level` as the last word reads as an empty level and is reported Bad.
        const std::string level = i + 1 < args.size() ? args[++i] : "";
        if (level == "easy")
            Level = Sender::ClicksEasy;
        else if (level == "normal")
            Level = Sender::ClicksNormal;
        else if (level == "hard")
            Level = Sender::ClicksHard;
        else {
            why = "the level must be easy, normal or hard";
            return OptionStatus::Bad;
        }
        return OptionStatus::Taken;
    }

    // Only `click` needs a cell; other moves pass and are judged when played.
    bool MoveIsWellFormed(const PlayMove& move) const override {
        return move.Name != "click" || ParseCell(move.Args[0]).has_value();
    }

    // Starts the Clicks game at the chosen level, which is Normal unless --level changed it.
    int Start(PlaySession& session, std::ostream&) override {
        session.Host.GameFor(GameMode::Clicks).Start(Level);
        return 0;
    }

    // A cell of the board is clicked in its middle; any other is a click on a point of the
    // game picture that belongs to no cell.
    MoveStatus Apply(PlaySession& session, const PlayMove& move) override {
        if (move.Name != "click") return ApplyCommandMove(session, move);
        TTavuri& host = session.Host;
        if (host.Mode() != GameMode::Clicks) return MoveStatus::Refused;
        // The cell was checked by MoveIsWellFormed, so the dereference cannot meet an empty value.
        const ClicksCell cell = *ParseCell(move.Args[0]);
        const ClicksArea area = ClicksArea::In(host.GamePictureWidth(), host.GamePictureHeight());
        std::int32_t x = 0, y = 0;
        // An inside cell is hit 48 pixels right of and below its corner: column 2 gives x =
        // area.Left + 2 × ClicksCellSize + 48.
        if (ClicksBoard::Inside(cell.Column, cell.Row)) {
            x = area.Left + ClicksCellSize * cell.Column + 48;
            y = area.Top + ClicksCellSize * cell.Row + 48;
        } else {
            // A cell off the board becomes a point one cell size up and left of the area's corner.
            x = area.Left - ClicksCellSize;
            y = area.Top - ClicksCellSize;
        }
        host.ButtonDown(MouseButton::Left, x, y);
        return MoveStatus::Done;
    }

    // After CountMoves, the block prints one line of digits per row, each '0' plus the piece
    // value, then `left`, `groups` and `undo`.
    void PrintState(PlaySession& session, std::ostream& out) override {
        TTavuri& host = session.Host;
        auto& clicks = static_cast<ClicksGame&>(host.GameFor(GameMode::Clicks));
        clicks.CountMoves();
        const ClicksBoard& board = clicks.Pieces();
        for (int r = 0; r < ClicksRows; ++r) {
            for (int c = 0; c < ClicksColumns; ++c)
                out << static_cast<char>('0' + board.At(c, r));
            out << "\n";
        }
        out << "left " << host.TheBoard().TilesLeft << "\n";
        out << "groups " << host.TheBoard().MovesLeft << "\n";
        out << "undo " << clicks.ClicksMoveCount() << "\n";
    }

private:
    Sender Level = Sender::ClicksNormal;
};

} // namespace

// Gives a fresh ClicksPlay whose level starts at Normal.
std::unique_ptr<PlayGame> MakeClicksPlay() {
    return std::make_unique<ClicksPlay>();
}

} // namespace tavuri::tool
