// The shipped tilesets: Ivory (the default), Jade Night and Candy.
#include "theme.h"

namespace tavuri::art {
namespace {

// Splits a 0xRRGGBB value into its three bytes, so 0x336699 gives (51, 102, 153); bits above the
// low 24 are dropped and alpha defaults to opaque.
QColor Hex(unsigned rgb, int alpha = 255) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha);
}

Theme Ivory() {
    // Theme t{} value-initialises every field, so colours this theme never sets (the panel colours
    // and backAccent) stay as a default QColor, which is invalid, and numbers start at zero.
    Theme t{};
    t.name = "Ivory";
    t.finish = Finish::Ivory;
    t.storedAs = StoredAs::Grid;
    // A grid sheet is 9 x 5 cells, so 160 x 200 cells make a 1440 x 1000 picture; the cells keep
    // the 4 : 5 shape of the 40 x 50 face units.
    t.cellWidth = 160;
    t.cellHeight = 200;
    t.jpegQuality = 93;
    // A bone tone rather than white, so the lit copy (x 1.18) can still brighten it.
    t.bodyTop = Hex(0xECE2C9);
    t.bodyBottom = Hex(0xDBCCAA);
    t.edge = Hex(0x6E5A3C);
    t.highlight = Hex(0xFFFFFF, 230);
    t.shade = Hex(0xB39F78, 200);
    t.backTop = Hex(0xE0A99C);
    t.backBottom = Hex(0xC48678);
    t.blue = Hex(0x1D5FB4);
    t.green = Hex(0x168A46);
    t.red = Hex(0xCC2130);
    t.dotRing = Hex(0xF3EBD6);
    t.stickLight = Hex(0x7FD08C);
    t.stickDark = Hex(0x0B4A24);
    t.numeral = Hex(0x1B2A5E);
    t.wan = Hex(0xCC2130);
    t.wind = Hex(0x1B2A5E);
    t.whiteDragon = Hex(0x1D5FB4);
    t.flowerIndex = Hex(0xCC2130);
    t.seasonIndex = Hex(0x1D5FB4);
    t.flowerPanel = Hex(0xFBE3E0, 150);
    t.seasonPanel = Hex(0xDDEBF7, 150);
    t.petal = Hex(0xF07A9A);
    t.branch = Hex(0x6B4226);
    t.orchid = Hex(0x9B4FC4);
    t.mum = Hex(0xF2A413);
    t.mumCentre = Hex(0xE8C21C);
    t.leaf = Hex(0x3A9B48);
    t.leafDark = Hex(0x1F6030);
    t.sun = Hex(0xF6B51E);
    t.maple = Hex(0xD8431E);
    t.snow = Hex(0x2B7BD6);
    t.bird = Hex(0x1E8C4C);
    t.birdWing = Hex(0x0F5C32);
    t.birdTail = Hex(0x2FA862);
    t.glyphBold = 0.35;
    return t;
}

Theme JadeNight() {
    Theme t{};
    t.name = "Jade Night";
    t.finish = Finish::Jade;
    t.storedAs = StoredAs::Grid;
    // 120 x 150 cells give a 1080 x 750 sheet.
    t.cellWidth = 120;
    t.cellHeight = 150;
    t.jpegQuality = 93;
    // Mid-dark jade: shadows and the lit copy still show on it.
    t.bodyTop = Hex(0x347A64);
    t.bodyBottom = Hex(0x1F5444);
    t.edge = Hex(0x020B08);
    t.highlight = Hex(0x8FE3C4);
    // The shade is black at alpha 120, so it darkens whatever lies under it without adding a hue.
    t.shade = Hex(0x000000, 120);
    t.backTop = Hex(0x3E8A70);
    t.backBottom = Hex(0x225C4A);
    t.backAccent = Hex(0xD9B45A);
    t.blue = Hex(0x4FC3F7);
    t.green = Hex(0x5FE3A1);
    t.red = Hex(0xFF6F61);
    t.dotRing = Hex(0x1F5444);
    t.stickLight = Hex(0xC5FBE0);
    t.stickDark = Hex(0x062018);
    t.numeral = Hex(0xF3D98B);
    t.wan = Hex(0xFF6F61);
    t.wind = Hex(0xE9F3EE);
    t.whiteDragon = Hex(0xF3D98B);
    t.flowerIndex = Hex(0xFF8A80);
    t.seasonIndex = Hex(0x81D4FA);
    // Panel tints at alpha 28 of 255, far fainter than Ivory's 150.
    t.flowerPanel = Hex(0xFF8A80, 28);
    t.seasonPanel = Hex(0x81D4FA, 28);
    t.petal = Hex(0xFF9EBB);
    t.branch = Hex(0xC79A6B);
    t.orchid = Hex(0xC792EA);
    t.mum = Hex(0xFFC14D);
    t.mumCentre = Hex(0xFFE27A);
    t.leaf = Hex(0x5FD08A);
    t.leafDark = Hex(0x2C8A57);
    t.sun = Hex(0xFFC94D);
    t.maple = Hex(0xFF7043);
    t.snow = Hex(0xA7E3FF);
    t.bird = Hex(0x5FE3A1);
    t.birdWing = Hex(0x2FA872);
    t.birdTail = Hex(0x3CC98A);
    t.glyphBold = 0.35;
    return t;
}

Theme Candy() {
    Theme t{};
    t.name = "Candy";
    t.finish = Finish::Candy;
    // Composite storage fixes faces at 40 x 50 pixels and writes BMP; WriteTileset sets a quality
    // only for grid themes, so the 0 here is not passed to it.
    t.storedAs = StoredAs::Composite;
    t.cellWidth = 40;
    t.cellHeight = 50;
    t.jpegQuality = 0;
    // Candy leaves bodyTop and bodyBottom unset, so they stay invalid colours.
    t.edge = Hex(0x9C3B4E);
    t.highlight = Hex(0xFFFFFF, 220);
    t.shade = Hex(0xD07080, 160);
    // Cream, not white, for the same reason as Ivory.
    t.panelTop = Hex(0xF6EDE3);
    t.panelBottom = Hex(0xEDDDCD);
    t.panelEdge = Hex(0xE07A8E);
    t.backTop = Hex(0xFFA8B8);
    t.backBottom = Hex(0xEE7D93);
    t.backAccent = Hex(0xF04A78);
    t.blue = Hex(0x2F80ED);
    t.green = Hex(0x1DB954);
    t.red = Hex(0xF2385A);
    t.dotRing = Hex(0xF6EDE3);
    t.stickLight = Hex(0xB8F5C8);
    t.stickDark = Hex(0x0E6B30);
    t.numeral = Hex(0x7B3FE4);
    t.wan = Hex(0xF2385A);
    t.wind = Hex(0x0E9AA7);
    t.whiteDragon = Hex(0x2F80ED);
    t.flowerIndex = Hex(0xF2385A);
    t.seasonIndex = Hex(0x2F80ED);
    t.flowerPanel = Hex(0xFFE4EC);
    t.seasonPanel = Hex(0xE1F0FF);
    t.petal = Hex(0xFF6FA3);
    t.branch = Hex(0x8A5A3C);
    t.orchid = Hex(0xA259FF);
    t.mum = Hex(0xFFB020);
    t.mumCentre = Hex(0xFF7A00);
    t.leaf = Hex(0x37C45F);
    t.leafDark = Hex(0x178A3A);
    t.sun = Hex(0xFFC21A);
    t.maple = Hex(0xFF5A36);
    t.snow = Hex(0x2F9BFF);
    t.bird = Hex(0x1DB954);
    t.birdWing = Hex(0x0F8A3A);
    t.birdTail = Hex(0x7B3FE4);
    // glyphBold is in face units, so 1.1 is about three times Ivory's 0.35 on every glyph stroke;
    // PaintCharacter adds 0.7 more for numerals.
    t.glyphBold = 1.1;
    return t;
}

} // namespace

// Builds the three themes afresh on each call, in the order Ivory, Jade Night, Candy.
std::vector<Theme> AllThemes() {
    return {Ivory(), JadeNight(), Candy()};
}

} // namespace tavuri::art
