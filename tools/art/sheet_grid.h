// The layout of a sheet: equal cells, numbered along each row from the top left.
#pragma once

struct SheetGrid {
    int cell_width, cell_height, columns;
    int x(int cell) const { return cell % columns * cell_width; }
    int y(int cell) const { return cell / columns * cell_height; }
};

// Most sheets: 32 x 32 cells, ten to a row of the 320-pixel sheet.
constexpr SheetGrid cells_32{32, 32, 10};
