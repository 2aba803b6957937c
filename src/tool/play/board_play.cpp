// Tile clicks and the state block of the board games in tavuri-tool play.
#include "tool/play/board_play.h"

#include "board/geometry.h"
#include "tool/commands.h"

namespace tavuri::tool {

// The face rectangle comes from the geometry with column and level made zero-based. The hit test
// works in board coordinates, so the board origin is taken off each picture point before testing.
std::optional<std::pair<int, int>> TileFacePoint(const TTavuri& host, int tile) {
    const Board& board = host.TheBoard();
    const TilePosition p = board.Place(tile);
    if (tile < 1 || tile > 144 || !p.OnBoard()) return std::nullopt;
    const BoardGeometry& g = host.Geometry();
    const int left = g.CoordX(p.Column - 1, p.Level - 1);
    const int top = g.CoordY(p.Row - 1, p.Level - 1);
    const auto hits = [&](int x, int y) {
        return WhatTileThere(board, g, x - g.BoardOriginX, y - g.BoardOriginY) == tile;
    };
    // The centre is tried first: with a tile width of 40 it is left + 20.
    const int cx = left + g.TileWidth / 2, cy = top + g.TileHeight / 2;
    if (hits(cx, cy)) return std::pair{cx, cy};
    // Tiles half on top of it hide its centre: any other pixel of the face will do.
    for (int y = top; y < top + g.TileHeight; ++y)
        for (int x = left; x < left + g.TileWidth; ++x)
            if (hits(x, y)) return std::pair{x, y};
    return std::nullopt;
}

// The running game's CountMoves is called before anything is read, so free list and move count
// match the board. Tiles 1..144 are listed only while on the board.
void PrintBoardState(TTavuri& host, std::ostream& out, bool withMoves) {
    host.GameFor(host.Mode()).CountMoves();
    const Board& board = host.TheBoard();
    out << "tiles " << board.TilesLeft << "\n";
    for (int n = 1; n <= 144; ++n) {
        const TilePosition p = board.Place(n);
        if (p.OnBoard()) out << n << ' ' << p.Column << ' ' << p.Row << ' ' << p.Level << "\n";
    }
    if (withMoves) {
        out << "free";
        for (int k = 1; k <= board.FreeCount; ++k)
            out << ' ' << int(board.FreeList[static_cast<size_t>(k)]);
        out << "\nmoves " << board.MovesLeft << "\n";
    }
    const PlayState& play = host.Play();
    out << "selected " << int(play.Selected1) << ' ' << int(play.Selected2) << "\n"
        << "penalty " << play.Clock.PenaltySeconds << "\n";
}

// Only `click` and `pair` are checked here, and only that each word parses as a whole number. A
// number outside 1..144 passes and is answered in ClickTile.
bool BoardPlayGame::MoveIsWellFormed(const PlayMove& move) const {
    if (move.Name != "click" && move.Name != "pair") return true;
    for (const std::string& arg : move.Args)
        if (!ParseInt(arg)) return false;
    return true;
}

MoveStatus BoardPlayGame::Apply(PlaySession& session, const PlayMove& move) {
    if (move.Name == "click") return ClickTile(session, move.Args[0]);
    if (move.Name == "pair") {
        // The second click is made only when the first was not refused. A Done first click still
        // may have selected nothing.
        if (ClickTile(session, move.Args[0]) == MoveStatus::Refused) return MoveStatus::Refused;
        return ClickTile(session, move.Args[1]);
    }
    return ApplyCommandMove(session, move);
}

// The number is dereferenced unchecked because MoveIsWellFormed already passed it. Outside a game
// mode the click is refused. A tile number not on the board is Done with no click and no output.
MoveStatus BoardPlayGame::ClickTile(PlaySession& session, const std::string& number) {
    TTavuri& host = session.Host;
    if (!IsGame(host.Mode())) return MoveStatus::Refused;
    const int tile = *ParseInt(number);
    const TilePosition p = host.TheBoard().Place(tile);
    if (tile < 1 || tile > 144 || !p.OnBoard()) return MoveStatus::Done;
    // A tile with another tile in its own cell one level up, or with no visible pixel, is reported
    // `hidden` rather than clicked.
    const std::optional<std::pair<int, int>> at =
        host.TheBoard().Cell(p.Column, p.Row, p.Level + 1) != 0 ? std::nullopt
                                                                : TileFacePoint(host, tile);
    if (!at) {
        session.Out << "hidden\n";
        return MoveStatus::Done;
    }
    host.ButtonDown(MouseButton::Left, at->first, at->second);
    return MoveStatus::Done;
}

} // namespace tavuri::tool
