// tavuri-tool play slider: the easy or hard game, played by clicks on cells X,Y.
#include <optional>
#include <utility>

#include "games/slider/slider.h"
#include "tool/commands.h"
#include "tool/play/play_command.h"
#include "tool/play/play_game.h"

namespace tavuri::tool {
namespace {

// "X,Y" as two whole numbers; any numbers will do, a cell off the board clicks no cell.
std::optional<std::pair<std::int32_t, std::int32_t>> ParseCell(const std::string& word) {
    // Splits at the first comma; "3,4" gives (3, 4), while "34" has no comma and gives nothing.
    const size_t comma = word.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::optional<std::int32_t> x = ParseInt(word.substr(0, comma));
    const std::optional<std::int32_t> y = ParseInt(word.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return std::pair{*x, *y};
}

// A dynamic_cast to a reference throws std::bad_cast if the game for the Slider mode is not a
// Slider.
Slider& SliderOf(TTavuri& host) {
    return dynamic_cast<Slider&>(host.GameFor(GameMode::Slider));
}

class SliderPlay final : public WithHardOption<PlayGame> {
public:
    // Only click moves carry a cell; checking it here lets Apply dereference ParseCell's result.
    bool MoveIsWellFormed(const PlayMove& move) const override {
        return move.Name != "click" || ParseCell(move.Args[0]).has_value();
    }

    // The Hard option picks the hard sender, otherwise the easy one.
    int Start(PlaySession& session, std::ostream&) override {
        session.Host.GameFor(GameMode::Slider)
            .Start(Hard ? Sender::SliderHard : Sender::SliderEasy);
        return 0;
    }

    MoveStatus Apply(PlaySession& session, const PlayMove& move) override {
        if (move.Name != "click") return ApplyCommandMove(session, move);
        TTavuri& host = session.Host;
        // Once the host has left Slider mode, clicks are refused.
        if (host.Mode() != GameMode::Slider) return MoveStatus::Refused;
        const auto [x, y] = *ParseCell(move.Args[0]);
        // A cell off the board is a click in the margin: nothing happens.
        if (SliderBoard::Inside(x, y))
            host.SliderUp(MouseButton::Left, SliderCentreX(x), SliderCentreY(y));
        return MoveStatus::Done;
    }

    void PrintState(PlaySession& session, std::ostream& out) override {
        TTavuri& host = session.Host;
        Slider& slider = SliderOf(host);
        slider.CountMoves();
        // One row per line, y from 1 to SliderSize, each cell written as the digit '0' plus its
        // value, so 3 prints as "3".
        for (int y = 1; y <= SliderSize; ++y) {
            for (int x = 1; x <= SliderSize; ++x)
                out << static_cast<char>('0' + slider.Board().Cell(x, y));
            out << "\n";
        }
        const SliderNextTiles& next = slider.NextTiles();
        out << "next " << int{next[0]} << ' ' << int{next[1]} << ' ' << int{next[2]} << "\n";
        out << "score " << slider.Score() << "\n";
        out << "selected " << slider.Selection().X << ',' << slider.Selection().Y << "\n";
        // Says yes only while the host is still in Slider mode and the slider reports a back move
        // available.
        const bool back = host.Mode() == GameMode::Slider && slider.BackAvailable();
        out << "back " << (back ? "yes" : "no") << "\n";
    }
};

} // namespace

std::unique_ptr<PlayGame> MakeSliderPlay() {
    return std::make_unique<SliderPlay>();
}

} // namespace tavuri::tool
